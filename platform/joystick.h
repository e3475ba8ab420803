#pragma once
// The joystick layer: up to 25 attached controllers listed by name at the set-up, one device
// slot per player bound at a game start, polled on every player tick into one set of values
// that both joysticks share. A slot is taken (acquired) by its first read, and only while the
// game's window has the focus; losing the focus gives it up, and the next read takes it again.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/joystick_backend.h"

inline constexpr int MaxJoysticks = 25;
extern std::string JoystickNames[MaxJoysticks];
extern int32_t JoystickCount;
// The stick and buttons of the last successful read (shared by both joysticks): -1000 (left,
// up) to 1000 (right, down), and 1 while button 1 (fire) or button 2 (menu) is pressed.
extern int32_t JoyX, JoyY;
extern uint8_t JoyButton1, JoyButton2;
// The device slots of player 1 and player 2; null when empty.
extern JoystickDevice* Joystick1;
extern JoystickDevice* Joystick2;

// The layer's failure results (all negative).
inline constexpr int JoyErrNoService = -1;    // no controller service, or the layer not set up
inline constexpr int JoyErrNotFound = -2;     // fewer controllers can be opened than the index needs
inline constexpr int JoyErrNotAcquired = -3;  // the slot is not taken (yet, or any more)
inline constexpr int JoyErrUnplugged = -4;    // the controller was detached
inline constexpr int JoyErrNoFocus = -5;      // the game's window does not have the focus

// Starts the controller service and lists the controllers that can be opened, in their order,
// into JoystickNames (names cut to 259 characters, at most 25 of them). 0, or negative when
// there is no service. Called once by the set-up.
int InitDirectInput();
// Binds controller index (0-based, JoystickNames order) to the slot of player 2, or of player 1
// for any other number, releasing what the slot held; the stick and button values start afresh.
// 0, or negative when the layer is not set up or the controller is not there. Called at a game
// start for each player whose control is a joystick.
int AcquireJoystick(int index, int player);
// Polls the slot of player 1 or 2 into JoyX ... JoyButton2: 0 for an empty slot, for a read that
// only took the slot (nothing read) and after a good read; JoyErrUnplugged, once, when the
// controller was detached (the slot is then emptied). Called on every player tick.
int ReadJoystick(int player);
// Releases both slots and the service; safe when nothing was made, and twice. Called at quitting.
void FreeDirectInput();
// The game's window lost the focus: both slots are given up until their next read.
void JoystickFocusLost();

// The backend under the layer, made on first use (SDL's unless a test installed another).
IJoystickBackend& JoystickBackend();
// Tests: releases everything and replaces the backend; the layer is as at program start.
void UseJoystickBackend(std::unique_ptr<IJoystickBackend> backend);
