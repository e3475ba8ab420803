#pragma once
// Cells of the current room as the rules of play read and change them, and what belongs to a
// player there: his tile and his sound effects.
#include <cstdint>

#include "rules/game_host.h"
#include "rules/world.h"

// The code in cell (x, y) of the current room; outside the room the edge brick, which nothing
// can enter, blast or hit.
int16_t CodeAt(const World& w, int x, int y);

// Writes code into cell (x, y) of the current room and paints it; a cell outside the room is
// left alone. Every change a rule makes in the room is shown at once through here.
void PutCell(World& w, IGameHost& host, int x, int y, int16_t code);

// A bomb that a player has placed and still steers lies at (x, y): nobody else enters it, and
// no beam lights over it.
bool LiveBombAt(const World& w, int x, int y);

// The tile that stands for player p in the map: 25 for player 1, 26 for player 2.
int16_t PlayerTile(const World& w, const TPlayer& p);

// Plays player p's version of effect n: n for player 1, n + 20 for player 2.
void PlayPlayerEffect(const World& w, IGameHost& host, const TPlayer& p, int n);

// A player is present while he plays on in the level: neither dead nor finished. Only a present
// player has his tile in the map.
inline bool IsPresent(const TPlayer& p) { return !p.Dead && !p.Finished; }

// The players in the game: player 1, and player 2 in a two-player game.
inline bool InGame(const World& w, const TPlayer& p) { return &p == &w.Player1 || w.NumPlayers == 2; }
