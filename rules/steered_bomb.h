#pragma once
// The placed bomb: while its owner holds it live, his direction steers it one cell per step.
#include "rules/game_host.h"
#include "rules/player.h"
#include "rules/world.h"

// Moves player p's bomb cell (BombX, BombY) one cell in his Direction when that cell lies in the
// room and is floor, a death field, a slide or an enemy; otherwise the bomb stays. Nothing is
// written or drawn.
void MoveBomb(World& w, TPlayer& p);

// One step of player p's live bomb, in place of his walk: the bomb moves, the cell it leaves gets
// back what it covered (the owner's tile, a death field, a slide, floor), and the bomb goes off on
// an enemy. Called by the player step while the bomb is live.
void SteerBomb(World& w, IGameHost& host, TPlayer& p);
