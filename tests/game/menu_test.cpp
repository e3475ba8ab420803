// The menu: its panel, the level arrows with their repeat, the players' switch, the side windows,
// quitting, and the main window's key routing by state, with the abort question during a game.
#include <QTest>
#include <chrono>
#include <set>
#include <thread>

#include "flow_fixture.h"
#include "platform/keys.h"
#include "screen_fixtures.h"
#include "support/box_presses.h"
#include "support/mouse_clicks.h"

namespace {

class Menu : public FlowTest {
protected:
    std::string Level() const { return form->LevelLbl->text().toStdString(); }
};

TEST_F(Menu, ThePanelHoldsEveryPictureAndLabelAtItsPlace)
{
    struct Place {
        const char* name;
        QRect rect;
    };
    const Place places[] = {
        {"RandomImage", {24, 240, 317, 54}},  {"StartImage", {24, 296, 317, 54}},
        {"LevelImage", {24, 352, 317, 54}},   {"LevelDownImage", {33, 358, 42, 42}},
        {"LevelUpImage", {288, 358, 42, 42}}, {"OptionsImage", {347, 240, 157, 54}},
        {"HelpImage", {507, 240, 157, 54}},   {"ScoresImage", {347, 296, 157, 54}},
        {"QuitImage", {507, 296, 157, 54}},   {"PlayersImage", {347, 352, 317, 54}},
        {"TitleImage", {0, 0, 690, 235}},
    };
    EXPECT_EQ(form->MenuBox->geometry(), QRect(51, 31, 690, 500));
    for (const Place& p : places) {
        auto* w = form->MenuBox->findChild<TMenuImage*>(p.name);
        ASSERT_NE(w, nullptr) << p.name;
        EXPECT_EQ(w->geometry(), p.rect) << p.name;
    }
    EXPECT_EQ(form->LevelLbl->pos(), QPoint(223, 359));
    EXPECT_EQ(form->LevelLbl->text(), "0");
    EXPECT_EQ(form->NumPlayersLbl->pos(), QPoint(567, 359));
    EXPECT_EQ(form->NumPlayersLbl->text(), "1");
    EXPECT_EQ(form->RandomImage->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(form->LevelImage->testAttribute(Qt::WA_TransparentForMouseEvents)) << "the level picture takes no click";

    std::set<std::string> texts;
    for (QLabel* l : form->MenuBox->findChildren<QLabel*>()) {
        texts.insert(l->text().toStdString());
        EXPECT_TRUE(l->testAttribute(Qt::WA_TransparentForMouseEvents)) << "clicks go through to the picture";
        EXPECT_TRUE(l->font().bold());
        bool caption = l->font().pixelSize() == 29;
        EXPECT_EQ(l->font().pixelSize(), caption ? 29 : 13) << l->text().toStdString();
        EXPECT_EQ(l->palette().color(QPalette::WindowText), caption ? QColor(224, 0, 0) : QColor(Qt::blue))
            << l->text().toStdString();
    }
    for (const char* t : {"Random Level", "Start Game", "Level", "Options", "Help", "Scores", "Quit", "Players", "F1",
                          "F2", "F5", "F6", "F10", "F12", "F11", "ESC", "F7"})
        EXPECT_TRUE(texts.count(t)) << t;
}

TEST_F(Menu, AMenuPictureKeepsItsTransparentColourOrItsOwnAlpha)
{
    QImage opaque(4, 2, QImage::Format_RGB32);
    opaque.fill(QColor(10, 20, 30));
    opaque.setPixel(1, 0, qRgb(200, 0, 0));
    form->QuitImage->SetPicture(opaque);
    const QImage& shown = form->QuitImage->Picture();
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0) << "the bottom-left pixel's colour is see-through";
    EXPECT_EQ(qAlpha(shown.pixel(1, 0)), 255);

    QImage alpha(4, 2, QImage::Format_ARGB32);
    alpha.fill(QColor(10, 20, 30, 255));
    form->QuitImage->SetPicture(alpha);
    EXPECT_EQ(qAlpha(form->QuitImage->Picture().pixel(0, 0)), 255) << "a picture with its own alpha keeps it";

    form->QuitImage->SetPicture(QImage("Menu/NoSuchPicture.png"));
    EXPECT_TRUE(form->QuitImage->Picture().isNull());
}

TEST_F(Menu, TheLevelStepWrapsBothWays)
{
    struct Case {
        const char* before;
        int count;
        bool up;
        const char* after;
    };
    const Case cases[] = {
        {"8", 10, true, "9"},  {"9", 10, true, "0"},  {"15", 10, true, "0"}, {"0", 10, false, "9"},
        {"5", 10, false, "4"}, {"0", 1, true, "0"},   {"0", 1, false, "0"},  {"x", 10, true, "0"},
        {"", 10, false, "0"},
    };
    for (const Case& c : cases) {
        form->LevelCount = c.count;
        form->LevelLbl->setText(c.before);
        int key = c.up ? VK_F6 : VK_F5;
        script = [&] { form->FormKeyUp(key); }; // released at the hold's first pump
        form->FormKeyDown(key);
        script = nullptr;
        form->FormKeyUp(key);
        EXPECT_EQ(Level(), c.after) << c.before << (c.up ? " up" : " down") << " of " << c.count;
        EXPECT_EQ(form->LevelUpImage->Tag, 0);
        EXPECT_EQ(form->LevelDownImage->Tag, 0);
    }
}

TEST_F(Menu, HoldingAnArrowStepsAtOnceThenAfter210MsThenEvery35Ms)
{
    for (int key : {VK_F6, VK_UP}) {
        form->LevelCount = 10;
        form->LevelLbl->setText("8");
        std::vector<std::pair<long long, std::string>> seen;
        long long start = TickCountMs();
        script = [&] {
            long long t = TickCountMs() - start;
            if (seen.empty() || seen.back().second != Level()) seen.push_back({t, Level()});
            if (t == 300) form->FormKeyUp(key);
        };
        form->FormKeyDown(key);
        script = nullptr;
        // The first step comes with the press; the first pump sees it 1 ms into the hold.
        const std::vector<std::pair<long long, std::string>> expected = {
            {1, "9"}, {210, "0"}, {245, "1"}, {280, "2"}};
        EXPECT_EQ(seen, expected) << key;
        EXPECT_LE(TickCountMs() - start, 301) << "the release ends the repeat at once";
        EXPECT_EQ(Level(), "2");
    }
}

TEST_F(Menu, TheKeysOwnRepeatStepsOnceEachAndRestartsTheHoldWithoutNesting)
{
    form->LevelCount = 10;
    form->LevelLbl->setText("8");
    std::vector<std::string> seen;
    long long start = TickCountMs();
    long long lastRepeat = 0;
    script = [&] {
        long long t = TickCountMs() - start;
        if (t <= 330 && t - lastRepeat == 33) {
            lastRepeat = t;
            form->FormKeyDown(VK_F6);
            seen.push_back(Level());
        }
        if (t == 400) form->FormKeyUp(VK_F6);
    };
    form->FormKeyDown(VK_F6);
    script = nullptr;
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(Level(), "9") << "no 35 ms step while the key's own repeat keeps restarting the hold";
    EXPECT_EQ(hook.maxDepth, 1) << "a key-down during the repeat runs no loop of its own";
    EXPECT_LE(TickCountMs() - start, 401);
}

// A further key-down of the held arrow in the first run of the message loop of a 35 ms pass steps
// once and restarts the hold: that pass takes no step of its own.
TEST_F(Menu, AKeyDownAtThePassesFirstPumpStepsOnceAndRestartsTheHold)
{
    form->LevelCount = 10;
    form->LevelLbl->setText("2");
    std::vector<std::pair<long long, std::string>> seen;
    long long start = TickCountMs();
    bool sent = false;
    script = [&] {
        long long t = TickCountMs() - start;
        // The pass after the step at 210 ms begins at 245 ms.
        if (!sent && t == 245) {
            sent = true;
            form->FormKeyDown(VK_F6);
        }
        if (seen.empty() || seen.back().second != Level()) seen.push_back({t, Level()});
        if (t == 500) form->FormKeyUp(VK_F6);
    };
    form->FormKeyDown(VK_F6);
    script = nullptr;
    const std::vector<std::pair<long long, std::string>> expected = {
        {1, "3"}, {210, "4"}, {245, "5"}, {455, "6"}, {490, "7"}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(hook.maxDepth, 1);
}

TEST_F(Menu, TheArrowPicturesRepeatWithTheLeftButtonOnly)
{
    form->LevelCount = 10;
    form->LevelLbl->setText("0");
    form->LevelDownImageMouseDown(Qt::RightButton);
    EXPECT_EQ(Level(), "0");
    EXPECT_EQ(form->LevelDownImage->Tag, 0);

    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    long long start = TickCountMs();
    script = [&] {
        if (TickCountMs() - start == 100) QTest::mouseRelease(form->LevelDownImage, Qt::RightButton);
    };
    QTest::mousePress(form->LevelDownImage, Qt::LeftButton);
    script = nullptr;
    EXPECT_EQ(Level(), "9") << "0 steps down to the last level";
    EXPECT_EQ(form->LevelDownImage->Tag, 0) << "any button's release ends the repeat";
    EXPECT_LE(TickCountMs() - start, 211);
}

// A double click on a picture is one click: "Players" changes once. An arrow goes down twice, as
// the second press of a double click goes down too: it steps twice, and the last release ends
// its repeat.
TEST_F(Menu, ADoubleClickOnAPictureIsOneClick)
{
    for (DoubleClickKind kind : {DoubleClickKind::OnTheScreen, DoubleClickKind::InAWindow}) {
        SCOPED_TRACE(kind == DoubleClickKind::InAWindow ? "in a window" : "on the screen");
        form->NumPlayersLbl->setText("1");
        DoubleClick(form->PlayersImage, kind);
        EXPECT_EQ(form->NumPlayersLbl->text(), "2");
        DoubleClick(form->PlayersImage, kind);
        EXPECT_EQ(form->NumPlayersLbl->text(), "1");

        form->LevelCount = 10;
        form->LevelLbl->setText("5");
        TMenuImage* arrow = form->LevelUpImage;
        bool held = false;
        long long start = TickCountMs();
        script = [&] {
            // Each press is released at its repeat's first pump, as in a quick click.
            if (held) {
                held = false;
                QTest::mouseRelease(arrow, Qt::LeftButton);
            }
            if (TickCountMs() - start > 1000) arrow->Tag = 0;   // a repeat that nothing ends
        };
        const QPoint at = arrow->rect().center();
        held = true;
        SendMouse(arrow, QEvent::MouseButtonPress, at, 100);
        // The second press: the window system's release comes while its repeat runs.
        held = true;
        SecondPress(arrow, kind, at, 200);
        script = nullptr;
        EXPECT_EQ(Level(), "7");
        EXPECT_EQ(arrow->Tag, 0);
        EXPECT_LT(TickCountMs() - start, 100) << "no repeat runs on after the double click";
    }
}

TEST_F(Menu, StartingAGameOrOpeningAWindowEndsARepeat)
{
    struct Case {
        int key;
        bool game;
    };
    for (const Case& c : {Case{VK_F2, true}, Case{VK_F1, true}, Case{VK_F10, false}, Case{VK_F12, false}}) {
        TearDown();
        SetUp();
        form->LevelCount = 5;
        form->LevelLbl->setText("1");
        long long start = TickCountMs();
        bool sent = false;
        script = [&] {
            if (running) {
                form->EndGame();
                return;
            }
            if (!sent && TickCountMs() - start == 250) {
                sent = true;
                form->FormKeyUp(c.key);
            }
        };
        form->FormKeyDown(VK_F6);
        std::string after = Level();
        long long returnedAt = TickCountMs();
        for (int i = 0; i < 100; ++i) {
            Sleep(1);
            ::ProcessMessages();
        }
        script = nullptr;
        EXPECT_TRUE(sent);
        EXPECT_EQ(form->LevelUpImage->Tag, 0) << c.key;
        EXPECT_EQ(Level(), after) << c.key << ": the level does not go on stepping";
        EXPECT_LE(returnedAt - start, 300) << c.key;
        EXPECT_EQ(loads.size(), c.game ? 1u : 0u) << c.key;
    }
}

TEST_F(Menu, F7TogglesThePlayers)
{
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        form->FormKeyUp(VK_F7);
        seen.push_back(form->NumPlayersLbl->text().toStdString());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"2", "1", "2"}));
    form->FormKeyDown(VK_F7);
    EXPECT_EQ(form->NumPlayersLbl->text(), "2") << "on the key's release only";
}

TEST_F(Menu, TheSideWindowsTakeTheScreenFromTheMenu)
{
    struct Case {
        int key;
        QWidget* window;
    };
    for (const Case& c : {Case{VK_F10, OptionsForm}, Case{VK_F11, HScoreForm}, Case{VK_F12, HelpForm}}) {
        form->show();
        c.window->hide();
        form->FormKeyUp(c.key);
        EXPECT_FALSE(c.window->isHidden()) << c.key;
        EXPECT_TRUE(form->isHidden()) << c.key;
    }
}

TEST_F(Menu, F1StartsARandomLevelAndF2TheChosenOne)
{
    form->LevelLbl->setText("2");
    script = [this] {
        if (running) form->EndGame();
    };
    form->FormKeyUp(VK_F2);
    EXPECT_EQ(loads, std::vector<int>{2});
    EXPECT_EQ(form->RandomLevels, 0);

    form->LevelCount = 1;
    form->FormKeyUp(VK_F1);
    EXPECT_EQ(loads.back(), 0);
    EXPECT_EQ(form->RandomLevels, 1);

    form->LevelCount = 9;
    form->SeedRandom(5);
    int expected = form->Random(9);
    form->SeedRandom(5);
    form->FormKeyUp(VK_F1);
    EXPECT_EQ(loads.back(), expected) << "the random start draws from the game's generator";
    EXPECT_EQ(form->LevelLbl->text(), "2") << "the chosen level stays";
}

// A random level, at F1 and at each next level of a random game, is any of the level files and
// no other: over many draws every number from 0 to the last level comes up, and nothing else.
TEST_F(Menu, RandomLevelsAreEveryLevelAndNoOther)
{
    script = [this] {
        if (running) form->EndGame();
    };
    for (int count : {1, 2, 16}) {
        SCOPED_TRACE(std::to_string(count) + " levels");
        form->LevelCount = count;
        std::set<int> started, next;
        for (uint32_t seed = 0; seed < 200; ++seed) {
            form->SeedRandom(seed);
            form->FormKeyUp(VK_F1);
            started.insert(loads.back());
            // The game start seeded the generator again: seed it anew for the next level.
            form->SeedRandom(seed);
            form->RandomLevels = 1;
            form->NextLevel();
            next.insert(form->LevelIndex);
        }
        std::set<int> every;
        for (int n = 0; n < count; ++n) every.insert(n);
        EXPECT_EQ(started, every) << "at F1";
        EXPECT_EQ(next, every) << "at the next level";
    }
}

// Each run of the game draws its first random level from the clock: main windows made at
// different moments, with no game played yet, do not all start the same level.
TEST_F(Menu, TheFirstRandomLevelOfARunFollowsTheClock)
{
    std::set<int> first;
    for (int run = 0; run < 8; ++run) {
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        TMainForm fresh;
        fresh.LevelCount = 16;
        first.insert(fresh.Random(fresh.LevelCount));
    }
    EXPECT_GT(first.size(), 1u) << "eight runs began with level " << *first.begin();
}

TEST_F(Menu, EscapeInEachState)
{
    // Welcome: nothing.
    form->MenuBox->hide();
    form->WelcomeLbl->show();
    form->FormKeyDown(VK_ESCAPE);
    form->FormKeyUp(VK_ESCAPE);
    EXPECT_TRUE(boxes.empty());

    // Menu: its release asks, also for the key that started the set-up.
    form->WelcomeLbl->hide();
    form->MenuBox->show();
    form->FormKeyDown(VK_ESCAPE);
    EXPECT_TRUE(boxes.empty()) << "not on the key's press";
    answers = {mrNo};
    form->FormKeyUp(VK_ESCAPE);
    EXPECT_EQ(boxes, std::vector<std::string>{"Quit to system?"});
    EXPECT_FALSE(form->Quitting());
    answers = {mrYes};
    form->QuitImageClick();
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(form->Quitting());
}

// Esc answers "Quit to system?" No on its press and closes the box; its release then reaches the
// menu beneath, which must not ask again. The next Esc asks as ever.
TEST_F(Menu, TheEscThatAnsweredTheQuitQuestionDoesNotAskAgain)
{
    form->InitStarted = 1;   // the menu follows the set-up
    ClearMessageBoxResponder();
    BoxPresses presses(Qt::Key_Escape);
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_EQ(presses.texts, std::vector<std::string>{"Quit to system?"});
    QTest::keyRelease(form.get(), Qt::Key_Escape);   // the release of the Esc that answered
    QCoreApplication::processEvents();
    EXPECT_EQ(presses.texts.size(), 1u) << "the answering key asked again";
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_EQ(presses.texts.size(), 2u) << "a new Esc asks";
    QTest::keyRelease(form.get(), Qt::Key_Escape);
    QTest::keyClick(form.get(), Qt::Key_F7);
    EXPECT_EQ(form->NumPlayersLbl->text(), "2") << "other keys act as ever";
    EXPECT_EQ(presses.texts.size(), 2u);
    EXPECT_FALSE(form->Quitting());
}

// Esc during a game, by who is still alive: the abort question or nothing.
TEST_F(Menu, EscapeDuringAGameAsksWhileAPlayerLives)
{
    struct Case {
        int players;
        bool dead1, dead2;
        bool asks;
    };
    const Case cases[] = {
        {1, false, true, true}, {2, true, false, true}, {2, false, true, true},
        {1, true, true, false}, {2, true, true, false},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        bool pausedInBox = false;
        onBox = [&](const ShownBox&) { pausedInBox = form->Paused == 1; };
        answers = {mrNo};
        bool sent = false;
        script = [&] {
            if (!running) return;
            if (Ticks() == 2 && !sent) {
                sent = true;
                form->W.Player1.Dead = c.dead1;
                form->W.Player2.Dead = c.dead2;
                form->FormKeyDown(VK_ESCAPE);
            }
            if (Ticks() == 4) form->EndGame();
        };
        Play(c.players);
        EXPECT_EQ(boxes.size(), c.asks ? 1u : 0u) << c.players << c.dead1 << c.dead2;
        if (c.asks) {
            EXPECT_EQ(boxes[0], "Abort game and return to menu?");
            EXPECT_TRUE(pausedInBox);
        }
    }
}

TEST_F(Menu, TheAbortQuestionAnsweredNoPlaysOnAndYesReturnsToTheMenu)
{
    answers = {mrNo, mrYes};
    int refreshesBefore = 0;
    script = [&] {
        if (!running) return;
        if (Ticks() == 3 && refreshesBefore == 0) {
            refreshesBefore = hook.pumps;
            form->FormKeyDown(VK_ESCAPE);
            EXPECT_EQ(form->Paused, 0);
            EXPECT_EQ(form->GameStopped, 0);
            EXPECT_GT(hook.pumps, refreshesBefore) << "the room is painted again, letting events in";
        }
        if (Ticks() == 8 && !answers.empty()) {
            form->FormKeyDown(VK_ESCAPE);
        }
    };
    Play();
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_GE(Ticks(), 8) << "play went on after No";
    EXPECT_EQ(form->GameStopped, 1);
    EXPECT_FALSE(form->MenuBox->isHidden());
    EXPECT_EQ(ScreenCursor(), crDefault);
}

// A direction or fire key released while the abort question is open goes to the box, not the
// player: answered No, the question leaves both players standing and not firing until a key held
// sets them walking or firing again.
TEST_F(Menu, TheAbortQuestionAnsweredNoLeavesThePlayersStanding)
{
    answers = {mrNo};
    int after1 = -1, after2 = -1, again = -1, firing2 = -1, fireAgain = -1;
    bool sent = false;
    script = [&] {
        if (!running || sent || Ticks() != 2) return;
        sent = true;
        TPlayer& p1 = form->W.Player1;
        TPlayer& p2 = form->W.Player2;
        form->FormKeyDown(p1.RightKey);
        form->FormKeyDown(p2.LeftKey);
        form->FormKeyDown(p2.FireKey);
        ASSERT_EQ(p1.Direction, dirE);
        ASSERT_EQ(p2.Direction, dirW);
        ASSERT_EQ(p2.Firing, 1);
        form->FormKeyDown(VK_ESCAPE);
        after1 = p1.Direction;
        after2 = p2.Direction;
        firing2 = p2.Firing;
        form->FormKeyDown(p1.RightKey);   // the held keys' next repeats
        form->FormKeyDown(p2.FireKey);
        again = p1.Direction;
        fireAgain = p2.Firing;
        form->EndGame();
    };
    Play(2);
    EXPECT_EQ(boxes, std::vector<std::string>{"Abort game and return to menu?"});
    EXPECT_EQ(after1, dirNone);
    EXPECT_EQ(after2, dirNone);
    EXPECT_EQ(firing2, 0);
    EXPECT_EQ(again, dirE);
    EXPECT_EQ(fireAgain, 1);
}

// During a game every key goes to the keyboard players: player 2 only in a two-player game.
TEST_F(Menu, GameKeysReachTheKeyboardPlayers)
{
    struct Case {
        int players;
        uint8_t keyboard1, keyboard2;
        int direction1, direction2;
    };
    const Case cases[] = {
        {1, 1, 1, dirE, dirNone}, {2, 1, 1, dirE, dirE}, {2, 0, 1, dirNone, dirE}, {2, 1, 0, dirE, dirNone},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        int d1 = -1, d2 = -1;
        script = [&] {
            if (!running || Ticks() != 2) return;
            TPlayer& p1 = form->W.Player1;
            TPlayer& p2 = form->W.Player2;
            p1.UseKeyboard = c.keyboard1;
            p2.UseKeyboard = c.keyboard2;
            p2.RightKey = p1.RightKey; // one key for both, to see who gets it
            form->FormKeyDown(p1.RightKey);
            d1 = p1.Direction;
            d2 = p2.Direction;
            form->FormKeyUp(p1.RightKey);
            EXPECT_EQ(p1.Direction, dirNone);
            form->EndGame();
        };
        Play(c.players);
        EXPECT_EQ(d1, c.direction1) << c.players << int(c.keyboard1) << int(c.keyboard2);
        EXPECT_EQ(d2, c.direction2) << c.players << int(c.keyboard1) << int(c.keyboard2);
    }
}

TEST_F(Menu, KeysOnTheWelcomeScreenDoNothing)
{
    form->MenuBox->hide();
    form->WelcomeLbl->show();
    form->LevelCount = 10;
    for (int key : {VK_F1, VK_F2, VK_F5, VK_F6, VK_UP, VK_DOWN, VK_F7, VK_F10, VK_F11, VK_F12, VK_ESCAPE}) {
        form->FormKeyDown(key);
        form->FormKeyUp(key);
    }
    EXPECT_EQ(form->LevelLbl->text(), "0");
    EXPECT_EQ(form->NumPlayersLbl->text(), "1");
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(loads.empty());
    EXPECT_TRUE(OptionsForm->isHidden());
}

// Print Screen released in the main window saves a capture of it in every state: on the welcome
// screen, at the menu and during a game, where the key goes on to the players and the game plays
// on.
class PrintScreenKey : public FlowTestInFolder {
protected:
    bool Saved(const char* name) const
    {
        const std::filesystem::path p = dir_ / name;
        return std::filesystem::exists(p) && ReadBytes(p).substr(0, 2) == "BM";
    }
};

TEST_F(PrintScreenKey, SavesACaptureOnTheWelcomeScreenAtTheMenuAndDuringAGame)
{
    form->MenuBox->hide();
    form->WelcomeLbl->show();
    QTest::keyClick(form.get(), Qt::Key_Print);
    EXPECT_TRUE(Saved("Capture000.bmp")) << "on the welcome screen";
    EXPECT_EQ(form->InitStarted, 0) << "Print Screen types no character";

    form->WelcomeLbl->hide();
    form->MenuBox->show();
    QTest::keyClick(form.get(), Qt::Key_Print);
    EXPECT_TRUE(Saved("Capture001.bmp")) << "at the menu";

    bool during = false, walking = false, playsOn = false;
    script = [&] {
        if (!running || form->GameStopped) return;
        TPlayer& p1 = form->W.Player1;
        if (Ticks() == 2 && !during) {
            during = true;
            form->FormKeyDown(p1.RightKey);
            QTest::keyClick(form.get(), Qt::Key_Print);
            walking = p1.Direction == dirE;
        }
        if (Ticks() == 6 && during) {
            playsOn = true;
            form->EndGame();
        }
    };
    Play();
    EXPECT_TRUE(during);
    EXPECT_TRUE(Saved("Capture002.bmp")) << "during a game";
    EXPECT_TRUE(walking) << "the players' key-up of Print Screen changes nothing";
    EXPECT_TRUE(playsOn);
    EXPECT_TRUE(boxes.empty());
}

} // namespace
