#pragma once
// Damage to the players and bomb blasts: every hurt and every explosion goes through here.
#include <cstdint>

#include "rules/game_host.h"
#include "rules/world.h"

// Hurts the player whose tile code is playerCode (25: player 1, anything else player 2) by amount
// per cent; withSound 1 plays his lose-life effect.
void DamagePlayer(World& w, IGameHost& host, int32_t amount, int32_t playerCode, uint8_t withSound);

// Explodes the bomb at (x, y) of the current room: the ring around it is blasted, chains set off.
// withSound non-zero plays the explosion.
void ExplodeBomb(World& w, IGameHost& host, int32_t x, int32_t y, uint8_t withSound);

// Blasts one cell of the current room (part of an explosion's ring).
void BlastCell(World& w, IGameHost& host, int32_t x, int32_t y);
