#pragma once
// The check every shipped level must pass, as the README tells a level's maker: the level loads
// and is closed all round, with one start marker, a finish and a key for every door; both players
// start on floor beside the marker, can reach the finish and set foot in all nine rooms; and
// nothing the room scan does with the level spoils it or bites them before they have looked
// around (level_dangers.h).
#include <cstdint>
#include <string>
#include <vector>

// What is wrong with level n of the data folder dataDir (ending with '/'), whose FeldSize values
// are given: one line each, none for a sound level.
std::vector<std::string> LevelCheckFailures(const std::string& dataDir, int n, const std::vector<int8_t>& values);
