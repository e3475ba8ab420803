#pragma once
// The players' bullets: started while fire and a direction are held, moved one cell per tick,
// stopped by the first cell that is not floor.
#include <cstdint>

#include "rules/game_host.h"
#include "rules/world.h"

// The tile that shows player p's bullet flying in direction d (1..8); floor for a direction
// without a step.
int16_t BulletTile(const World& w, const TPlayer& p, int d);

// One bullet step for player p: starts his bullet on his own cell when he holds fire and a
// direction with no bullet flying and no bomb placed, or moves the flying bullet one cell on.
// A cell that is not floor stops it, and hits what stands there when a shot can change it.
// Runs the message loop at its start and before the move; once the game has stopped it does
// nothing more.
void BulletStep(World& w, IGameHost& host, TPlayer& p);

// One bullet step for player 1, then for player 2 (who never fires in a game of one). Called by
// the game tick on every tick.
void BulletsTick(World& w, IGameHost& host);
