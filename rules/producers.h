#pragma once
// The producers of the room scan: they spawn their creatures beside them and pass them on into
// the neighbouring rooms; stars spread the same way.
#include <cstdint>

#include "rules/game_host.h"
#include "rules/world.h"

// What each producer makes: whether it first takes a random step (the moving producer), its
// chance per creature scan (random(chance) = 1), what it spawns (0: the moving producer's draw of
// 2 + random(5), an ant, devil, cow, chigger or frog), and whether the spawn is also passed on
// to the neighbouring rooms. A star passes too, but only from the room's edges, which is where
// PassToNeighbourRooms copies anything.
struct Producer {
    int16_t code;
    bool wanders;
    int chance;
    int16_t spawns;
    bool passes;
};

// The producer of code, or null for a code that spawns nothing.
const Producer* ProducerOf(int code);

// Puts code into an empty neighbour of (x, y), chosen by up to 64 draws of random(8); the first
// column and row of the room count. Nothing is placed when every draw finds the cell taken.
void SpawnNear(World& w, IGameHost& host, int x, int y, int16_t code);

// Copies code, standing at (x, y) on an edge of the current room, into the facing floor cells of
// the neighbouring rooms: at most one corner copy, then one per edge it stands on. The edges are
// columns 1 and 19 and rows 1 and 11. Returns false when the last copy made was placed, true
// when it was not or when no copy was made. The object itself stays where it is.
bool PassToNeighbourRooms(World& w, int x, int y, int16_t code);

// The rule of a producer (9-14, 32 the star, 37 the adult pig producer) at (x, y) of the current
// room in a creature scan. The moving producer (13) first makes its random step and spawns from
// the cell it started on.
void ProducerRule(World& w, IGameHost& host, int x, int y, int16_t code);
