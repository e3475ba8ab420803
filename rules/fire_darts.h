#pragma once
// Fire producers and their darts: a producer shoots a dart into one of its neighbours now and
// then; a dart flies one cell per creature scan, hurts the player it hits and flies on into the
// neighbouring room.
#include <cstdint>

#include "rules/game_host.h"
#include "rules/world.h"

// The direction a dart (60-67) flies in, the digit of its name; dirNone for any other code.
int DartDirection(int code);

// The fire producer at (x, y) in a creature scan: with chance random(2) = 0 up to 15 draws of
// random(8) choose a neighbour, and the first one that lies in the interior and is floor gets a
// dart flying away from the producer. A dart going right or down is not placed right behind a
// dart of its own kind.
void FireProducerRule(World& w, IGameHost& host, int x, int y, int16_t code);

// The dart code at (x, y) in a creature scan: it leaves its cell and flies on one cell. It hits a
// player (150) and takes his cell when he dies of it, else is gone; it destroys an enemy (not a
// fire producer) or a bullet in its way, flies on over floor and is gone against anything else.
// A dart on its exit line of the room is copied into the neighbouring room's facing floor cell.
void DartRule(World& w, IGameHost& host, int x, int y, int16_t code);
