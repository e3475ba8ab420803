// The two status boxes under the room: each player's life, points, health kits, bombs, keys,
// levels passed and status.
#include <QPalette>

#include "platform/caption_font.h"
#include "game/colours.h"
#include "game/main_form.h"
#include "rules/player_status.h"

namespace {

// Four rows 25 pixels apart and 21 high: the last one spans 79 to 100, inside the box's 105.
constexpr int BoxWidth = 310, BoxHeight = 105;
constexpr int RowTop[4] = {4, 29, 54, 79};
constexpr int RowHeight = 21;

// A label of a status box: a fixed caption, or (name set) the value label that the window
// holds in its member of that player, named after it.
struct InfoLabel {
    const char* caption;
    const char* name;
    // Indexed by player index 0 or 1; left empty for fixed captions.
    QLabel* TMainForm::*value[2];
    int row;
    int x;
    int width;
    Qt::Alignment align;
};

// Entries are created in this order. The "Status: " entry has a name, so it is both caption and
// value label, and each refresh rewrites its whole text.
const InfoLabel InfoLabels[] = {
    {"Player %1:", nullptr, {}, 0, 6, 62, Qt::AlignLeft},
    {"0", "LifeLbl", {&TMainForm::P1LifeLbl, &TMainForm::P2LifeLbl}, 0, 70, 40, Qt::AlignRight},
    {"%", nullptr, {}, 0, 111, 14, Qt::AlignLeft},
    {"0", "PointsLbl", {&TMainForm::P1PointsLbl, &TMainForm::P2PointsLbl}, 0, 170, 134, Qt::AlignLeft},
    {"Health Kits:", nullptr, {}, 1, 6, 86, Qt::AlignLeft},
    {"0", "HKitsLbl", {&TMainForm::P1HKitsLbl, &TMainForm::P2HKitsLbl}, 1, 94, 70, Qt::AlignLeft},
    {"Bombs:", nullptr, {}, 1, 170, 54, Qt::AlignLeft},
    {"0", "BombsLbl", {&TMainForm::P1BombsLbl, &TMainForm::P2BombsLbl}, 1, 226, 78, Qt::AlignLeft},
    {"Keys:", nullptr, {}, 2, 6, 86, Qt::AlignLeft},
    {"0", "KeysLbl", {&TMainForm::P1KeysLbl, &TMainForm::P2KeysLbl}, 2, 94, 70, Qt::AlignLeft},
    {"Levels Passed:", nullptr, {}, 2, 170, 105, Qt::AlignLeft},
    {"0", "LevelsPassedLbl", {&TMainForm::P1LevelsPassedLbl, &TMainForm::P2LevelsPassedLbl}, 2, 277, 30,
     Qt::AlignLeft},
    {"Status: ", "StatusLbl", {&TMainForm::P1StatusLbl, &TMainForm::P2StatusLbl}, 3, 6, 298, Qt::AlignLeft},
};

void Show(QLabel* label, int value) { label->setText(QString::number(value)); }

} // namespace

QWidget* TMainForm::BuildInfoBox(int player)
{
    // Any player number other than 2 builds player 1's box.
    const int p = player == 2 ? 1 : 0;
    auto* box = new QWidget(this);
    box->setObjectName(p == 0 ? "Player1InfoBox" : "Player2InfoBox");
    box->resize(BoxWidth, BoxHeight);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, PanelGround);
    // The labels are not given a palette of their own, so they inherit this text colour and the
    // box's font.
    palette.setColor(QPalette::WindowText, PlayerColours[p]);
    box->setPalette(palette);
    box->setFont(CaptionFont(17, true));
    for (const InfoLabel& l : InfoLabels) {
        // "%1" becomes the player number: for p 1, "Player %1:" reads "Player 2:".
        auto* label = new QLabel(QString(l.caption).replace("%1", QString::number(p + 1)), box);
        if (l.name) {
            label->setObjectName(QString("P%1%2").arg(p + 1).arg(l.name));
            // Stores the label in the window's member for that player, e.g. the LifeLbl entry with
            // p 1 sets P2LifeLbl.
            this->*l.value[p] = label;
        }
        label->setAlignment(l.align | Qt::AlignVCenter);
        label->setGeometry(l.x, RowTop[l.row], l.width, RowHeight);
    }
    // The box is returned hidden and never moved, so it sits at 0,0 of the window until the caller
    // places it.
    box->hide();
    return box;
}

TPlayersScores TMainForm::ShownScores() const
{
    // A label that does not exist yet reads as "0".
    const auto caption = [](const QLabel* label) { return label ? label->text().toStdString() : std::string("0"); };
    return {{{caption(P1PointsLbl), caption(P1LevelsPassedLbl)}, {caption(P2PointsLbl), caption(P2LevelsPassedLbl)}}};
}

void TMainForm::UpdateInfoBoxes()
{
    // InfoTick cycles 0, 1, 2, and only calls that find it at 0 refresh: the first, fourth,
    // seventh and so on.
    const bool due = InfoTick % 3 == 0;
    InfoTick = (InfoTick + 1) % 3;
    if (!due) return;
    HandOverKeys(W);
    struct Row {
        TPlayer& player;
        QLabel *life, *keys, *bombs, *hkits, *levels, *points, *status;
    };
    Row rows[2] = {
        {W.Player1, P1LifeLbl, P1KeysLbl, P1BombsLbl, P1HKitsLbl, P1LevelsPassedLbl, P1PointsLbl, P1StatusLbl},
        {W.Player2, P2LifeLbl, P2KeysLbl, P2BombsLbl, P2HKitsLbl, P2LevelsPassedLbl, P2PointsLbl, P2StatusLbl},
    };
    for (Row& r : rows) {
        Show(r.life, r.player.Life);
        Show(r.keys, r.player.Keys);
        Show(r.bombs, r.player.Bombs);
        Show(r.hkits, r.player.HKits);
        Show(r.levels, r.player.LevelsPassed);
        Show(r.points, r.player.Points);
        // Called before player.Status is read, so the label shows the status as of this refresh.
        UpdateStatusText(r.player);
        // The prefix is written again because this label is also the row's caption.
        r.status->setText("Status: " + QString::fromStdString(r.player.Status));
    }
}
