/*
 * Records every host call in public fields for the test to inspect. ProcessMessages numbers each
 * pump from 0 and runs the one action queued for that number, if any. Random hands out scripted
 * draws first, then draws from the seeded generator, and otherwise fails the test.
 */
#include "support/fake_host.h"

#include <gtest/gtest.h>

void FakeHost::DrawCell(int x, int y, int16_t code) { draws.push_back({x, y, code}); }

void FakeHost::RefreshCanvas() { ++refreshes; }

void FakeHost::ProcessMessages()
{
    // n is this pump's own number, and pumps has already moved past it when the action runs, so an
    // action that counts pumps sees this one included.
    int n = pumps++;
    auto it = pumpActions_.find(n);
    if (it != pumpActions_.end()) {
        // The action is moved out and its entry erased before it runs, so each action runs once,
        // and an action that queues pumps or pumps again does not touch a stale iterator.
        auto action = std::move(it->second);
        pumpActions_.erase(it);
        action();
    }
}

void FakeHost::PlayEffect(int n)
{
    // The hook runs before the effect is logged, so an effect whose hook throws never reaches
    // effects.
    if (OnEffect) OnEffect(n);
    effects.push_back(n);
}

int FakeHost::Random(int n)
{
    if (!script_.empty()) {
        Draw d = script_.front();
        script_.pop_front();
        // A range mismatch only records a failure; the scripted value is still returned so the run
        // goes on.
        EXPECT_EQ(d.n, n) << "the rules drew from another range than the script expects";
        return d.value;
    }
    if (seeded_) return dice_.Roll(n);
    // With neither a script nor a seed, any draw fails the test and yields 0.
    ADD_FAILURE() << "unexpected random draw of range " << n;
    return 0;
}

int FakeHost::ReadJoystick(int player, JoystickReading& r)
{
    ++joystickReads;
    // Every player number other than 2 reads slot 1, so slot 0 is never used.
    int p = player == 2 ? 2 : 1;
    // The reading is filled in only when the queued result is 0; any other result leaves r
    // untouched.
    if (joystickResult[p] == 0) r = joystick[p];
    return joystickResult[p];
}

void FakeHost::SetLevelTitle(const char* caption) { levelTitle = caption; }

void FakeHost::ShowError(const char* text) { errors.emplace_back(text); }

void FakeHost::ShowException(const std::exception& e) { exceptions.emplace_back(e.what()); }
