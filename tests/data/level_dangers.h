#pragma once
// What the level check rejects in a level because of what the room scan does with it: a player's
// figure laid in the level (chasers run at it, a blast there kills the player wherever he is), a
// player's bullet laid in it (it stands still, blocks walking and shots and looks like a shot
// that got stuck), a laser beam that would destroy what its cell holds or light outside its room,
// a dart or fire producer with a line to a start cell that is clear, or cleared as the shootable
// walls in it crumble before the dart comes (it would meet a player the moment the level starts),
// and a creature of the start room that can bite a player before he has had time to look around
// (fewer than SafeCreatureSteps of its steps from a start cell, see creature_reach.h).
#include <cstdint>
#include <string>
#include <vector>

// The dangers in the level's FeldCells cells (cell i at column i % 60, row i / 60), with the
// players' start cells given as cell numbers; one line each, none for a sound level.
std::vector<std::string> LevelDangers(const std::vector<int8_t>& cells, const std::vector<int>& startCells);
