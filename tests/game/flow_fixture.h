#pragma once
// A main window for tests of the game's flow and menu: offscreen, on virtual time, with scripted
// message boxes, test levels laid by the test, and a hook that runs at every run of the message
// loop so that a test can act where the game lets events in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/main_form.h"
#include "game/menu_image.h"
#include "game/screens/help_form.h"
#include "game/screens/hscore_form.h"
#include "game/screens/name_form.h"
#include "game/screens/options_form.h"
#include "platform/vcl.h"
#include "rules/room_map.h"
#include "support/map_text.h"
#include "support/qt_app.h"

// Lays a test level of one room: the map cleared, the room's text at (1, 1), the start room,
// player 1's start on (2, 5) and player 2's on (17, 5).
inline void LayStartRoom(World& w, const std::vector<std::string>& room)
{
    ClearMap(w);
    SetRoomText(w, 1, 1, room);
    w.StartRoomX = w.StartRoomY = 1;
    w.Player1.StartX = 2;
    w.Player1.StartY = 5;
    w.Player2.StartX = 17;
    w.Player2.StartY = 5;
}

// Runs OnPump once at every run of the message loop: a posted event that posts itself again,
// so each ProcessMessages delivers it once, also in nested runs.
class PumpHook : public QObject {
public:
    PumpHook() { Post(); }
    std::function<void()> OnPump;
    int pumps = 0;
    int depth = 0;
    int maxDepth = 0;

    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User) return QObject::event(e);
        ++pumps;
        Post();
        ++depth;
        if (depth > maxDepth) maxDepth = depth;
        if (OnPump) OnPump();
        --depth;
        return true;
    }

private:
    void Post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
};

// Fires a one-shot timer when its delay has passed on the virtual clock, for builds whose timers
// do not fire on the virtual clock themselves; it only watches the timer where they do.
class TimerDriver {
public:
    explicit TimerDriver(OneShotTimer* t) : timer_(t) {}
    // Called at each pump; with drive, fires the timer once its delay has passed.
    void Pump(bool drive)
    {
        if (timer_->Interval() == 0) {
            armedAt_ = -1;
            return;
        }
        long long now = TickCountMs();
        if (armedAt_ < 0) armedAt_ = now;
        if (drive && now - armedAt_ >= timer_->Interval()) {
            armedAt_ = -1;
            timer_->OnTimer();
        }
    }
    long long ArmedAt() const { return armedAt_; }

private:
    OneShotTimer* timer_;
    long long armedAt_ = -1;
};

class FlowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApp();
        UseVirtualTime(true);
        script = nullptr;
        onBox = nullptr;
        boxes.clear();
        answers.clear();
        missing.clear();
        loads.clear();
        loadTimes.clear();
        running = false;
        driveTimers = false;
        SetMessageBoxResponder([this](const ShownBox& b) {
            boxes.push_back(b.text);
            if (onBox) onBox(b);
            if (b.buttons & mbYes) {
                int a = answers.empty() ? mrNo : answers.front();
                if (!answers.empty()) answers.pop_front();
                return a;
            }
            return int(mrOk);
        });
        options = std::make_unique<TOptionsForm>();
        OptionsForm = options.get();
        help = std::make_unique<THelpForm>();
        HelpForm = help.get();
        scores = std::make_unique<THScoreForm>();
        HScoreForm = scores.get();
        name = std::make_unique<TNameForm>();
        NameForm = name.get();
        form = std::make_unique<TMainForm>();
        MainForm = form.get();
        form->LevelCount = 5;
        form->WelcomeLbl->hide();
        form->MenuBox->show();
        form->LevelSource = [this](int n) { return LayLevel(n); };
        form->ClockSeed = [] { return 7u; };
        options->GameSpeedEdit->setText("0");
        virtualTimers = TimersFireOnVirtualClock();
        warp = std::make_unique<TimerDriver>(form->WarpTimer);
        gameOver = std::make_unique<TimerDriver>(form->GameOverTimer);
        hook.OnPump = [this] { OnPump(); };
    }

    void TearDown() override
    {
        hook.OnPump = nullptr;
        form.reset();
        MainForm = nullptr;
        options.reset();
        OptionsForm = nullptr;
        help.reset();
        HelpForm = nullptr;
        scores.reset();
        HScoreForm = nullptr;
        name.reset();
        NameForm = nullptr;
        ClearMessageBoxResponder();
        UseVirtualTime(false);
    }

    // Whether the one-shot timers of this build fire by themselves on the virtual clock.
    static bool TimersFireOnVirtualClock()
    {
        OneShotTimer probe;
        bool fired = false;
        probe.OnTimer = [&] { fired = true; };
        probe.SetInterval(5);
        Sleep(10);
        ::ProcessMessages();
        probe.SetInterval(0);
        UseVirtualTime(true);
        return fired;
    }

    // A test level: room (1, 1) with the players on their start cells, a wall, a finish.
    bool LayLevel(int n)
    {
        loads.push_back(n);
        loadTimes.push_back(TickCountMs());
        if (missing.count(n)) {
            ClearMap(form->W);
            form->ShowError("Error loading level. Please make sure the FELD files exists and have not been corrupted.");
            return true;
        }
        LayStartRoom(form->W, {
                                  "11111111111111111111",
                                  "10000000000000000001",
                                  "10000000000000000001",
                                  "10000000000000000001",
                                  "10000000000000000001",
                                  "10I00000000000000J01",
                                  "10000000000000000001",
                                  "10000000000000000001",
                                  "10000000000000000001",
                                  "10000000000000000H01",
                                  "10000000000000000001",
                                  "11111111111111111111",
                              });
        form->SetLevelTitle(("Level " + std::to_string(n)).c_str());
        return false;
    }

    // Counts each firing of the game-over timer in fires, then lets the game handle it.
    void CountGameOverFires(int& fires)
    {
        auto handler = form->GameOverTimer->OnTimer;
        form->GameOverTimer->OnTimer = [&fires, handler] {
            ++fires;
            handler();
        };
    }

    // Ticks of the running game since it started.
    long long Ticks() const { return form->W.Tick - startTick; }

    void OnPump()
    {
        if (hook.pumps > pumpBudget) {
            ADD_FAILURE() << "the game did not end within " << pumpBudget << " pumps";
            hook.OnPump = nullptr;
            form->QuitProgram();
            return;
        }
        if (form->GameStopped == 0 && !running) {
            running = true;
            startTick = form->W.Tick;
        }
        if (driveTimers) {
            warp->Pump(!virtualTimers);
            gameOver->Pump(!virtualTimers);
        }
        if (script) script();
    }

    // Starts the chosen level with the script acting at every pump; returns when the game ended.
    void Play(int players = 1)
    {
        form->NumPlayersLbl->setText(QString::number(players));
        running = false;
        form->StartChosenGame();
    }

    std::unique_ptr<TOptionsForm> options;
    std::unique_ptr<THelpForm> help;
    std::unique_ptr<THScoreForm> scores;
    std::unique_ptr<TNameForm> name;
    std::unique_ptr<TMainForm> form;
    PumpHook hook;
    std::unique_ptr<TimerDriver> warp, gameOver;
    bool virtualTimers = false;
    bool driveTimers = false;
    std::function<void()> script;
    std::function<void(const ShownBox&)> onBox;
    std::vector<std::string> boxes;
    std::deque<int> answers;
    std::set<int> missing;
    std::vector<int> loads;
    std::vector<long long> loadTimes;
    bool running = false;
    long long startTick = 0;
    int pumpBudget = 200000;
};

// The flow's tests that write files (the score table, captures): each runs in a new empty current
// folder, which is the main window's data folder too.
class FlowTestInFolder : public FlowTest {
protected:
    void SetUp() override
    {
        old_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "zarv-flow-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        std::filesystem::current_path(dir_);
        FlowTest::SetUp();
    }
    void TearDown() override
    {
        FlowTest::TearDown();
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path dir_, old_;
};
