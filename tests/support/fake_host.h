#pragma once
// A recording stand-in for the game window: every drawn cell, effect, paint and pump is logged,
// key events can be delivered at chosen pumps, and random numbers come from a script or a seed.
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "rules/game_host.h"
#include "support/xorshift.h"

struct DrawnCell {
    int x;
    int y;
    int16_t code;
    bool operator==(const DrawnCell&) const = default;
};

class FakeHost : public IGameHost {
public:
    void DrawCell(int x, int y, int16_t code) override;
    void RefreshCanvas() override;
    void ProcessMessages() override;
    void PlayEffect(int n) override;
    int Random(int n) override;
    int ReadJoystick(int player, JoystickReading& r) override;
    void SetLevelTitle(const char* caption) override;
    void ShowError(const char* text) override;
    void ShowException(const std::exception& e) override;

    // Queue a draw: the test fails when the rules ask for another range, or for more draws.
    void Script(int n, int value) { script_.push_back({n, value}); }
    // Without a script, draws come from a seeded xorshift generator.
    void Seed(uint64_t seed) { seeded_ = true; dice_ = XorShift(seed); }
    // Run action at the pump with this number (pumps count from 0).
    void AtPump(int pump, std::function<void()> action) { pumpActions_[pump] = std::move(action); }
    bool ScriptDone() const { return script_.empty(); }

    std::vector<DrawnCell> draws;
    std::vector<int> effects;
    std::vector<std::string> errors;
    // The texts of the errors shown in the exception box.
    std::vector<std::string> exceptions;
    // Runs before each effect is logged; a test makes the effect fail by throwing here.
    std::function<void(int n)> OnEffect;
    std::string levelTitle;
    int refreshes = 0;
    int pumps = 0;
    // What ReadJoystick answers for player 1 and 2, and what it fills in.
    int joystickResult[3] = {0, 0, 0};
    JoystickReading joystick[3];
    int joystickReads = 0;

private:
    struct Draw {
        int n;
        int value;
    };
    std::deque<Draw> script_;
    std::map<int, std::function<void()>> pumpActions_;
    bool seeded_ = false;
    XorShift dice_;
};
