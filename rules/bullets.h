#pragma once
// The players' bullets: started while fire and a direction are held, moved one cell per tick.
#include "rules/game_host.h"
#include "rules/world.h"

// One bullet step for player 1, then for player 2. Called by the game tick on every tick.
void BulletsTick(World& w, IGameHost& host);
