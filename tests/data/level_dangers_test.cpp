// The level check's dangers on small made-up levels: what it rejects and what it lets stand.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "common/feld_codec.h"
#include "common/object_codes.h"
#include "level_dangers.h"

namespace {

struct DangerCase {
    const char* what;
    std::vector<std::pair<std::pair<int, int>, int>> cells;  // (column, row) -> code, on a floor level
    size_t dangers;
};

// The start cells of every case: (24, 5) and (26, 5), in the level's middle top room.
constexpr int StartRow = 5;

const DangerCase DangerCases[] = {
    {"an empty level", {}, 0},
    {"a player's tile", {{{3, 3}, ocPlayer1}}, 1},
    {"the other player's tile", {{{3, 3}, ocPlayer2}}, 1},
    {"a laser lighting floor", {{{3, 3}, ocLaserSet1P3}}, 0},
    {"a laser lighting its own beam", {{{3, 3}, ocLaserSet1P5}, {{3, 4}, ocLaserSet1_5}}, 0},
    {"a laser lighting its set's other beam", {{{3, 3}, ocLaserSet2P3}, {{4, 3}, ocLaserSet2_5}}, 0},
    {"a laser lighting another set's beam", {{{3, 3}, ocLaserSet3P3}, {{4, 3}, ocLaserSet1_3}}, 1},
    {"a laser lighting a key", {{{3, 3}, ocLaserSet4P5}, {{3, 4}, ocKey}}, 1},
    {"a laser lighting the finish", {{{3, 3}, ocLaserSet4P3}, {{4, 3}, ocFinish}}, 1},
    {"a laser lighting a wall", {{{3, 3}, ocLaserSet4P3}, {{4, 3}, ocBrickSolid}}, 1},
    {"a laser in a room's last column", {{{19, 3}, ocLaserSet1P3}}, 1},
    {"a laser in a room's last row", {{{3, 11}, ocLaserSet1P5}}, 1},
    {"a laser lighting the level's outer edge", {{{58, 3}, ocLaserSet1P3}}, 1},
    {"a laser lighting a start cell", {{{23, StartRow}, ocLaserSet1P3}}, 1},
    {"a fire producer far from the start", {{{5, 20}, ocFireP}}, 0},
    {"a fire producer in line with a start cell", {{{30, StartRow}, ocFireP}}, 1},
    {"... on the diagonal", {{{29, 2}, ocFireP}}, 1},
    {"... with a wall in between", {{{30, StartRow}, ocFireP}, {{28, StartRow}, ocBrickSolid}}, 0},
    {"... with a shootable wall in between", {{{30, StartRow}, ocFireP}, {{28, StartRow}, ocBrickShootable}}, 0},
    {"... with a door in between", {{{30, StartRow}, ocFireP}, {{28, StartRow}, ocDoor}}, 0},
    {"... with a fire producer in between, itself in line", {{{30, StartRow}, ocFireP}, {{28, StartRow}, ocFireP}}, 1},
    {"... with an ant in between", {{{30, StartRow}, ocFireP}, {{28, StartRow}, ocAnt}}, 1},
    {"... with a beam in between", {{{30, StartRow}, ocFireP}, {{28, StartRow}, ocLaserSet1_3}}, 1},
    {"... beside a start cell", {{{27, StartRow}, ocFireP}}, 1},
    {"... in the next room", {{{45, StartRow}, ocFireP}}, 0},
    {"a dart flying at a start cell", {{{30, StartRow}, ocFire7}}, 1},
    {"a dart flying away from it", {{{30, StartRow}, ocFire3}}, 0},
    {"a dart flying down past it", {{{30, 2}, ocFire5}}, 0},
};

TEST(LevelDangers, WhatTheLevelCheckRejects)
{
    const std::vector<int> starts = {StartRow * FeldWidth + 24, StartRow * FeldWidth + 26};
    for (const DangerCase& c : DangerCases) {
        std::vector<int8_t> cells(FeldCells, ocFloor);
        for (const auto& [at, code] : c.cells) cells[at.second * FeldWidth + at.first] = static_cast<int8_t>(code);
        const std::vector<std::string> dangers = LevelDangers(cells, starts);
        EXPECT_EQ(dangers.size(), c.dangers) << c.what << (dangers.empty() ? "" : ": " + dangers.front());
    }
}

} // namespace
