#include "game/screens/name_form.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QValidator>
#include <algorithm>

#include "game/colours.h"
#include "game/main_form.h"
#include "game/menu_image.h"
#include "game/screens/side_window.h"
#include "platform/box_keys.h"
#include "platform/caption_font.h"
#include "platform/keys.h"
#include "platform/screen_window.h"

TNameForm* NameForm = nullptr;

namespace {

// A character the score file can hold in a name: one of the game's single-byte code page that
// is no control character (C0, DEL, C1). Each half of a character beyond U+FFFF is a unit above
// that page, so such a character goes as a whole.
bool NameChar(QChar c)
{
    const char16_t u = c.unicode();
    return u <= 0xFF && u >= 0x20 && !(u >= 0x7F && u <= 0x9F);
}

// The characters of text that a name can hold; every other character is dropped. The text is
// composed first, so that a letter typed or pasted with its accent apart (e and a combining
// acute) stays the one accented letter (é) that the file holds.
QString NameText(const QString& text)
{
    QString out;
    for (QChar c : text.normalized(QString::NormalizationForm_C))
        if (NameChar(c)) out += c;
    return out;
}

// Keeps the name as the score file holds it, character for character, as it is typed or
// pasted: what the file cannot hold is dropped as it arrives, before the length is counted, and
// of a text too long the characters just put in before the cursor go. A pasted line end would
// break the lines of the score file.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        QString kept = NameText(input);
        // The cursor stays after what is kept of the text before it, within the kept text.
        int keptPos = static_cast<int>(std::min(NameText(input.left(pos)).size(), kept.size()));
        if (kept.size() > NameMaxLength) {
            const int excess = static_cast<int>(kept.size()) - NameMaxLength;
            const int before = std::min(excess, keptPos);
            kept.remove(keptPos - before, before);
            keptPos -= before;
            kept.truncate(NameMaxLength);
        }
        if (kept != input) {
            input = kept;
            pos = keptPos;
        }
        return Acceptable;
    }
};

// The screen the game's window fills: that of the main window when it exists, else the
// primary one.
QScreen* GameScreen()
{
    QWidget* shown = MainForm ? TScreenWindow::Of(MainForm) : nullptr;
    if (!shown && MainForm) shown = MainForm->window();
    QScreen* s = shown ? shown->screen() : nullptr;
    return s ? s : QGuiApplication::primaryScreen();
}

// A text of the window that stands centred across its width.
QLabel* Centred(QWidget* parent, const QString& text, int x, int y)
{
    QLabel* l = SideText(parent, text, x, y, 24, KeyAndTitleBlue);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->resize(471, l->height());
    return l;
}

} // namespace

std::string NameCell(const QString& name)
{
    return NameText(name).left(NameMaxLength).toLatin1().toStdString();
}

TNameForm::TNameForm(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    MakeSideWindow(this, "NameForm", "You have a high score", 482, 413);
    setModal(true);

    Centred(this, "Congratulations!!!", 6, 24);
    HSLbl = Centred(this, "", 3, 56);
    HSLbl->setObjectName("HSLbl");
    SideText(this, "Player Name:", 16, 168, 21, CaptionRed);

    NameEdit = new QLineEdit(this);
    NameEdit->setObjectName("NameEdit");
    NameEdit->setGeometry(157, 166, 308, 38);
    NameEdit->setFont(CaptionFont(21, true));
    // The validator keeps the name to NameMaxLength characters: the edit's own limit would cut a
    // paste before the characters the file cannot hold were dropped from it.
    NameEdit->setValidator(new NameValidator(NameEdit));
    QPalette pal = NameEdit->palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, PlayerColours[0]);
    // The frame is drawn in a shade of the window colour: grey, so that the box shows on black.
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    // The selection looks the same when the edit does not have the focus.
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
        pal.setColor(QPalette::Inactive, role, pal.color(QPalette::Active, role));
    NameEdit->setPalette(pal);
    NameEdit->installEventFilter(this);

    OkImage = new TMenuImage(this, "OkImage", QRect(163, 353, 157, 54), true);
    OkImage->SetPicture(NextButtonPicture());
    SideText(this, "OK", 218, 359, 29, CaptionRed)->setObjectName("OkLbl");
    connect(OkImage, &TMenuImage::Click, this, [this] { OkImageClick(); });

    // The window's key preview: every released key reaches FormKeyUp first.
    auto* keys = new KeyPreview(this, false);
    keys->OnKeyUp = [this](int key) { FormKeyUp(key); };
}

std::string TNameForm::AskName(int player, int score)
{
    HSLbl->setText("You have a high score of " + QString::number(score));
    QPalette pal = NameEdit->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive})
        pal.setColor(group, QPalette::Text, PlayerColours[player == 2 ? 1 : 0]);
    NameEdit->setPalette(pal);
    NameEdit->setText(player == 2 ? "Player 2" : "Player 1");
    NameEdit->selectAll();
    NameEdit->setFocus(Qt::OtherFocusReason);
    CentreOnScreen();
    ExecBox(*this);
    return NameCell(NameEdit->text());
}

void TNameForm::CentreOnScreen()
{
    QScreen* screen = GameScreen();
    if (!screen) return;
    QRect place(QPoint(0, 0), size());
    place.moveCenter(screen->geometry().center());
    move(place.topLeft());
}

void TNameForm::OkImageClick() { close(); }

void TNameForm::FormKeyUp(int key)
{
    SideWindowKeyUp(this, key, [this] { close(); });
}

// Esc and Enter close the window on their release only: their presses are swallowed here, so
// that the dialog does not close on the press and leave the release to the window beneath.
void TNameForm::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        e->accept();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

// The edit drops the Enter character.
bool TNameForm::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != NameEdit || e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}
