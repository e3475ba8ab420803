#include "game/screens/hscore_form.h"

#include <QKeyEvent>

#include "game/main_form.h"
#include "game/menu_image.h"
#include "game/screens/side_window.h"
#include "platform/keys.h"

THScoreForm* HScoreForm = nullptr;

namespace {

const QColor TitleBlue(0, 0, 255);
const QColor HeadTeal(0, 128, 128);

// The colour of each shown row, from the top.
const QColor RowColours[THScoreForm::ShownRows] = {
    QColor(255, 255, 255), QColor(0, 0, 128),   QColor(0, 255, 255), QColor(128, 0, 0),     QColor(128, 128, 128),
    QColor(128, 0, 128),   QColor(224, 0, 0),   QColor(0, 128, 0),   QColor(255, 255, 0),   QColor(0, 0, 255),
    QColor(255, 0, 0),     QColor(255, 0, 255), QColor(128, 128, 0), QColor(192, 192, 192), QColor(0, 255, 0),
};

// The column heads, with the blanks that centre them over their columns.
struct Head {
    int left;
    const char* text;
};
constexpr Head Heads[] = {
    {40, "Rank"},
    {98, "             Player Name             "},
    {395, "      Player Score      "},
    {600, "   Levels Passed   "},
};
constexpr int HeadTop = 48;

// The four labels of a shown row: where they stand, their size (0: their text's own), the
// label set they belong to and their first text.
struct RowLabel {
    const char* name;
    int left;
    int width;
    std::array<QLabel*, THScoreForm::ShownRows> THScoreForm::*labels;
    const char* first;
};
const RowLabel RowLabels[] = {
    {"Rank", 45, 0, &THScoreForm::RankLbl, nullptr},
    {"Name", 100, 270, &THScoreForm::NameLbl, "---"},
    {"Score", 400, 175, &THScoreForm::ScoreLbl, "999999999999"},
    {"Levels", 605, 105, &THScoreForm::LevelsLbl, "1"},
};
constexpr int FirstRowTop = 80, RowStep = 24, RowHeight = 30, RowTextPx = 16;

QString FromCell(const std::string& cell) { return QString::fromLatin1(cell.data(), static_cast<qsizetype>(cell.size())); }

} // namespace

THScoreForm::THScoreForm(QWidget* parent) : QWidget(parent)
{
    MakeSideWindow(this, "HScoreForm", "High Score", 800, 600);
    BuildControls();
    ReturnImage->SetPicture(ReturnButtonPicture());
}

void THScoreForm::BuildControls()
{
    MenuBox = SidePanel(this, "MenuBox", QRect(5, 5, 790, 562));
    SideText(MenuBox, "High Scores", 316, 0, 27, TitleBlue, true);
    for (const Head& h : Heads) SideText(MenuBox, h.text, h.left, HeadTop, RowTextPx, HeadTeal, true);
    for (int n = 0; n < ShownRows; ++n) {
        const int top = FirstRowTop + RowStep * n;
        for (const RowLabel& r : RowLabels) {
            const QString first = r.first ? QString(r.first) : QString::number(n + 1);
            QLabel* l = SideText(MenuBox, first, r.left, top, RowTextPx, RowColours[n]);
            l->setObjectName(QString("%1%2Lbl").arg(r.name).arg(n + 1));
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            // The rank fits its text; the other three keep their size and clip a longer text.
            if (r.width) l->setFixedSize(r.width, RowHeight);
            (this->*r.labels)[static_cast<size_t>(n)] = l;
        }
    }
    ReturnImage = new TMenuImage(MenuBox, "ReturnImage", QRect(238, 482, 317, 54), true);
    ButtonTexts(ReturnImage, "Return to Main Menu", {296, 492}, "ESC", {252, 494});
    connect(ReturnImage, &TMenuImage::Click, this, [this] { ReturnImageClick(); });
}

void THScoreForm::DisplayScores()
{
    for (int n = 0; n < ShownRows; ++n) {
        const int row = n + 1;
        const size_t i = static_cast<size_t>(n);
        RankLbl[i]->setText(FromCell(HScoresGrid.Cell(ColRank, row)));
        RankLbl[i]->adjustSize();
        NameLbl[i]->setText(FromCell(HScoresGrid.Cell(ColName, row)));
        ScoreLbl[i]->setText(FromCell(HScoresGrid.Cell(ColScore, row)));
        LevelsLbl[i]->setText(FromCell(HScoresGrid.Cell(ColLevels, row)));
    }
}

void THScoreForm::ReturnToMenu()
{
    if (Busy()) return;
    if (MainForm) MainForm->show();
    hide();
}

void THScoreForm::ReturnImageClick() { ReturnToMenu(); }

void THScoreForm::FormKeyUp(int key)
{
    SideWindowKeyUp(this, key, [this] { ReturnToMenu(); });
}

// The window has no key preview: it hears the keys released while it has the focus.
void THScoreForm::keyReleaseEvent(QKeyEvent* e)
{
    e->accept();
    const KeyMeaning m = MeaningOf(*e);
    if (m.up && m.key) FormKeyUp(m.key);
}
