#pragma once
// What a bullet does to the cell that stops it: creatures shrink or die, producers lose a stage,
// a horse producer scatters new producers around it, a heart brings back a dead partner, a bomb
// goes off, a shootable wall vanishes; the shooter earns the points.
#include <cstdint>

#include "rules/game_host.h"
#include "rules/world.h"

// Applies the hit of shooter's bullet on cell (x, y) of the current room. Called by the bullet
// step when the cell ahead of a bullet is shootable; a code without a rule (the fire-dart
// producer) takes the bullet and stays as it is.
void BulletHit(World& w, IGameHost& host, int32_t x, int32_t y, TPlayer& shooter);
