#pragma once
// One tick of the game: players every fourth tick, bullets every tick, the room scan at its phases.
#include "rules/game_host.h"
#include "rules/world.h"

// Runs one tick; called once per pass of the game loop.
void GameTick(World& w, IGameHost& host);
