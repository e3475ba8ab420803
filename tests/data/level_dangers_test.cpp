// The level check's dangers on small made-up levels: what it rejects and what it lets stand.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/feld_codec.h"
#include "common/object_codes.h"
#include "creature_reach.h"
#include "level_dangers.h"

namespace {

// One made-up level for LevelDangers: a few codes laid on an all-floor level, and the number of
// danger lines expected.
struct DangerCase {
    const char* what;
    std::vector<std::pair<std::pair<int, int>, int>> cells;  // (column, row) -> code, on a floor level
    size_t dangers;
};

// The start cells of every case: (24, 5) and (26, 5), in the level's middle top room.
constexpr int StartRow = 5;

// A case starting with "..." changes one detail of the case above it. The start cells sit at
// columns 24 and 26 of row 5. A P3 laser lights the cell to its right, so at (19, 3) it lights
// (20, 3) in the next room and at (23, 5) it lights a start cell. A dart from column 30 reaches
// column 29 at scan 1, while one from column 33 reaches it at scan 4, after the middle wall has
// crumbled.
const DangerCase DangerCases[] = {
    {"an empty level", {}, 0},
    {"a player's tile", {{{3, 3}, ocPlayer1}}, 1},
    {"the other player's tile", {{{3, 3}, ocPlayer2}}, 1},
    {"a bullet of player 1", {{{3, 3}, ocP1Bullet4}}, 1},
    {"... flying up", {{{3, 3}, ocP1Bullet1}}, 1},
    {"... flying down", {{{3, 3}, ocP1Bullet5}}, 1},
    {"a bullet of player 2", {{{3, 3}, ocP2Bullet8}}, 1},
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
    {"... with a shootable wall in between, which crumbles at once", {{{30, StartRow}, ocFireP}, {{28, StartRow}, ocBrickShootable}}, 1},
    {"... with a shootable wall in between held by walls above and below",
     {{{30, StartRow}, ocFireP}, {{28, StartRow - 1}, ocBrickSolid}, {{28, StartRow}, ocBrickShootable}, {{28, StartRow + 1}, ocBrickSolid}},
     0},
    {"... with a door in between", {{{30, StartRow}, ocFireP}, {{28, StartRow}, ocDoor}}, 0},
    {"... with a fire producer in between, itself in line", {{{30, StartRow}, ocFireP}, {{28, StartRow}, ocFireP}}, 1},
    {"... with a star in between", {{{30, StartRow}, ocFireP}, {{28, StartRow}, ocStar}}, 1},
    {"... with a beam in between", {{{30, StartRow}, ocFireP}, {{28, StartRow}, ocLaserSet1_3}}, 1},
    {"... beside a start cell", {{{27, StartRow}, ocFireP}}, 1},
    {"... in the next room", {{{45, StartRow}, ocFireP}}, 0},
    {"a dart flying at a start cell", {{{30, StartRow}, ocFire7}}, 1},
    {"a dart flying away from it", {{{30, StartRow}, ocFire3}}, 0},
    {"a dart flying down past it", {{{30, 2}, ocFire5}}, 0},
    {"a dart flying at a start cell behind a shootable wall, which crumbles at once",
     {{{30, StartRow}, ocFire7}, {{28, StartRow}, ocBrickShootable}}, 1},
    {"... behind one held by walls above and below",
     {{{30, StartRow}, ocFire7}, {{28, StartRow - 1}, ocBrickSolid}, {{28, StartRow}, ocBrickShootable}, {{28, StartRow + 1}, ocBrickSolid}},
     0},
    {"... behind the middle of a line of five, which stands until the dart has met it",
     {{{30, StartRow}, ocFire7}, {{29, StartRow - 2}, ocBrickShootable}, {{29, StartRow - 1}, ocBrickShootable},
      {{29, StartRow}, ocBrickShootable}, {{29, StartRow + 1}, ocBrickShootable}, {{29, StartRow + 2}, ocBrickShootable}},
     0},
    {"... a dart further off, which comes when it has crumbled",
     {{{33, StartRow}, ocFire7}, {{29, StartRow - 2}, ocBrickShootable}, {{29, StartRow - 1}, ocBrickShootable},
      {{29, StartRow}, ocBrickShootable}, {{29, StartRow + 1}, ocBrickShootable}, {{29, StartRow + 2}, ocBrickShootable}},
     1},
};

TEST(LevelDangers, WhatTheLevelCheckRejects)
{
    // The start cells are given directly, so no start marker is laid. The all-floor level also has
    // no border walls, which LevelDangers does not check.
    const std::vector<int> starts = {StartRow * FeldWidth + 24, StartRow * FeldWidth + 26};
    for (const DangerCase& c : DangerCases) {
        std::vector<int8_t> cells(FeldCells, ocFloor);
        // Each (column, row) goes to cell row * FeldWidth + column.
        for (const auto& [at, code] : c.cells) cells[at.second * FeldWidth + at.first] = static_cast<int8_t>(code);
        const std::vector<std::string> dangers = LevelDangers(cells, starts);
        // The message names the case and, when there is one, the first danger line, to show what
        // was wrongly reported.
        EXPECT_EQ(dangers.size(), c.dangers) << c.what << (dangers.empty() ? "" : ": " + dangers.front());
    }
}

} // namespace

namespace {

// A creature near the start on a made-up level: the start room (the level's top middle room) drawn
// from its top-left cell in map characters, '.' for floor, cells left out floor too; its marker
// "G" stands at (2, 1) of the room, so the players start at (1, 1) and (3, 1). A few cells can be
// laid outside it. steps: in how many creature scans at the soonest the creature can bite, 0 when
// it never can.
struct ReachCase {
    const char* what;
    std::vector<std::string> room;
    int steps;
    // Cells laid by level column and row, outside the room's text, for example a creature in the
    // neighbouring room. The list is empty by default.
    std::vector<std::pair<std::pair<int, int>, int>> elsewhere = {};
};

// The top middle room starts at level column 20, so room column x is level column 20 + x.
constexpr int RoomLeft = 20;

// A column of 12 cells of ch at room column x, with row 1 as given (the marker row).
std::vector<std::string> Column(int x, char ch, const std::string& row1)
{
    // Each line is x floor characters followed by ch, so ch lands in room column x. The 12 lines
    // fill the room's height.
    std::vector<std::string> lines(12, std::string(x, '.') + ch);
    // The marker row is replaced entirely, so row1 must carry ch itself at column x, as the cases
    // do.
    lines[1] = row1;
    return lines;
}

// Characters map to codes as character minus '0'. In "..G............4" the marker is at room
// column 2 and the creature at room column 15, which is 12 columns from the start cell at room
// column 3, so it takes 12 steps. One column further gives 13.
const ReachCase ReachCases[] = {
    {"a cow in the open, 12 cells from a start cell", {"", "..G............4"}, 12},
    {"... 13 cells", {"", "..G.............4"}, 13},
    {"a cow behind enemy walls crosses them in one step", Column(15, 'E', "..G............E4"), 12},
    {"... 13 steps", Column(16, 'E', "..G.............E4"), 13},
    {"a cow in a pen of enemy walls beside the start", {"", "..G", "", ".EEE", ".E4E", ".EEE"}, 2},
    {"... in a pen of solid walls", {"", "..G", "", ".111", ".141", ".111"}, 0},
    {"... in a pen of enemy walls shut in solid walls", {"", "..G", "11111", "1EEE1", "1E4E1", "1EEE1", "11111"}, 0},
    {"a cow behind a line of shootable walls held at both ends",
     {"........1", "..G.....F", "........F", "........F", "........F", "........F.4", "........F", "........F",
      "........F", "........F", "........F", "........1"},
     0},
    {"... with open ends, which crumble a cell a scan",
     {"........F", "..G.....F", "........F", "........F", "........F", "........F.4", "........F", "........F",
      "........F", "........F", "........F", "........F"},
     8},
    {"a frog", {"", "..G............6"}, 12},
    {"a moving producer", {"", "..G............="}, 12},
    {"an ant producer: its ant is spawned beside it", {"", "..G............9"}, 12},
    {"... behind enemy walls, which it spawns on no side of", Column(15, 'E', "..G............E9"), 13},
    {"an adult pig producer beside the start", {"", "..G.U"}, 2},
    {"a baby pig producer about to grow up: a stage may take a single scan", {"", "..G.T"}, 3},
    {"... two stages from grown", {"", "..G.S"}, 4},
    {"... two stages from grown, 11 cells from a start cell", {"", "..G...........S"}, 13},
    {"... just laid", {"", "..G.Q"}, 6},
    {"a star, which never moves", {"", "..GP"}, 0},
    {"a cow in the next room", {"", "..G"}, 0, {{{RoomLeft - 1, 1}, ocCow}}},
};

TEST(LevelDangers, CreaturesNearTheStart)
{
    for (const ReachCase& c : ReachCases) {
        SCOPED_TRACE(c.what);
        std::vector<int8_t> cells(FeldCells, ocFloor);
        for (size_t y = 0; y < c.room.size(); ++y)
            for (size_t x = 0; x < c.room[y].size(); ++x)
                if (c.room[y][x] != '.') cells[y * FeldWidth + RoomLeft + x] = static_cast<int8_t>(c.room[y][x] - '0');
        for (const auto& [at, code] : c.elsewhere) cells[at.second * FeldWidth + at.first] = static_cast<int8_t>(code);
        // The marker is at row 1, room column 2, which is level cell FeldWidth + 22.
        const int marker = FeldWidth + RoomLeft + 2;
        // An ASSERT failure leaves the whole test body, so the remaining cases are not run.
        ASSERT_EQ(cells[marker], ocStart);
        // The players start left and right of the marker, matching the loader's placement that the
        // level check requires.
        const std::vector<int> starts = {marker - 1, marker + 1};

        const std::vector<CreatureReach> reach = CreaturesReachingStart(cells, starts);
        if (c.steps == 0) {
            // The message is only built when the expectation fails, so front() is read only when
            // reach is not empty.
            EXPECT_TRUE(reach.empty()) << reach.front().Steps << " steps";
        } else {
            // Each case lays exactly one creature, so more than one entry would be a miscount.
            ASSERT_EQ(reach.size(), 1u);
            EXPECT_EQ(reach.front().Steps, c.steps);
        }
        // A case is rejected only when the creature can bite at all and needs fewer than
        // SafeCreatureSteps to do so. The same table therefore checks both that near creatures are
        // rejected and that distant ones are allowed.
        const bool rejected = c.steps != 0 && c.steps < SafeCreatureSteps;
        EXPECT_EQ(LevelDangers(cells, starts).size(), rejected ? 1u : 0u);
    }
}

} // namespace
