#pragma once
// How soon a creature of the start room can bite a player who has not moved yet. Only the room on
// screen lives, so at a level's start that is the start room: its chasers, frogs and moving
// producers count, and the creatures its producers spawn, a baby pig producer's pigs once it has
// grown up. Each is followed over the cells it may enter, one step per creature scan, as soon as
// luck allows: a frog or moving producer steps on every scan in the best direction, a producer
// spawns on the first scan, a baby pig producer grows a stage a scan. Chasers, frogs and moving
// producers all cross enemy walls the way a chaser may at best, across any run of them in any of
// the eight directions, which reaches at least as far as a frog's straight crossing. Cells free up as the
// room scan frees them: a shootable wall in the scan it crumbles in, a creature's, a laser beam's
// or a dart's cell from the first scan on (it may have moved on or gone dark).
#include <cstdint>
#include <string>
#include <vector>

#include "rules/room_scan.h"

// How long a level lets the players look around before a creature can bite them, and the fewest
// creature steps that takes. At the settings' default speed the game loop waits 16 times 1 ms
// after every tick, so a tick lasts at least 16 ms, and the creatures step on one tick in
// ScanPeriod, at most once every 256 ms. The first of those scans can come on the level's first
// tick, so a creature that needs n steps bites after (n - 1) * 256 ms at the soonest: to hold off
// for 3 s it must need 3000 / 256 rounded up, plus one, that is 13 steps.
inline constexpr int LookAroundMs = 3000;
inline constexpr int DefaultTickMs = 16;
inline constexpr int CreatureStepMs = static_cast<int>(ScanPeriod) * DefaultTickMs;
inline constexpr int SafeCreatureSteps = (LookAroundMs + CreatureStepMs - 1) / CreatureStepMs + 1;

// A creature, or a producer's spawn, that can reach a start cell.
struct CreatureReach {
    int Col = 0, Row = 0;  // where it, or the producer, stands in the level
    int Code = 0;          // what stands there
    int StartCell = 0;     // the start cell it reaches first
    int Steps = 0;         // in how many creature scans at the soonest
};

// For each creature and producer of the start room (the room of the start cells) of the level's
// FeldCells cells (cell i at column i % 60, row i / 60), how soon it can reach a start cell; those
// that never can are left out.
std::vector<CreatureReach> CreaturesReachingStart(const std::vector<int8_t>& cells, const std::vector<int>& startCells);
