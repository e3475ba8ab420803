#pragma once
// Loading a level file into the room grid, with the players' start cells.
#include <string>

#include "rules/game_host.h"
#include "rules/world.h"

// Loads level n from dataDir + "FELDS/FELD.nn". Returns true when the level cannot be loaded
// (the map is then cleared and the error shown), false when it was loaded.
bool LoadLevel(World& w, IGameHost& host, const std::string& dataDir, int n);
