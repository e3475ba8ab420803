#pragma once
// What the rules of the room scan share: the message loop between cells, the cells a creature
// may step into, leaving a cell and hitting a player.
#include <cstdint>

#include "rules/game_host.h"
#include "rules/world.h"

// Runs the message loop once at one of the scan's pump points; true when the game has stopped
// meanwhile (it ended, was aborted or the program quits), so the scan must end at once.
bool ScanPumpStops(World& w, IGameHost& host);

// The interior of the room: columns 1 to 19 and rows 1 to 11, where random movers step and darts
// are placed; the first column and row belong to the neighbours' entries.
bool InInterior(const World& w, int x, int y);

// The step to neighbour d (0 up, 1 up-right ... 7 up-left, clockwise) as a spawn or a random step
// draws it: the TDirection d + 1.
inline DirectionStep NeighbourStep(int d) { return StepOf(d + 1); }

// An object leaves its cell (x, y): the cell becomes floor only while it still holds the object's
// own code, so whatever arrived there earlier in the scan stays.
void LeaveCell(World& w, IGameHost& host, int x, int y, int16_t code);

// Hits the player whose tile is `tile` (25 player 1, 26 player 2) with a dart or a beam of amount,
// with his sound. True when he died of it and his tile has left the map; false when he lives on
// (a shield) and keeps his tile.
bool StrikeKills(World& w, IGameHost& host, int32_t amount, int16_t tile);
