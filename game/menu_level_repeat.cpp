// The level arrows of the menu: one step at once, a hold of about 210 ms, then a step about
// every 35 ms while the arrow's key or mouse button is held.
#include <QLabel>

#include "game/main_form.h"
#include "game/menu_image.h"
#include "platform/vcl.h"

namespace {
constexpr int FirstHoldMs = 210;
constexpr int RepeatMs = 35;
} // namespace

bool TMainForm::LevelStep(int which)
{
    int n = 0;
    if (!TryStrToInt(LevelLbl->text().toStdString(), n)) {
        LevelLbl->setText("0");
        return false;
    }
    int last = LevelCount - 1;
    if (which == RepeatUp) n = n < last ? n + 1 : 0;
    else n = n > 0 ? n - 1 : last;
    LevelLbl->setText(QString::number(n));
    return true;
}

bool TMainForm::RepeatMayGoOn(int which) const
{
    const TMenuImage* arrow = which == RepeatUp ? LevelUpImage : LevelDownImage;
    return arrow->Tag == 1 && !Quitting() && ScreenState() == TScreenState::Menu;
}

void TMainForm::StopLevelRepeats()
{
    LevelUpImage->Tag = 0;
    LevelDownImage->Tag = 0;
}

void TMainForm::RunLevelRepeat(int which)
{
    // The arrows rest while a menu action runs (a game, or the scores being read).
    if (menuBusy_) return;
    LevelRepeat& r = levelRepeat_[which];
    TMenuImage* arrow = which == RepeatUp ? LevelUpImage : LevelDownImage;
    arrow->Tag = 1;
    if (!LevelStep(which)) return;
    r.hold = FirstHoldMs;
    // A further key-down (the key's own repeat) while the loop runs has stepped once already and
    // only restarts the hold of the running loop.
    if (r.running) return;
    r.running = true;
    for (;;) {
        while (r.hold > 0 && RepeatMayGoOn(which)) {
            --r.hold;
            Sleep(1);
            ::ProcessMessages();
        }
        if (!RepeatMayGoOn(which)) break;
        ::ProcessMessages();
        if (Quitting() || ScreenState() != TScreenState::Menu) break;
        // A further key-down served just now has taken this pass's step and restarted the hold.
        if (r.hold > 0) continue;
        if (!LevelStep(which)) break;
        for (int i = 0; i < RepeatMs && r.hold == 0 && RepeatMayGoOn(which); ++i) {
            ::ProcessMessages();
            Sleep(1);
        }
    }
    r.running = false;
    r.hold = 0;
}

void TMainForm::LevelUpRepeat() { RunLevelRepeat(RepeatUp); }
void TMainForm::LevelDownRepeat() { RunLevelRepeat(RepeatDown); }

void TMainForm::LevelUpImageMouseDown(Qt::MouseButtons buttons)
{
    if (buttons & Qt::LeftButton) LevelUpRepeat();
}

void TMainForm::LevelDownImageMouseDown(Qt::MouseButtons buttons)
{
    if (buttons & Qt::LeftButton) LevelDownRepeat();
}

void TMainForm::LevelUpImageMouseUp() { LevelUpImage->Tag = 0; }
void TMainForm::LevelDownImageMouseUp() { LevelDownImage->Tag = 0; }
