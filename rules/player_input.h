#pragma once
// The players' controls: direction, fire and the item menu from the keyboard and the joystick,
// with the two things the item menu offers (a health kit, a placed bomb) and the bomb's
// explosion when fire is released.
#include <cstdint>

#include "rules/game_host.h"
#include "rules/world.h"

// A stick axis counts as pushed at or beyond this value either way (of -1000 .. 1000).
inline constexpr int32_t JoyDeadZone = 400;

// A keyboard player's key (virtual-key code) went down; key repeat delivers it again while held.
// Called by the main window's key routing during a game.
void PlayerKeyDown(World& w, IGameHost& host, int key, TPlayer& p);

// A keyboard player's key went up: direction, fire release (a live bomb explodes), item menu.
void PlayerKeyUp(World& w, IGameHost& host, int key, TPlayer& p);

// Polls a joystick player's stick and buttons and applies them as the keys would; called on
// every player tick for each player steered by a joystick. It acts on the values the host hands
// on, the one set both joysticks share. A joystick that cannot be read is reported once and the
// player goes on with the keyboard.
void PlayerJoystickInput(World& w, IGameHost& host, TPlayer& p);

// Fire pressed: fire, or with the item menu open, use the chosen item and close the menu.
void FirePress(World& w, IGameHost& host, TPlayer& p);

// Fire released: stop firing; a placed bomb explodes where it stands.
void FireRelease(World& w, IGameHost& host, TPlayer& p);
