#pragma once
// The random movers of the room scan: the frog and the moving producer wander one cell at a time,
// cross enemy walls, bite the players they run into and leave the room from its edges.
#include <cstdint>

#include "rules/game_host.h"
#include "rules/world.h"

// The first cell beyond a row of enemy walls: from (tx, ty), the first wall in direction d (a
// TDirection), across every wall on; that cell when it lies in the room and is floor or a
// player's tile, else the mover's own cell (x, y). Gives the result in tx, ty.
void CrossEnemyBricks(const World& w, int d, int x, int y, int& tx, int& ty);

// The random step of the mover code at (x, y), with chance random(3) = 1: one of the eight
// neighbours by random(8). A step out of the interior copies the mover into the neighbouring
// rooms and it leaves when the last copy was placed; onto a player it bites him for 50 and is
// gone; otherwise it moves where an enemy may enter. The frog's whole rule in a creature scan.
void RandomStep(World& w, IGameHost& host, int x, int y, int16_t code);
