// The walk of the level check on small made-up levels: what lets a player through and what not.
#include <gtest/gtest.h>

#include "common/feld_codec.h"
#include "level_walk.h"

namespace {

// A level of solid wall with the given rows carved in from grid cell (col, row) on. '.' is floor,
// '*' the floor cell the walk starts on, any other character the map character of its code.
struct Carve {
    int col, row;
    std::vector<std::string> lines;
};

struct WalkCase {
    const char* what;
    std::vector<Carve> carves;
    bool finish;
};

// Builds a level of FeldCells cells of code 1, lays the carves over it in order (a later carve
// overwrites an earlier one), and walks from the '*' cell. Any other character becomes its offset
// from '0', so '1' gives 1 and 'F' gives 22.
LevelWalk Walk(const WalkCase& c)
{
    std::vector<int8_t> cells(FeldCells, 1);
    int start = -1;
    for (const Carve& carve : c.carves)
        for (size_t r = 0; r < carve.lines.size(); ++r)
            for (size_t k = 0; k < carve.lines[r].size(); ++k) {
                const char ch = carve.lines[r][k];
                // Line r of a carve goes on grid row carve.row + r, character k on column
                // carve.col + k. So (2, 2) with "*..1H" fills columns 2 to 6 of row 2.
                const int i = (carve.row + static_cast<int>(r)) * FeldWidth + carve.col + static_cast<int>(k);
                cells[i] = static_cast<int8_t>(ch == '.' || ch == '*' ? 0 : ch - '0');
                // With more than one '*', the last one is the start.
                if (ch == '*') start = i;
            }
    // The failure message names the case.
    EXPECT_GE(start, 0) << c.what;
    return WalkLevel(cells, start % FeldWidth, start / FeldWidth);
}

TEST(LevelWalk, WhatLetsThePlayerThrough)
{
    // Each case carves one or two pieces of map characters and gives whether the finish must be
    // reached from the '*'.
    const WalkCase cases[] = {
        {"a corridor", {{2, 2, {"*...H"}}}, true},
        {"a solid wall", {{2, 2, {"*..1H"}}}, false},
        {"a shootable wall", {{2, 2, {"*..FH"}}}, true},
        {"creatures and producers", {{2, 2, {"*2345679:;<=>?PH"}}}, true},
        {"a pig", {{2, 2, {"*.8H"}}}, false},
        {"an adult pig producer", {{2, 2, {"*.UH"}}}, false},
        {"a fire producer", {{2, 2, {"*.OH"}}}, false},
        {"an enemy wall", {{2, 2, {"*.EH"}}}, false},
        {"a death field", {{2, 2, {"*.VH"}}}, false},
        {"pick-ups", {{2, 2, {"*@ABZH"}}}, true},
        {"a baby pig producer, which may grow up", {{2, 2, {"*.QH"}}}, false},
        {"a laser producer", {{2, 2, {"*.hH"}}}, false},
        {"a door without a key", {{2, 2, {"*.DH"}}}, false},
        {"a key, then a door", {{2, 2, {"*CDH"}}}, true},
        {"a key behind the door", {{2, 2, {"*DCH"}}}, false},
        {"one key for two doors", {{2, 2, {"*CD.DH"}}}, false},
        {"one key for the right one of two doors", {{2, 3, {".D*D.H"}}, {4, 4, {"C"}}}, true},
        {"no diagonal steps", {{2, 2, {"*1", "1H"}}}, false},
        {"a slide that carries him on", {{2, 2, {"*`.H"}}}, true},
        {"a slide chain round a wall", {{2, 2, {"*c11", "1``H"}}}, true},
        {"a slide that carries him back", {{2, 2, {"H`*"}}}, false},
        {"a slide that ends on a wall to shoot", {{2, 2, {"*`FH"}}}, false},
        {"a slide that ends on the finish", {{2, 2, {"*W`WH"}}}, true},
        {"a slide that ends on a death field", {{2, 2, {"*`VH"}}}, false},
        {"a slide off the room", {{17, 2, {"*``"}}, {20, 2, {".H"}}}, false},
        {"into the next room onto floor", {{17, 5, {"*..."}}, {21, 5, {"H"}}}, true},
        // The figure lands on the facing cell whatever it holds, and covers it.
        {"into the next room onto money", {{17, 5, {"*..B"}}, {21, 5, {"H"}}}, true},
        {"into the next room onto a door, without a key", {{17, 5, {"*..D.H"}}}, true},
        {"into the next room onto a solid wall", {{17, 5, {"*..1.H"}}}, true},
        {"into the next room onto a key, which is lost", {{17, 5, {"*..CDH"}}}, false},
        {"into the next room onto the finish, which is lost", {{17, 5, {"*..H"}}}, false},
        {"... which he reaches on foot another way", {{17, 5, {"*..H"}}, {19, 4, {".."}}}, true},
        {"into the room below onto floor", {{5, 10, {"*", ".", ".", "H"}}}, true},
        {"into the room below onto a wall to shoot", {{5, 10, {"*", ".", "F", "H"}}}, true},
        {"into the room below onto a death field", {{5, 10, {"*", ".", "V", "H"}}}, true},
    };
    // Every case runs even when an earlier one fails, and a failure is labelled with the case's
    // text.
    for (const WalkCase& c : cases) EXPECT_EQ(Walk(c).FinishReached, c.finish) << c.what;
}

TEST(LevelWalk, RoomsReached)
{
    // A corridor on row 3 from column 18 to 21, and floor from (21, 4) down ten rows; everything
    // else stays wall. The expected rooms 0, 1 and 4 are the start room, the room the corridor
    // crosses into, and the room below that one, which the column of floor reaches. The finish
    // flag is not checked in this test.
    const WalkCase c = {"three rooms", {{18, 3, {"*...", "1111", "1111"}}, {21, 4, {".", ".", ".", ".", ".", ".", ".", ".", ".", "."}}}, false};
    const LevelWalk walk = Walk(c);
    const std::array<bool, 9> rooms = {true, true, false, false, true, false, false, false, false};
    EXPECT_EQ(walk.RoomsReached, rooms);
}

} // namespace
