// A game from start to end: the start, the loop's passes and pace, the warp to the next level,
// game over, and the game's end from every side, on a test level and the virtual clock.
#include "flow_fixture.h"
#include "platform/joystick.h"

namespace {

using Flow = FlowTest;

TEST_F(Flow, PumpHookRunsOncePerRunOfTheMessageLoop)
{
    int before = hook.pumps;
    for (int i = 0; i < 5; ++i) ::ProcessMessages();
    EXPECT_EQ(hook.pumps - before, 5);
}

void ExpectAtMenu(TMainForm& f)
{
    EXPECT_EQ(f.GameStopped, 1);
    EXPECT_EQ(f.W.NumPlayers, 0);
    EXPECT_EQ(f.Paused, 0);
    EXPECT_FALSE(f.MenuBox->isHidden());
    EXPECT_EQ(ScreenCursor(), crDefault);
    EXPECT_EQ(f.WarpTimer->Interval(), 0);
    EXPECT_EQ(f.GameOverTimer->Interval(), 0);
}

TEST_F(Flow, AGameStartsAtTheChosenLevelWithThePlayersResetAndTheirKeys)
{
    form->LevelLbl->setText("3");
    form->W.Player1.Direction = dirE; // held when the last game ended
    form->W.Player1.Keys = 4;
    options->SoundEdit->setText("on");
    options->MusicEdit->setText("On");
    script = [this] {
        if (!running || Ticks() < 2) return;
        TMainForm& f = *form;
        EXPECT_EQ(f.LevelIndex, 3);
        EXPECT_EQ(f.RandomLevels, 0);
        EXPECT_TRUE(f.MenuBox->isHidden());
        EXPECT_EQ(f.LevelTitleLbl->text(), "Level 3");
        EXPECT_FALSE(f.LevelTitleLbl->isHidden());
        EXPECT_EQ(f.LevelTitleLbl->width(), f.width());
        EXPECT_EQ(ScreenCursor(), crNone);
        EXPECT_EQ(f.SoundOn, 0) << "only \"On\" switches the effects on";
        EXPECT_EQ(f.MusicOn, 1);
        EXPECT_EQ(f.W.NumPlayers, 1);
        EXPECT_EQ(f.W.RoomX, 1);
        const TPlayer& p1 = f.W.Player1;
        EXPECT_EQ(p1.Number, 1);
        EXPECT_EQ(p1.X, 2);
        EXPECT_EQ(p1.Y, 5);
        EXPECT_EQ(p1.Direction, dirNone);
        EXPECT_EQ(p1.Keys, 0);
        EXPECT_EQ(p1.Life, 90);
        EXPECT_EQ(p1.UseKeyboard, 1);
        EXPECT_EQ(f.W.Player2.Dead, 1) << "a one-player game has no player 2";
        // The settings' first-start keys: arrows, Ctrl, Shift; T, G, F, H, Z, A.
        int32_t TPlayer::*fields[] = {&TPlayer::UpKey,    &TPlayer::DownKey, &TPlayer::LeftKey,
                                      &TPlayer::RightKey, &TPlayer::FireKey, &TPlayer::MenuKey};
        const int keys[2][6] = {{38, 40, 37, 39, 17, 16}, {84, 71, 70, 72, 90, 65}};
        for (int slot = 0; slot < 6; ++slot) {
            EXPECT_EQ(f.W.Player1.*fields[slot], keys[0][slot]) << slot;
            EXPECT_EQ(f.W.Player2.*fields[slot], keys[1][slot]) << slot;
        }
        f.EndGame();
    };
    Play();
    EXPECT_EQ(loads, std::vector<int>{3});
    ExpectAtMenu(*form);
}

// The warp delay ending with the players in each state: when the next level comes and what the
// players carry into it.
TEST_F(Flow, TheWarpDelayMovesOnOnlyWhenEveryPlayerHasFinishedOrDied)
{
    struct Case {
        const char* name;
        int players;
        bool finished1, dead1, finished2, dead2;
        bool nextLevel;
        int passed1, passed2;
    };
    const Case cases[] = {
        {"one player finished", 1, true, false, false, false, true, 1, 0},
        {"one finished, the other plays", 2, true, false, false, false, false, 0, 0},
        {"one dead, the other finished", 2, false, true, true, false, true, 0, 1},
        {"both finished", 2, true, false, true, false, true, 1, 1},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        form->LevelLbl->setText("1");
        bool fired = false;
        bool checked = false;
        script = [&] {
            if (!running) return;
            TPlayer& p1 = form->W.Player1;
            TPlayer& p2 = form->W.Player2;
            if (Ticks() == 2 && !p1.Finished && !p1.Dead && !p2.Finished) {
                p1.Finished = c.finished1;
                p2.Finished = c.finished2;
                if (c.dead1) {
                    p1.Dead = 1;
                    p1.Life = -1;
                }
            }
            if (Ticks() == 4 && !fired) {
                EXPECT_EQ(form->WarpTimer->Interval(), 3800) << c.name;
                if (c.finished1) {
                    EXPECT_EQ(p1.Status, "WARP") << c.name;
                }
                if (c.finished2) {
                    EXPECT_EQ(p2.Status, "WARP") << c.name;
                }
                EXPECT_EQ(form->WarpPending1, c.finished1) << c.name;
                EXPECT_EQ(form->WarpPending2, c.finished2) << c.name;
                p1.BulletLive = p2.BulletLive = p1.BombLive = 1;
                form->WarpTimer->OnTimer();
                fired = true;
            }
            if (Ticks() == 6 && !checked) {
                checked = true;
                EXPECT_EQ(loads.size(), c.nextLevel ? 2u : 1u) << c.name;
                if (c.nextLevel) {
                    EXPECT_EQ(loads.back(), 2) << c.name;
                    EXPECT_EQ(form->LevelTitleLbl->text(), "Level 2");
                    EXPECT_EQ(p1.LevelsPassed, c.passed1) << c.name;
                    EXPECT_EQ(p2.LevelsPassed, c.passed2) << c.name;
                    EXPECT_EQ(p1.Finished, 0) << c.name;
                    EXPECT_EQ(p1.Dead, c.dead1) << c.name << ": a dead player stays dead";
                    EXPECT_EQ(p1.Status, c.dead1 ? p1.Status : "") << c.name;
                    EXPECT_EQ(p1.BulletLive + p2.BulletLive + p1.BombLive, 0)
                        << c.name << ": no bullet or bomb flies on into the new level";
                    EXPECT_EQ(p1.X, 2) << c.name;
                    EXPECT_EQ(p2.X, 17) << c.name;
                    EXPECT_EQ(form->WarpTimer->Interval(), 0) << c.name;
                } else {
                    // The finished player's warp is announced and armed again on the next pass.
                    EXPECT_EQ(p1.Status, "WARP") << c.name;
                    EXPECT_EQ(form->WarpPending1, 1) << c.name;
                    EXPECT_EQ(form->WarpTimer->Interval(), 3800) << c.name;
                    EXPECT_EQ(p1.LevelsPassed, 0) << c.name;
                }
                form->EndGame();
            }
        };
        Play(c.players);
        EXPECT_TRUE(checked) << c.name;
        ExpectAtMenu(*form);
    }
}

TEST_F(Flow, TheNextLevelNumber)
{
    struct Case {
        uint8_t random;
        int index, count;
        int next;
    };
    const Case cases[] = {{0, 3, 5, 4}, {0, 4, 5, 0}, {0, 0, 1, 0}, {1, 2, 0, 0}};
    for (const Case& c : cases) {
        form->RandomLevels = c.random;
        form->LevelIndex = c.index;
        form->LevelCount = c.count;
        form->NextLevel();
        EXPECT_EQ(form->LevelIndex, c.next) << int(c.random) << " " << c.index << " " << c.count;
        EXPECT_EQ(loads.back(), c.next);
    }
    // Random levels draw from the game's generator over all level files.
    for (uint32_t seed : {1u, 2u, 3u, 99u}) {
        form->SeedRandom(seed);
        int expected = form->Random(7);
        form->SeedRandom(seed);
        form->RandomLevels = 1;
        form->LevelCount = 7;
        form->NextLevel();
        EXPECT_EQ(form->LevelIndex, expected) << "seed " << seed;
    }
}

TEST_F(Flow, ALevelThatCannotBeLoadedEndsTheGame)
{
    missing = {0};
    form->LevelLbl->setText("0");
    Play();
    EXPECT_EQ(boxes, std::vector<std::string>{
                         "Error loading level. Please make sure the FELD files exists and have not been corrupted."});
    ExpectAtMenu(*form);
    EXPECT_FALSE(running) << "no pass ran";

    // The next level missing: the game ends instead of going on in an empty map.
    missing = {3};
    boxes.clear();
    form->LevelLbl->setText("2");
    script = [this] {
        if (!running) return;
        if (Ticks() == 2) form->W.Player1.Finished = 1;
        if (Ticks() == 4 && form->WarpTimer->Interval()) form->WarpTimer->OnTimer();
    };
    Play();
    EXPECT_EQ(loads.back(), 3);
    EXPECT_EQ(boxes.size(), 1u);
    ExpectAtMenu(*form);
}

// Game over at the default speed and with no pace at all: "Game Over" on every player, the game
// ends once, 3.1 s after the first pass that saw it, and nothing is armed again after its end.
TEST_F(Flow, GameOverEndsTheGameOnceAfterItsDelay)
{
    for (const char* speed : {"16", "0"}) {
        TearDown();
        SetUp();
        options->GameSpeedEdit->setText(speed);
        driveTimers = true;
        long long lostAt = -1;
        int fires = 0;
        CountGameOverFires(fires);
        script = [&] {
            if (!running) return;
            TPlayer& p1 = form->W.Player1;
            TPlayer& p2 = form->W.Player2;
            if (Ticks() == 3 && !p1.Dead) {
                p1.Dead = p2.Dead = 1;
                p1.Life = p2.Life = -1;
            }
            if (lostAt < 0 && p1.Status == "Game Over") {
                lostAt = TickCountMs();
                EXPECT_EQ(p2.Status, "Game Over");
                EXPECT_EQ(form->GameOverTimer->Interval(), 3100);
            }
            // At speed 0 the clock stands still: the delay is ended by hand.
            if (std::string(speed) == "0" && Ticks() == 40 && !fires) form->GameOverTimer->OnTimer();
        };
        Play(2);
        long long endedAt = TickCountMs();
        EXPECT_EQ(fires, 1) << speed;
        ExpectAtMenu(*form);
        if (std::string(speed) == "16") {
            ASSERT_GE(lostAt, 0);
            EXPECT_GE(endedAt - lostAt, 3100);
            EXPECT_LE(endedAt - lostAt, 3100 + 2 * 16 + 2);
        }
        // Nothing left running: later pumps change nothing.
        for (int i = 0; i < 10; ++i) ::ProcessMessages();
        EXPECT_EQ(fires, 1);
        EXPECT_EQ(form->GameStopped, 1);
    }
}

// Both players dead, then a bullet that player 2 fired in time hits a heart and brings player 1
// back: the game over that was under way still ends the game, once, on time.
TEST_F(Flow, ARevivalAfterGameOverDoesNotStopItsDelay)
{
    options->GameSpeedEdit->setText("16");
    driveTimers = true;
    long long lostAt = -1;
    int fires = 0;
    CountGameOverFires(fires);
    script = [&] {
        if (!running) return;
        World& w = form->W;
        TPlayer& p1 = w.Player1;
        TPlayer& p2 = w.Player2;
        if (Ticks() == 3 && !p1.Dead && lostAt < 0) {
            for (TPlayer* p : {&p1, &p2}) {
                p->Dead = 1;
                p->Life = -1;
                w.Cell(p->X, p->Y) = ocFloor;
            }
            // Player 2's last bullet, on its way to a heart.
            p2.BulletLive = 1;
            p2.BulletDirection = dirE;
            p2.BulletX = 4;
            p2.BulletY = 3;
            p2.BulletSteps = 1;
            w.Cell(4, 3) = ocP2Bullet3;
            w.Cell(10, 3) = ocHeart;
        }
        if (lostAt < 0 && p1.Status == "Game Over") lostAt = TickCountMs();
    };
    Play(2);
    long long endedAt = TickCountMs();
    EXPECT_EQ(fires, 1);
    ExpectAtMenu(*form);
    EXPECT_EQ(form->W.Player1.Dead, 0) << "the heart brought player 1 back";
    EXPECT_EQ(form->W.Player1.X, 10);
    ASSERT_GE(lostAt, 0);
    EXPECT_GE(endedAt - lostAt, 3100);
    EXPECT_LE(endedAt - lostAt, 3100 + 2 * 16 + 2);
}

TEST_F(Flow, ThePaceWaitSleepsTheSpeedInMillisecondsPerPassAndNeverForZeroOrLess)
{
    struct Case {
        const char* speed;
        long long msPerPass;
    };
    for (const Case& c : {Case{"16", 16}, Case{"0", 0}, Case{"-3", 0}, Case{"1", 1}}) {
        TearDown();
        SetUp();
        options->GameSpeedEdit->setText(c.speed);
        long long t10 = -1;
        script = [&] {
            if (!running) return;
            if (Ticks() == 10 && t10 < 0) t10 = TickCountMs();
            if (Ticks() == 20) {
                EXPECT_EQ(TickCountMs() - t10, 10 * c.msPerPass) << c.speed;
                form->EndGame();
            }
        };
        Play();
        EXPECT_EQ(options->GameSpeedEdit->text(), c.speed) << "the setting stays as the player typed it";
        ExpectAtMenu(*form);
    }
}

// A delay that ends in a pump in the middle of a pass (here inside the tick) is held: its action
// runs at the start of the next pass, after this pass's pace wait.
TEST_F(Flow, ATimerThatFiresInsideATickActsAtTheStartOfTheNextPass)
{
    options->GameSpeedEdit->setText("16");
    long long lastPumpAt = -1;
    long long firedAt = -1;
    long long tickAtFire = -1;
    script = [&] {
        long long now = TickCountMs();
        bool sameTimeAsLast = now == lastPumpAt;
        lastPumpAt = now;
        if (!running) return;
        if (Ticks() == 3) form->W.Player1.Finished = 1;
        // The second pump at one time on the clock is past the pass's first pump: in the tick.
        if (firedAt < 0 && Ticks() >= 6 && sameTimeAsLast && form->WarpTimer->Interval() == 3800) {
            firedAt = now;
            tickAtFire = form->W.Tick;
            form->WarpTimer->OnTimer();
            EXPECT_EQ(loads.size(), 1u) << "nothing happens inside the pump";
        }
        if (loads.size() == 2) form->EndGame();
    };
    Play();
    ASSERT_GE(firedAt, 0);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loadTimes[1], firedAt + 16) << "the level changes once the pass has run out, not in the tick";
    EXPECT_GE(form->W.Tick, tickAtFire);
}

TEST_F(Flow, AnUnreadableSpeedShowsTheErrorAndLeavesTheProgramAtTheMenu)
{
    options->GameSpeedEdit->setText("");
    Play();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "'' is not a valid integer value");
    ExpectAtMenu(*form);
}

TEST_F(Flow, AbortingDuringTheWarpDelayStopsItAndTheNextGameStartsClean)
{
    script = [this] {
        if (!running) return;
        if (Ticks() == 2) form->W.Player1.Finished = 1;
        if (Ticks() == 4) {
            EXPECT_EQ(form->WarpTimer->Interval(), 3800);
            // The delay ends in the same pump as the answer Yes.
            form->WarpTimer->OnTimer();
            answers = {mrYes};
            form->FormKeyDown(27);
        }
    };
    Play();
    EXPECT_EQ(boxes, std::vector<std::string>{"Abort game and return to menu?"});
    ExpectAtMenu(*form);
    EXPECT_EQ(loads.size(), 1u) << "the held warp does not run after the game's end";
    EXPECT_EQ(form->WarpPending1, 1);

    // The next game is not stuck with the old announcement: its own finish arms the delay.
    bool armed = false;
    script = [&] {
        if (!running) return;
        if (Ticks() == 2) form->W.Player1.Finished = 1;
        if (Ticks() == 4) {
            armed = form->WarpTimer->Interval() == 3800 && form->W.Player1.Status == "WARP";
            form->EndGame();
        }
    };
    Play();
    EXPECT_TRUE(armed);
    EXPECT_EQ(loads.size(), 2u);
}

TEST_F(Flow, QuittingDuringAGameEndsTheLoop)
{
    options->GameSpeedEdit->setText("16");
    script = [this] {
        if (running && Ticks() == 5) form->QuitProgram();
    };
    Play();
    EXPECT_TRUE(form->Quitting());
    EXPECT_LE(Ticks(), 6);
}

TEST_F(Flow, KeysWhileTheGameIsBeingSetUpReachNoPlayer)
{
    bool sent = false;
    script = [&] {
        if (!sent && form->MenuBox->isHidden() && form->GameStopped) {
            sent = true;
            form->W.Player1.UseKeyboard = 1;
            form->FormKeyDown(27);
            form->FormKeyDown(39);
        }
        if (running) form->EndGame();
    };
    Play();
    EXPECT_TRUE(sent);
    EXPECT_TRUE(boxes.empty()) << "no abort question before the game runs";
    EXPECT_EQ(form->W.Player1.Direction, dirNone);
}

// One controller that can be taken; a second one listed as there that cannot.
class OnePad : public IJoystickBackend {
public:
    bool Init() override { return true; }
    void Quit() override {}
    void Update() override {}
    int Count() override { return 1; }
    JoystickDevice* Open(int) override { return reinterpret_cast<JoystickDevice*>(this); }
    void Close(JoystickDevice*) override {}
    std::string Name(JoystickDevice*) override { return "Pad"; }
    bool Attached(JoystickDevice*) override { return true; }
    int16_t Axis(JoystickDevice*, int) override { return 0; }
    bool Button(JoystickDevice*, int) override { return false; }
    bool WindowHasFocus() override { return true; }
};

// Each player's control box, by item: the keyboard, nothing chosen, a joystick that can be taken
// and one that cannot. Player 2's is bound in a one-player game too.
TEST_F(Flow, ControlsAreBoundFromTheSettingsForBothPlayersInAOnePlayerGame)
{
    struct Case {
        int item;
        uint8_t useKeyboard;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {0, 1, {}},
        {-1, 1, {}},
        {1, 0, {}},
        {2, 1,
         {"Error getting player1 joystick. Keyboard will be used.",
          "Error getting player2 joystick. Keyboard will be used."}},
    };
    UseJoystickBackend(std::make_unique<OnePad>());
    ASSERT_EQ(InitDirectInput(), 0);
    for (const Case& c : cases) {
        boxes.clear();
        for (QComboBox* box : {options->P1ControlBox, options->P2ControlBox}) {
            box->clear();
            box->addItems({"Keyboard", "Pad", "Gone Pad"});
            box->setCurrentIndex(c.item);
        }
        uint8_t k1 = 9, k2 = 9;
        script = [&] {
            if (!running) return;
            k1 = form->W.Player1.UseKeyboard;
            k2 = form->W.Player2.UseKeyboard;
            form->EndGame();
        };
        Play();
        EXPECT_EQ(k1, c.useKeyboard) << c.item;
        EXPECT_EQ(k2, c.useKeyboard) << c.item;
        EXPECT_EQ(boxes, c.boxes) << c.item;
    }
    UseJoystickBackend(nullptr);
}

} // namespace
