#pragma once
// What the rules of play need from the program that hosts them: painting, the message loop,
// sound effects, joysticks and random numbers. The game window implements it; tests use a
// recording fake.
#include <cstdint>
#include <exception>

struct World;

// The stick and the first two buttons as the last successful read of either joystick left them.
struct JoystickReading {
    int32_t JoyX = 0;     // -1000 (left) .. 1000 (right)
    int32_t JoyY = 0;     // -1000 (up) .. 1000 (down)
    uint8_t JoyButton1 = 0;
    uint8_t JoyButton2 = 0;
};

class IGameHost {
public:
    virtual ~IGameHost() = default;

    // Paints the picture of code into cell (x, y) of the current room; codes without a picture
    // paint nothing and leave the pixels as they are.
    virtual void DrawCell(int x, int y, int16_t code) = 0;

    // A whole-room paint begins (DrawRoom): the host refreshes its canvas; the cells follow
    // through DrawCell.
    virtual void RefreshCanvas() = 0;

    // Runs the message loop once: key handlers may change the players' records here.
    virtual void ProcessMessages() = 0;

    // Plays sound effect n (0-12 for player 1, 20-32 for player 2).
    virtual void PlayEffect(int n) = 0;

    // A uniform random integer from 0 to n - 1, from the game's one generator.
    virtual int Random(int n) = 0;

    // Polls the joystick of player 1 or 2. Both joysticks share one set of values: a good read
    // puts its stick and buttons there, and a read that fetches nothing (an empty slot, a device
    // taken again) leaves those of the last good read of either joystick, so that player 2 acts
    // on player 1's read of the same tick. Returns 0 and fills r with the shared values in all
    // these cases; a negative value, r untouched, when reading failed.
    virtual int ReadJoystick(int player, JoystickReading& r) = 0;

    // Shows the level's title ("Level 3") on the game screen.
    virtual void SetLevelTitle(const char* caption) = 0;

    // Shows an error box with an OK button.
    virtual void ShowError(const char* text) = 0;

    // Shows an error caught by a rule that reports it and goes on, in the program's standard
    // exception box.
    virtual void ShowException(const std::exception& e) = 0;
};
