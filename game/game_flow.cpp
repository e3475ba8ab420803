// A game from start to end: the game start, the loop, level changes and the game's end.
#include <QLabel>
#include <chrono>
#include <ctime>

#include "game/main_form.h"
#include "game/screens/hscore_form.h"
#include "game/screens/options_form.h"
#include "platform/vcl.h"
#include "rules/draw_room.h"
#include "rules/game_tick.h"
#include "rules/level_loader.h"
#include "rules/room_map.h"

namespace {

// The pause in milliseconds between a player finishing and the level change, and between the loss
// and the high-score window.
constexpr int WarpDelayMs = 3800;
constexpr int GameOverDelayMs = 3100;

// Where each of a player's key fields is copied from: the key box of that slot.
constexpr int32_t TPlayer::*KeyFields[6] = {
    &TPlayer::UpKey, &TPlayer::DownKey, &TPlayer::LeftKey, &TPlayer::RightKey, &TPlayer::FireKey, &TPlayer::MenuKey,
};

} // namespace

// ---- The random generator -------------------------------------------------------------------

int TMainForm::Random(int n)
{
    // Yields 0 to n - 1; any n of 0 or less gives 0.
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(random_);
}

void TMainForm::SeedRandom(uint32_t seed) { random_.seed(seed); }

uint32_t TMainForm::StartSeed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Microseconds since the epoch, with the high 32 bits folded into the low ones so the seed
    // keeps both halves.
    const auto us = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
    return static_cast<uint32_t>(us ^ (us >> 32));
}

void TMainForm::SetLevelTitle(const char* caption)
{
    if (LevelTitleLbl) LevelTitleLbl->setText(caption);
}

// ---- Game start -----------------------------------------------------------------------------

bool TMainForm::LoadLevelNumber(int n)
{
    // A set LevelSource replaces the file loader; a true result from either means the level
    // failed.
    if (LevelSource) return LevelSource(n);
    return LoadLevel(W, *this, DataDir(), n);
}

void TMainForm::StartGame()
{
    try {
        StopLevelRepeats();
        // BindControl returns true when the player stays on the keyboard, including when no
        // joystick could be taken.
        W.Player1.UseKeyboard = BindControl(OptionsForm->P1ControlBox->currentIndex(), 1);
        W.Player2.UseKeyboard = BindControl(OptionsForm->P2ControlBox->currentIndex(), 2);

        // Either failing ends the game before the menu is hidden, so the menu stays up.
        if (LoadLevelNumber(LevelIndex) || SetRoom(W, W.StartRoomX, W.StartRoomY)) {
            EndGame();
            return;
        }
        MenuBox->hide();
        ::ProcessMessages();
        if (Quitting()) return;

        // The number of players is read back from the menu's label text: anything but "2" is one
        // player.
        W.NumPlayers = NumPlayersLbl->text() == "2" ? 2 : 1;
        ResetPlayer(1, W.Player1);
        ResetPlayer(2, W.Player2);
        // In a game of one, player 2 starts dead.
        if (W.NumPlayers == 1) W.Player2.Dead = 1;
        for (int slot = 0; slot < 6; ++slot) {
            // KeyFields holds the six key fields in slot order, so slot 0 to 5 of each player's
            // key boxes fill Up to Menu.
            W.Player1.*KeyFields[slot] = OptionsForm->KeyCode(1, slot);
            W.Player2.*KeyFields[slot] = OptionsForm->KeyCode(2, slot);
        }

        W.RoomX = W.StartRoomX;
        W.RoomY = W.StartRoomY;
        // The drawing flag is cleared before the first draw of the new game.
        DrawingFailed = 0;
        DrawRoom(W, *this);
        // The status boxes under the room: player 1's, and player 2's beside it in a game of two.
        Player1InfoBox->setGeometry(80, 449, 310, 105);
        Player1InfoBox->show();
        Player2InfoBox->setGeometry(400, 449, 310, 105);
        Player2InfoBox->setVisible(W.NumPlayers == 2);

        ::ProcessMessages();
        if (Quitting()) return;
        Paused = 0;
        GameStopped = 0;
        W.Stopped = false;
        WarpPending1 = WarpPending2 = 0;
        warpHeld_ = gameOverHeld_ = false;

        // Sound and music follow the settings boxes' text; only "On" switches them on.
        SoundOn = OptionsForm->SoundEdit->text() == "On";
        MusicOn = OptionsForm->MusicEdit->text() == "On";
        LevelTitleLbl->setGeometry(0, LevelTitleLbl->y(), width(), LevelTitleLbl->height());
        LevelTitleLbl->show();
        SetScreenCursor(crNone);
        StopOpeningSong();
    } catch (const std::exception& e) {
        ShowException(e);
        MessageDlg("Error starting game.", mtError, mbOK);
        EndGame();
        return;
    }
    // Reached only when the start succeeded; every failure above has already returned.
    GameLoop();
}

// ---- The loop -------------------------------------------------------------------------------

bool TMainForm::GameEnding() const { return GameStopped || Quitting(); }

void TMainForm::RunHeldTimers()
{
    // A held warp always runs, but a held game over runs only while the game is still going.
    if (warpHeld_) {
        warpHeld_ = false;
        WarpTimerTimer();
    }
    if (gameOverHeld_ && !GameEnding()) {
        gameOverHeld_ = false;
        GameOverTimerTimer();
    }
}

// Returns false as soon as the game is ending, checked after the held timers, after the messages
// and after the tick, since each of them can end it.
bool TMainForm::GamePass()
{
    RunHeldTimers();
    if (GameEnding()) return false;
    UpdateInfoBoxes();
    ::ProcessMessages();
    if (GameEnding()) return false;
    GameTick(W, *this);
    if (GameEnding()) return false;

    TPlayer* players[2] = {&W.Player1, &W.Player2};
    uint8_t* pending[2] = {&WarpPending1, &WarpPending2};
    // The pending flag starts the warp timer once per finish and shows "WARP" until the level
    // changes.
    for (int i = 0; i < 2; ++i)
        if (players[i]->Finished && !*pending[i]) {
            *pending[i] = 1;
            players[i]->Status = "WARP";
            WarpTimer->SetInterval(WarpDelayMs);
        }

    // One player loses when he is dead; two lose only when both are.
    bool lost = W.NumPlayers == 1 ? W.Player1.Dead : (W.Player1.Dead && W.Player2.Dead);
    if (lost) {
        W.Player1.Status = "Game Over";
        if (W.NumPlayers == 2) W.Player2.Status = "Game Over";
        GameOverTimer->SetInterval(GameOverDelayMs);
    }

    // When no tune is playing and some tune still can, a random one starts; PlayMusic passes over
    // failed ones.
    if (MidiCount > 0 && PlayableTunes() > 0 && !MusicPlaying()) PlayMusic(Random(MidiCount));
    return true;
}

void TMainForm::PaceWait(int n)
{
    // Waits about n milliseconds, one 1 ms sleep per step, and stops early once the game is
    // ending.
    for (int i = 0; i < n && !GameEnding(); ++i) {
        ::ProcessMessages();
        if (GameEnding()) return;
        Sleep(1);
    }
}

void TMainForm::GameLoop()
{
    try {
        DrawRoom(W, *this);
        // The game speed box's number is the wait per pass: 20 gives up to twenty 1 ms sleeps.
        int n = StrToInt(OptionsForm->GameSpeedEdit->text().toStdString());
        // A set ClockSeed replaces the time of day as the seed.
        SeedRandom(ClockSeed ? ClockSeed() : static_cast<uint32_t>(std::time(nullptr)));
        while (!GameEnding()) {
            // A pass that found the game ending loops back, and the while test then ends the loop.
            if (!GamePass()) continue;
            PaceWait(n);
            // While paused, messages keep being handled and the room redrawn until the pause ends
            // or the game does.
            while (Paused && !GameEnding()) {
                ::ProcessMessages();
                DrawRoom(W, *this);
            }
        }
    } catch (const std::exception& e) {
        ShowException(e);
        EndGame();
    }
}

// ---- Level change and the game's end --------------------------------------------------------

void TMainForm::WarpTimerTimer()
{
    WarpTimer->SetInterval(0);
    // In a game of two the level changes only when each player has finished or died; otherwise
    // both flags clear and a later finish starts the timer again.
    if (W.NumPlayers == 1 || ((W.Player1.Finished || W.Player1.Dead) && (W.Player2.Finished || W.Player2.Dead)))
        NextLevel();
    WarpPending1 = WarpPending2 = 0;
}

void TMainForm::NextLevel()
{
    // Levels run in order and wrap: with LevelCount 5, level 4 is followed by 0.
    if (RandomLevels) LevelIndex = Random(LevelCount);
    else LevelIndex = LevelIndex + 1 >= LevelCount ? 0 : LevelIndex + 1;
    if (LoadLevelNumber(LevelIndex)) {
        EndGame();
        return;
    }
    TPlayer& p1 = W.Player1;
    TPlayer& p2 = W.Player2;
    // Both players go back to their start positions; only a living player gets a level added and
    // his status cleared.
    p1.Finished = 0;
    p1.X = p1.StartX;
    p1.Y = p1.StartY;
    if (!p1.Dead) {
        ++p1.LevelsPassed;
        p1.Status.clear();
    }
    // Player 2's position is reset even in a game of one; his Finished flag is cleared only in a
    // game of two.
    p2.X = p2.StartX;
    p2.Y = p2.StartY;
    if (W.NumPlayers == 2) {
        p2.Finished = 0;
        if (!p2.Dead) {
            ++p2.LevelsPassed;
            p2.Status.clear();
        }
    }
    // A bullet or a steered bomb of the old level does not fly on in the new one.
    for (TPlayer* p : {&p1, &p2}) p->BulletLive = p->BombLive = 0;
    if (SetRoom(W, W.StartRoomX, W.StartRoomY)) {
        EndGame();
        return;
    }
    DrawRoom(W, *this);
}

void TMainForm::GameOverTimerTimer()
{
    GameOverTimer->SetInterval(0);
    // EndGame forgets how many played; the players entered in the table are those of this game.
    const int players = W.NumPlayers;
    EndGame();
    SetScreenCursor(crDefault);
    // The high-score window takes over: the table read, the players entered and shown.
    if (HScoreForm) HScoreForm->ShowAfterGame(players, ShownScores());
}

void TMainForm::EndGame()
{
    GameStopped = 1;
    W.Stopped = true;
    // NumPlayers 0 marks that no game is running.
    W.NumPlayers = 0;
    Paused = 0;
    WarpTimer->SetInterval(0);
    GameOverTimer->SetInterval(0);
    // Timers held during the game are dropped so none runs after the end.
    warpHeld_ = gameOverHeld_ = false;
    MenuBox->show();
    Player1InfoBox->hide();
    Player2InfoBox->hide();
    SetScreenCursor(crDefault);
    StopMusic();
}
