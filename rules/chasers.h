#pragma once
// The chasers of the room scan (ant, devil, cow, chigger, horse, pig): each steps towards the
// nearest target, across enemy walls, and bites the player it reaches.
#include <cstdint>

#include "rules/game_host.h"
#include "rules/world.h"

// Fills the target list for a scan: every player's tile in the current room, row by row, then
// player 1's cell unless he is dead, then player 2's in a game of two unless he is dead. Runs
// the message loop at the start of each row and stops early when the game has stopped. Returns
// the number of targets, which the scan keeps in TargetCount.
int32_t CollectTargets(World& w, IGameHost& host);

// The target nearest to (x, y) by steps across and down; of equally near ones the later in the
// list. The chaser's own cell when the list is empty.
void NearestTarget(const World& w, int x, int y, int& tx, int& ty);

// Where a chaser at (x, y) steps towards (tx, ty): the nearest of its eight neighbours that is
// floor, a player's tile or an enemy wall and closer than where it stands; from an enemy wall the
// search goes on across the walls to the first closer cell beyond them. Its own cell when nothing
// is closer, or when the game stops in the message loop run after each search. Gives the result
// in nx, ny.
void ChaseStep(World& w, IGameHost& host, int tx, int ty, int x, int y, int& nx, int& ny);

// The rule of chaser code at (x, y) in a creature scan: its step, and its bite when it reaches a
// player (it is gone then).
void ChaserRule(World& w, IGameHost& host, int x, int y, int16_t code);
