// The main window's key routing: nothing on the welcome screen, the menu's keys on the menu, the
// players' keys during a game, where Esc also offers to abort the game.
#include "game/main_form.h"
#include "game/menu_image.h"
#include "platform/keys.h"
#include "platform/vcl.h"
#include "rules/draw_room.h"
#include "rules/player_input.h"

namespace {

// The menu's keys on their key-up.
struct MenuKey {
    int key;
    void (TMainForm::*action)();
};
const MenuKey MenuKeyUps[] = {
    {VK_F1, &TMainForm::StartRandomGame}, {VK_F2, &TMainForm::StartChosenGame},
    {VK_F5, &TMainForm::LevelDownImageMouseUp}, {VK_DOWN, &TMainForm::LevelDownImageMouseUp},
    {VK_F6, &TMainForm::LevelUpImageMouseUp}, {VK_UP, &TMainForm::LevelUpImageMouseUp},
    {VK_F7, &TMainForm::TogglePlayers}, {VK_F10, &TMainForm::ShowOptions},
    {VK_F11, &TMainForm::ShowHighScores}, {VK_F12, &TMainForm::ShowHelp},
    {VK_ESCAPE, &TMainForm::ConfirmQuit},
};
const MenuKey MenuKeyDowns[] = {
    {VK_F5, &TMainForm::LevelDownRepeat}, {VK_DOWN, &TMainForm::LevelDownRepeat},
    {VK_F6, &TMainForm::LevelUpRepeat}, {VK_UP, &TMainForm::LevelUpRepeat},
};

template <size_t N>
void RunMenuKey(TMainForm& form, const MenuKey (&table)[N], int key)
{
    for (const MenuKey& k : table)
        if (k.key == key) {
            (form.*k.action)();
            return;
        }
}

} // namespace

void TMainForm::AbortQuestion()
{
    Paused = 1;
    if (MessageDlg("Abort game and return to menu?", mtConfirmation, mbYes | mbNo) == mrYes) {
        EndGame();
        return;
    }
    // The keys released while the box had the keyboard never reached the players: they stand and
    // hold their fire until a key still held sets them walking or firing again with its next
    // repeat. A bomb being steered stays live until fire is let go again.
    for (TPlayer* p : {&W.Player1, &W.Player2}) {
        p->Direction = dirNone;
        p->Firing = 0;
    }
    DrawRoom(W, *this);
    Paused = 0;
}

void TMainForm::FormKeyDown(int key)
{
    switch (ScreenState()) {
    case TScreenState::Welcome:
        return;
    case TScreenState::Menu:
        RunMenuKey(*this, MenuKeyDowns, key);
        return;
    case TScreenState::Game:
        // While a game is being set up or taken down, keys have no players to reach.
        if (GameStopped) return;
        if (key == VK_ESCAPE && (!W.Player1.Dead || (W.NumPlayers == 2 && !W.Player2.Dead))) AbortQuestion();
        KeyToPlayers(key, PlayerKeyDown);
        return;
    }
}

void TMainForm::FormKeyUp(int key)
{
    // Print Screen saves a capture of the main window in every state, before the state's own
    // handling.
    if (key == VK_SNAPSHOT) CaptureScreen(this);
    switch (ScreenState()) {
    case TScreenState::Welcome:
        return;
    case TScreenState::Menu:
        RunMenuKey(*this, MenuKeyUps, key);
        return;
    case TScreenState::Game:
        if (!GameStopped) KeyToPlayers(key, PlayerKeyUp);
        return;
    }
}

void TMainForm::KeyToPlayers(int key, void (*handler)(World&, IGameHost&, int, TPlayer&))
{
    if (W.Player1.UseKeyboard) handler(W, *this, key, W.Player1);
    if (W.NumPlayers == 2 && W.Player2.UseKeyboard) handler(W, *this, key, W.Player2);
}
