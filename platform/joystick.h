#pragma once
// The joystick layer: up to 25 attached controllers listed by name at the set-up, one device
// slot per player bound at a game start, polled on every player tick.
#include <cstdint>
#include <string>

inline constexpr int MaxJoysticks = 25;
extern std::string JoystickNames[MaxJoysticks];
extern int32_t JoystickCount;
// The stick and buttons of the last successful read (shared by both joysticks).
extern int32_t JoyX, JoyY;
extern uint8_t JoyButton1, JoyButton2;

// Opens the joystick subsystem and lists the controllers that can be opened. Negative on failure.
int InitDirectInput();
// Binds controller index (0-based, JoystickNames order) to player 1's or 2's slot. Negative on failure.
int AcquireJoystick(int index, int player);
// Polls the slot of player 1 or 2: 0 for an empty slot, a re-acquire or a good read; negative on failure.
int ReadJoystick(int player);
// Releases every device and the subsystem; safe when nothing was made.
void FreeDirectInput();
