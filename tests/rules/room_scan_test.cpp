// The room scan as a whole: where it runs the message loop, the snapshot that chooses each cell's
// rule, what key handlers do between two cells, and a game that stops in the middle of a scan.
#include <gtest/gtest.h>

#include <vector>

#include "rules/player_input.h"
#include "scan_fixture.h"

namespace {

// A room full of set-1 beams, removed one by one in a creature scan: at each run of the message
// loop, how many cells the scan had done.
TEST(RoomScan, RunsTheMessageLoopAtItsFixedPoints)
{
    ScanFixture f;
    for (int x = 0; x < MapRoomWidth; ++x)
        for (int y = 0; y < MapRoomHeight; ++y) f.w.Cell(x, y) = ocLaserSet1_5;
    std::vector<size_t> cellsDone;
    for (int k = 0; k < 200; ++k) f.host.AtPump(k, [&] { cellsDone.push_back(f.host.draws.size()); });
    f.Scan();
    std::vector<size_t> expected(MapRoomHeight, 0);  // CollectTargets, a run per row
    for (size_t y = 0; y < MapRoomHeight; ++y) {
        expected.push_back(y * 20);
        if (y % 10 == 0) expected.push_back(y * 20);
        for (size_t x : {0, 5, 10, 15}) expected.push_back(y * 20 + x);
    }
    EXPECT_EQ(cellsDone, expected);
    EXPECT_EQ(f.host.pumps, 74);
    EXPECT_EQ(PumpBefore(0, 0), 14);
    EXPECT_EQ(PumpBefore(19, 11), 73);
}

TEST(RoomScan, WhatMovedOrWasPutIntoALaterCellDoesNotActAgain)
{
    ScanFixture f;
    f.Room(WalledRoom({{3, "10000s"}, {4, "100006"}, {8, "1000000009"}}));
    // The dart flies right and the frog steps down-right, each once: the cells they reach are
    // scanned later with floor in the snapshot. The ant producer's new ant below it does not run
    // after the player in this scan.
    f.Place(1, 15, 10);
    f.Draws({{3, 1}, {8, 3}, {4, 1}, {8, 4}});
    f.Scan();
    EXPECT_EQ(f.w.Cell(6, 3), ocFire3);
    EXPECT_EQ(f.w.Cell(5, 3), ocFloor);
    EXPECT_EQ(f.w.Cell(6, 5), ocFrog);
    EXPECT_EQ(f.w.Cell(9, 9), ocAnt);
    EXPECT_TRUE(f.host.ScriptDone());
}

// A dart flies into the frog's cell before the scan reaches the frog; the frog still acts from its
// old cell, and the dart stays where it arrived.
TEST(RoomScan, ACreatureOverwrittenEarlierStillActsAndLeavesTheNewcomerInPlace)
{
    ScanFixture f;
    f.Row(4, 5, "r");
    f.Row(5, 5, "6");
    f.Draws({{3, 1}, {8, 2}});
    f.Scan();
    EXPECT_EQ(f.w.Cell(5, 5), ocFire5);
    EXPECT_EQ(f.w.Cell(6, 5), ocFrog);
}

// Player 1 lets go of fire while the scan runs the message loop before column 10 of row 5: his
// bomb at (8, 5) explodes between the cells, killing the frog at (9, 6) before its cell is
// reached. The frog's rule runs all the same from the cell it had at the scan's start; the darts
// on either side of the pump fly on.
TEST(RoomScan, ABombLetOffBetweenTwoCellsAndTheScanGoesOn)
{
    ScanFixture f;
    f.Row(5, 3, "s");
    f.Row(5, 11, "s");
    f.Row(6, 9, "6");
    TPlayer& p = f.Place(1, 2, 10);
    f.LiveBomb(1, 8, 5, ocFloor);
    p.Firing = 1;
    size_t drawsBefore = 0, drawsAfter = 0;
    f.host.AtPump(PumpBefore(10, 5), [&] {
        drawsBefore = f.host.draws.size();
        FireRelease(f.w, f.host, p);
        drawsAfter = f.host.draws.size();
    });
    f.Draws({{3, 1}, {8, 2}});
    f.Scan();
    EXPECT_EQ(f.host.effects, std::vector<int>{11});
    EXPECT_EQ(p.BombLive, 0);
    EXPECT_EQ(f.w.Cell(8, 5), ocFloor);
    EXPECT_EQ(f.w.Cell(4, 5), ocFire3);
    EXPECT_EQ(f.w.Cell(12, 5), ocFire3);
    EXPECT_EQ(f.w.Cell(9, 6), ocFloor);
    EXPECT_EQ(f.w.Cell(10, 6), ocFrog);
    ASSERT_GT(drawsAfter, drawsBefore);
    EXPECT_EQ(f.host.draws[drawsBefore - 1], (DrawnCell{4, 5, ocFire3})) << "the first dart had flown";
    EXPECT_EQ(f.host.draws[drawsAfter], (DrawnCell{11, 5, ocFloor})) << "the second flies after the blast";
}

// The game stops at a run of the message loop (aborted, or the program quits): from there on the
// scan writes, hurts and sounds nothing more.
TEST(RoomScan, EndsWhereTheGameStops)
{
    struct Case {
        const char* what;
        int pump;
        int drawn;  // cells drawn before the stop
    } cases[] = {
        {"in the target list", 3, 0},
        {"at the start of row 5", PumpBefore(0, 5), 1},
        {"before column 10 of row 5", PumpBefore(10, 5), 2},
        {"in the chaser's search", PumpBefore(10, 5) + 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScanFixture f;
        f.Row(2, 3, "s");   // a dart early in the scan
        f.Row(5, 4, "s");   // one before column 10
        f.Row(5, 10, "2");  // an ant that would bite player 1
        f.Row(5, 14, "s");  // a dart after the ant
        TPlayer& p = f.Place(1, 11, 6);
        f.host.AtPump(c.pump, [&] { f.w.Stopped = true; });
        f.Scan();
        EXPECT_EQ(f.host.draws.size(), static_cast<size_t>(2 * c.drawn)) << "each dart that flew drew two cells";
        EXPECT_EQ(f.w.Cell(10, 5), ocAnt);
        EXPECT_EQ(f.w.Cell(14, 5), ocFire3);
        EXPECT_EQ(p.Life, 90);
        EXPECT_TRUE(f.host.effects.empty());
        EXPECT_EQ(f.host.pumps, c.pump + 1);
    }
    ScanFixture f;
    f.w.Stopped = true;
    f.Row(5, 4, "s");
    f.Scan();
    EXPECT_EQ(f.host.pumps, 0) << "a scan of a stopped game does nothing at all";
    EXPECT_EQ(f.w.Cell(4, 5), ocFire3);
}

} // namespace
