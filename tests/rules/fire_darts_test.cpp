// Fire producers and darts: where a producer shoots, what a dart does with the cell it flies
// into, its eight directions, and its copies into the neighbouring rooms.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "rules/fire_darts.h"
#include "scan_fixture.h"

namespace {

TEST(FireProducer, ShootsADartAwayFromItselfOnItsChance)
{
    struct Case {
        int d;
        int dx, dy;
        int16_t dart;
    } cases[] = {
        {0, -1, -1, ocFire8}, {1, 0, -1, ocFire1}, {2, 1, -1, ocFire2}, {3, 1, 0, ocFire3},
        {4, 1, 1, ocFire4},   {5, 0, 1, ocFire5},  {6, -1, 1, ocFire6}, {7, -1, 0, ocFire7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        ScanFixture f;
        f.w.Cell(10, 6) = ocFireP;
        f.Draws({{2, 1}});
        f.Scan();
        EXPECT_TRUE(f.host.draws.empty()) << "random(2) = 1: no shot";
        f.Draws({{2, 0}, {8, c.d}});
        f.Scan(32);
        EXPECT_EQ(f.w.Cell(10 + c.dx, 6 + c.dy), c.dart);
        EXPECT_EQ(f.w.Cell(10, 6), ocFireP);
        EXPECT_TRUE(f.host.ScriptDone()) << "a dart shot in the scan does not fly in it";
    }
}

TEST(FireProducer, TriesAgainWhereTheCellIsTakenOrOutsideTheInterior)
{
    ScanFixture f;
    f.Row(1, 5, "O1");
    // Up-left and up lie in row 0, right is a wall, then down-right is free.
    f.Draws({{2, 0}, {8, 0}, {8, 1}, {8, 3}, {8, 4}});
    f.Scan();
    EXPECT_EQ(f.w.Cell(6, 2), ocFire4);
    EXPECT_TRUE(f.host.ScriptDone());
}

TEST(FireProducer, DoesNotShootRightBehindADartOfTheSameKind)
{
    struct Case {
        int d;
        int ax, ay;  // the cell two steps on, from the producer at (10, 6)
        int16_t dart;
    } cases[] = {{3, 12, 6, ocFire3}, {4, 12, 8, ocFire4}, {5, 10, 8, ocFire5}, {6, 8, 8, ocFire6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        ScanFixture f;
        f.w.Cell(10, 6) = ocFireP;
        f.w.Cell(c.ax, c.ay) = c.dart;
        // The shot is skipped; the next draw goes up.
        f.Draws({{2, 0}, {8, c.d}, {8, 1}});
        f.Scan(16);
        EXPECT_EQ(f.w.Cell(10, 5), ocFire1);
        EXPECT_TRUE(f.host.ScriptDone());
    }
    // Another kind of dart there does not hold it back, nor does the edge of the room.
    ScanFixture f;
    f.w.Cell(10, 6) = ocFireP;
    f.w.Cell(12, 6) = ocFire5;
    f.w.Cell(18, 9) = ocFireP;
    f.Draws({{2, 0}, {8, 3}, {2, 0}, {8, 3}});
    f.Scan();
    EXPECT_EQ(f.w.Cell(11, 6), ocFire3);
    EXPECT_EQ(f.w.Cell(19, 9), ocFire3);
}

TEST(FireProducer, WithEveryNeighbourTakenMakesFifteenAttempts)
{
    ScanFixture f;
    f.Room(OpenRoom({{5, "0000000001110"}, {6, "0000000001O1"}, {7, "0000000001110"}}));
    f.Draws({{2, 0}});
    for (int i = 0; i < 15; ++i) f.host.Script(8, i % 8);
    World before = f.w;
    f.Scan();
    EXPECT_TRUE(f.host.ScriptDone());
    EXPECT_EQ(f.Room(), RoomText(before, 2, 2));
    // A sixteenth draw of random(8) would have failed the test: the script holds no more.
}

struct Outcome {
    const char* what;
    int16_t next;       // what (11, 6) holds
    int16_t nextAfter;  // ... and holds afterwards
};

// Dart 67 flies right from (10, 6) into (11, 6).
const Outcome Outcomes[] = {
    {"floor", ocFloor, ocFire3},
    {"an ant", ocAnt, ocFire3},
    {"an ant producer", ocAntP, ocFire3},
    {"an adult pig producer", ocPigP5, ocFire3},
    {"a baby pig producer", ocPigP1, ocFire3},
    {"a star", ocStar, ocFire3},
    {"a bullet", ocP1Bullet4, ocFire3},
    {"player 2's bullet", ocP2Bullet7, ocFire3},
    {"a fire producer", ocFireP, ocFireP},
    {"a wall", ocBrickSolid, ocBrickSolid},
    {"a shootable wall", ocBrickShootable, ocBrickShootable},
    {"an enemy wall", ocBrickEnemyTrans, ocBrickEnemyTrans},
    {"a health kit", ocHealth, ocHealth},
    {"a door", ocDoor, ocDoor},
    {"the finish", ocFinish, ocFinish},
    {"a bomb", ocBomb, ocBomb},
    {"another dart", ocFire8, ocFire8},
    {"a laser beam", ocLaserSet1_5, ocLaserSet1_5},
    {"a heart", ocHeart, ocHeart},
};

TEST(Dart, WhatItDoesWithTheCellItFliesInto)
{
    for (const Outcome& c : Outcomes) {
        SCOPED_TRACE(c.what);
        ScanFixture f;
        f.Row(6, 10, "s");
        f.w.Cell(11, 6) = c.next;
        DartRule(f.w, f.host, 10, 6, ocFire3);
        EXPECT_EQ(f.w.Cell(10, 6), ocFloor);
        EXPECT_EQ(f.w.Cell(11, 6), c.nextAfter);
        std::vector<DrawnCell> drawn{{10, 6, ocFloor}};
        if (c.nextAfter != c.next) drawn.push_back({11, 6, ocFire3});
        EXPECT_EQ(f.host.draws, drawn);
        EXPECT_TRUE(f.host.effects.empty());
    }
}

TEST(Dart, HitsAPlayerAndTakesHisCellOnlyWhenHeDies)
{
    struct Case {
        int n;
        int32_t shield;
        int32_t life;
        bool dead;
        std::vector<int> effects;
    } cases[] = {
        {1, 0, 90 - 150, true, {6}},
        {2, 0, 90 - 150, true, {26}},
        {1, 10, 90, false, {5}},
        {2, 10, 90, false, {25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "player " << c.n << ", shield " << c.shield);
        ScanFixture f;
        TPlayer& p = f.Place(c.n, 11, 6);
        p.ShieldTime = c.shield;
        f.w.Cell(10, 6) = ocFire3;
        f.Scan();
        EXPECT_EQ(p.Life, c.life);
        EXPECT_EQ(p.Dead, c.dead);
        EXPECT_EQ(f.host.effects, c.effects);
        EXPECT_EQ(f.w.Cell(10, 6), ocFloor);
        EXPECT_EQ(f.w.Cell(11, 6), c.dead ? ocFire3 : (c.n == 1 ? ocPlayer1 : ocPlayer2));
        EXPECT_EQ(f.w.Cell(12, 6), ocFloor) << "the dart did not fly on in the same scan";
    }
}

// Each dart from (10, 6): one cell in its direction per creature scan, and never twice in a scan.
TEST(Dart, TheEightDirectionsOneCellAScan)
{
    struct Case {
        int16_t dart;
        int dx, dy;
    } cases[] = {
        {ocFire1, 0, -1}, {ocFire2, 1, -1}, {ocFire3, 1, 0},  {ocFire4, 1, 1},
        {ocFire5, 0, 1},  {ocFire6, -1, 1}, {ocFire7, -1, 0}, {ocFire8, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dart);
        ScanFixture f;
        f.w.Cell(10, 6) = c.dart;
        f.Scan();
        World once = f.w;
        EXPECT_EQ(f.w.Cell(10 + c.dx, 6 + c.dy), c.dart);
        f.Scan(31);
        EXPECT_EQ(std::memcmp(once.Map, f.w.Map, sizeof f.w.Map), 0) << "darts rest in scans of the laser sets";
        f.Scan(32);
        EXPECT_EQ(f.w.Cell(10 + 2 * c.dx, 6 + 2 * c.dy), c.dart);
        EXPECT_EQ(f.w.Cell(10 + c.dx, 6 + c.dy), ocFloor);
    }
}

struct EdgeCase {
    int16_t dart;
    int x, y;
    bool copied;
    int dx, dy, cx, cy;  // the copy's room and cell
};

// Every row of the darts' copies into the neighbouring rooms, and the cells where a diagonal
// dart's copy would lie outside a room (skipped).
const EdgeCase EdgeCases[] = {
    {ocFire1, 7, 1, true, 0, -1, 7, 11},
    {ocFire1, 7, 0, false, 0, 0, 0, 0},
    {ocFire5, 7, 11, true, 0, 1, 7, 1},
    {ocFire7, 1, 6, true, -1, 0, 19, 6},
    {ocFire7, 0, 6, false, 0, 0, 0, 0},
    {ocFire3, 19, 6, true, 1, 0, 1, 6},
    {ocFire8, 1, 1, true, -1, -1, 19, 11},
    {ocFire8, 1, 6, true, -1, 0, 19, 5},
    {ocFire8, 7, 1, true, 0, -1, 6, 11},
    {ocFire8, 1, 0, false, 0, 0, 0, 0},
    {ocFire8, 0, 1, false, 0, 0, 0, 0},
    {ocFire2, 19, 1, true, 1, -1, 1, 11},
    {ocFire2, 7, 1, true, 0, -1, 8, 11},
    {ocFire2, 19, 6, true, 1, 0, 1, 5},
    {ocFire2, 19, 0, false, 0, 0, 0, 0},
    {ocFire4, 19, 11, true, 1, 1, 1, 1},
    {ocFire4, 7, 11, true, 0, 1, 8, 1},
    {ocFire4, 19, 6, true, 1, 0, 1, 7},
    {ocFire6, 1, 11, true, -1, 1, 19, 1},
    {ocFire6, 1, 6, true, -1, 0, 19, 7},
    {ocFire6, 7, 11, true, 0, 1, 6, 1},
    {ocFire6, 0, 11, false, 0, 0, 0, 0},
    {ocFire3, 10, 6, false, 0, 0, 0, 0},
    {ocFire8, 10, 6, false, 0, 0, 0, 0},
};

TEST(Dart, CopiedIntoTheNeighbouringRoomFromItsExitLine)
{
    for (const EdgeCase& c : EdgeCases) {
        SCOPED_TRACE(testing::Message() << c.dart << " at " << c.x << "," << c.y);
        ScanFixture f;
        f.w.Cell(c.x, c.y) = c.dart;
        World before = f.w;
        DartRule(f.w, f.host, c.x, c.y, c.dart);
        int changed = 0;
        for (int rx = 0; rx < MapRoomCols; ++rx)
            for (int ry = 0; ry < MapRoomRows; ++ry)
                if ((rx != 2 || ry != 2) && std::memcmp(f.w.Map[rx][ry], before.Map[rx][ry], sizeof f.w.Map[rx][ry]))
                    ++changed;
        EXPECT_EQ(changed, c.copied ? 1 : 0);
        if (c.copied) {
            EXPECT_EQ(f.Neighbour(c.dx, c.dy, c.cx, c.cy), c.dart);
        }
    }
}

TEST(Dart, NoCopyOverSomethingNorIntoARoomBeyondTheGrid)
{
    ScanFixture f;
    f.w.Cell(19, 6) = ocFire3;
    f.Neighbour(1, 0, 1, 6) = ocKey;
    f.Scan();
    EXPECT_EQ(f.Neighbour(1, 0, 1, 6), ocKey);
    EXPECT_EQ(f.w.Cell(19, 6), ocFloor) << "the dart flew off the room and is gone";

    ScanFixture g;
    SetRoom(g.w, 4, 2);
    g.w.Cell(18, 6) = ocFire3;
    World before = g.w;
    g.Scan();
    EXPECT_EQ(g.w.Cell(19, 6), ocBrickEdge) << "the grid's edge brick stops it";
    EXPECT_EQ(g.w.Cell(18, 6), ocFloor);
    EXPECT_EQ(std::memcmp(before.Map[3], g.w.Map[3], sizeof g.w.Map[3]), 0);
}

// A dart crosses from the room into the next one: copied when it stands on the exit line, it flies
// on from there when that room is shown.
TEST(Dart, FliesOnInTheNextRoom)
{
    ScanFixture f;
    f.w.Cell(18, 6) = ocFire3;
    f.Scan(16);
    EXPECT_EQ(f.w.Cell(19, 6), ocFire3);
    f.Scan(32);
    EXPECT_EQ(f.w.Cell(19, 6), ocFloor);
    EXPECT_EQ(f.Neighbour(1, 0, 1, 6), ocFire3);
    SetRoom(f.w, 3, 2);
    f.Scan(48);
    EXPECT_EQ(f.w.Cell(1, 6), ocFloor);
    EXPECT_EQ(f.w.Cell(2, 6), ocFire3);
}

} // namespace
