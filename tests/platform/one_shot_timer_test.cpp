// The game timers' interval rules, in virtual time.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/one_shot_timer.h"
#include "platform/vcl.h"
#include "support/qt_app.h"

namespace {

// One step of a scenario: set the interval (when set >= 0), then let ms of virtual time pass
// and run the message loop; fired is the count of firings so far.
struct Step {
    int set;
    int ms;
    int fired;
};

struct Scenario {
    const char* what;
    std::vector<Step> steps;
};

class OneShotTimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApp();
        UseVirtualTime(true);
    }
    void TearDown() override { UseVirtualTime(false); }
};

TEST_F(OneShotTimerTest, IntervalRules)
{
    const std::vector<Scenario> scenarios = {
        {"idle at 0", {{-1, 10000, 0}}},
        {"fires when the delay has passed", {{100, 99, 0}, {-1, 1, 1}}},
        {"fires every interval until set to 0", {{100, 100, 1}, {-1, 100, 2}, {-1, 100, 3}, {0, 500, 3}}},
        {"the same value leaves a running delay alone", {{100, 60, 0}, {100, 40, 1}}},
        {"a new value starts a new delay", {{100, 60, 0}, {200, 40, 0}, {-1, 159, 0}, {-1, 1, 1}}},
        {"0 stops a running delay", {{100, 60, 0}, {0, 100, 0}}},
        {"set again after a stop starts afresh", {{100, 60, 0}, {0, 0, 0}, {100, 60, 0}, {-1, 40, 1}}},
        {"a long wait fires once per run of the loop", {{100, 1000, 1}, {-1, 0, 1}, {-1, 100, 2}}},
    };
    for (const Scenario& s : scenarios) {
        UseVirtualTime(true);
        OneShotTimer t;
        int fired = 0;
        t.OnTimer = [&] { ++fired; };
        int n = 0;
        for (const Step& step : s.steps) {
            if (step.set >= 0) t.SetInterval(step.set);
            Sleep(step.ms);
            ProcessMessages();
            EXPECT_EQ(fired, step.fired) << s.what << ", step " << n;
            ++n;
        }
    }
}

TEST_F(OneShotTimerTest, AnActionThatStopsItsTimerFiresOnce)
{
    OneShotTimer warp;
    int fired = 0;
    warp.OnTimer = [&] {
        ++fired;
        warp.SetInterval(0);
    };
    warp.SetInterval(3800);
    for (int i = 0; i < 10; ++i) {
        Sleep(1000);
        ProcessMessages();
    }
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(warp.Interval(), 0);
}

TEST_F(OneShotTimerTest, AnActionMayDeleteAnotherDueTimer)
{
    auto* first = new OneShotTimer;
    auto* second = new OneShotTimer;
    int secondFired = 0;
    first->OnTimer = [&] {
        delete second;
        second = nullptr;
    };
    second->OnTimer = [&] { ++secondFired; };
    first->SetInterval(10);
    second->SetInterval(10);
    Sleep(10);
    ProcessMessages();
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(secondFired, 0);
    delete first;
}

TEST(OneShotTimerRealTime, FiresInTheMessageLoop)
{
    TestApp();
    UseVirtualTime(false);
    OneShotTimer t;
    int fired = 0;
    t.OnTimer = [&] { ++fired; };
    t.SetInterval(5);
    QElapsedTimer clock;
    clock.start();
    while (fired < 2 && clock.elapsed() < 5000) {
        ProcessMessages();
        Sleep(1);
    }
    EXPECT_GE(fired, 2);
    t.SetInterval(0);
    int stopped = fired;
    clock.restart();
    while (clock.elapsed() < 30) ProcessMessages();
    EXPECT_EQ(fired, stopped);
}

// The warp and game-over delays on the real clock, while the message loop runs as the game loop
// runs it (a run of the loop, a 1 ms sleep): each lasts its milliseconds, never less, and on a
// busy machine only a little more. Two pairs, the second started a third of a second after the
// first, so that no luck of the clock's phase lets a loose timer pass.
TEST(OneShotTimerRealTime, TheGamesDelaysKeepTheirMilliseconds)
{
    TestApp();
    UseVirtualTime(false);
    struct Delay {
        int ms;
        int startAt;
        long long armed = -1;
        long long fired = -1;
    };
    Delay delays[] = {{3800, 0}, {3100, 0}, {3800, 333}, {3100, 333}};
    std::vector<std::unique_ptr<OneShotTimer>> timers;
    for (Delay& d : delays) {
        timers.push_back(std::make_unique<OneShotTimer>());
        OneShotTimer* t = timers.back().get();
        t->OnTimer = [&d, t] {
            if (d.fired < 0) d.fired = TickCountMs();
            t->SetInterval(0);
        };
    }
    const long long start = TickCountMs();
    auto allFired = [&] {
        for (const Delay& d : delays)
            if (d.fired < 0) return false;
        return true;
    };
    while (!allFired() && TickCountMs() - start < 10000) {
        for (size_t i = 0; i < timers.size(); ++i) {
            Delay& d = delays[i];
            if (d.armed < 0 && TickCountMs() - start >= d.startAt) {
                d.armed = TickCountMs();
                timers[i]->SetInterval(d.ms);
            }
        }
        ProcessMessages();
        Sleep(1);
    }
    for (const Delay& d : delays) {
        ASSERT_GE(d.fired, 0) << d.ms << " ms never fired";
        const long long lasted = d.fired - d.armed;
        std::printf("a delay of %d ms lasted %lld ms\n", d.ms, lasted);
        EXPECT_GE(lasted, d.ms - 2) << "a delay of " << d.ms << " ms";
        EXPECT_LE(lasted, d.ms + 60) << "a delay of " << d.ms << " ms";
    }
}

} // namespace
