#pragma once
// Damage to the players and bomb blasts: every hurt and every explosion goes through here.
#include <cstdint>

#include "rules/game_host.h"
#include "rules/world.h"

// Hurts the player whose tile code is playerCode (25: player 1, anything else player 2) by amount
// per cent; a shield stops hits below 200. Life below 0 kills him: his tile leaves the map and his
// die effect plays; otherwise withSound 1 plays his lose-life effect. An error on the way is shown
// through the host and the call returns. Called for every bite, dart, beam, death field and blast.
void DamagePlayer(World& w, IGameHost& host, int32_t amount, int32_t playerCode, uint8_t withSound);

// Explodes the bomb at (x, y) of the current room: a player standing there is hit, the centre
// becomes floor, the owner's bomb ends and the ring of 20 cells around it is blasted, setting off
// further bombs silently. withSound non-zero plays the explosion. Called when fire is released on
// a placed bomb, when a steered bomb runs into an enemy and when a shot or a blast hits a bomb.
void ExplodeBomb(World& w, IGameHost& host, int32_t x, int32_t y, uint8_t withSound);

// Blasts one cell of the current room (part of an explosion's ring): a bomb goes off, a player is
// hit, anything else that a blast destroys becomes floor.
void BlastCell(World& w, IGameHost& host, int32_t x, int32_t y);
