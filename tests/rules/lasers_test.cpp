// The four laser sets: when each set's beams light and go, what a beam does to the cell it lights
// and to a player standing there, and the cells it leaves alone.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "rules/game_tick.h"
#include "rules/lasers.h"
#include "scan_fixture.h"

namespace {

struct LaserSetCase {
    int16_t p3, p5, beam3, beam5;
    int64_t firstOn;
};
const LaserSetCase LaserSetCases[] = {
    {ocLaserSet1P3, ocLaserSet1P5, ocLaserSet1_3, ocLaserSet1_5, 64},
    {ocLaserSet2P3, ocLaserSet2P5, ocLaserSet2_3, ocLaserSet2_5, 79},
    {ocLaserSet3P3, ocLaserSet3P5, ocLaserSet3_3, ocLaserSet3_5, 95},
    {ocLaserSet4P3, ocLaserSet4P5, ocLaserSet4_3, ocLaserSet4_5, 111},
};

// From the program's start, tick by tick: each set's producers light their beams (to the right
// and below) 16 ticks in every 64, starting with the set's first firing.
TEST(Lasers, EachSetShinesSixteenOfEverySixtyFourTicks)
{
    for (const LaserSetCase& c : LaserSetCases) {
        SCOPED_TRACE(c.firstOn);
        ScanFixture f;
        f.w.Cell(4, 3) = c.p3;
        f.w.Cell(8, 3) = c.p5;
        f.w.Cell(10, 8) = ocBrickSolid;
        f.w.Cell(9, 8) = c.p3;
        while (f.w.Tick < 320) {
            const int64_t t = f.w.Tick;
            GameTick(f.w, f.host);
            const bool on = t >= c.firstOn && (t - c.firstOn) % 64 < 16;
            EXPECT_EQ(f.w.Cell(5, 3), on ? c.beam3 : int16_t{ocFloor}) << "tick " << t;
            EXPECT_EQ(f.w.Cell(8, 4), on ? c.beam5 : int16_t{ocFloor}) << "tick " << t;
            // A wall in a beam cell is replaced by the beam and is floor when the beam goes.
            EXPECT_EQ(f.w.Cell(10, 8), on ? c.beam3 : int16_t(t < c.firstOn ? ocBrickSolid : ocFloor)) << "tick " << t;
        }
        EXPECT_EQ(f.w.Cell(4, 3), c.p3);
        EXPECT_EQ(f.w.Cell(8, 3), c.p5);
        EXPECT_TRUE(f.host.effects.empty());
    }
}

// A beam of the level file goes at the first scan of its set; the producer behind it lights it
// again when the set fires.
TEST(Lasers, ABeamLaidInTheLevelGoesAtItsSetsFirstScan)
{
    ScanFixture f;
    f.Row(5, 3, "iX");
    f.Row(6, 4, "X");
    f.Scan(16);
    EXPECT_EQ(f.w.Cell(4, 5), ocFloor);
    EXPECT_EQ(f.w.Cell(4, 6), ocFloor);
    f.Scan(128);
    EXPECT_EQ(f.w.Cell(3, 6), ocLaserSet1_5);
}

TEST(Lasers, WhatABeamLightsOver)
{
    for (int16_t code : {ocKey, ocDoor, ocAnt, ocFireP, ocFire3, ocBrickShootable, ocLaserSet2_3, ocBomb}) {
        SCOPED_TRACE(code);
        ScanFixture f;
        f.Row(5, 3, "h");
        f.w.Cell(4, 5) = code;
        f.AtTick(64);
        LaserRule(f.w, f.host, ScanPhaseOf(f.w), 3, 5, ocLaserSet1P3);
        EXPECT_EQ(f.w.Cell(4, 5), ocLaserSet1_3);
        EXPECT_EQ(f.host.draws, (std::vector<DrawnCell>{{4, 5, ocLaserSet1_3}}));
    }
}

TEST(Lasers, APlayerInTheBeamCellIsHitFor150)
{
    struct Case {
        int n;
        int32_t shield;
        bool dead;
        std::vector<int> effects;
    } cases[] = {
        {1, 0, true, {6}}, {2, 0, true, {26}}, {1, 10, false, {5}}, {2, 10, false, {25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "player " << c.n << ", shield " << c.shield);
        ScanFixture f;
        f.Row(2, 7, "i");
        TPlayer& p = f.Place(c.n, 7, 3);
        p.ShieldTime = c.shield;
        f.Scan(64);
        EXPECT_EQ(p.Dead, c.dead);
        EXPECT_EQ(p.Life, c.dead ? 90 - 150 : 90);
        EXPECT_EQ(f.host.effects, c.effects);
        // He who lives through it keeps his cell; the beam lights there next time.
        EXPECT_EQ(f.w.Cell(7, 3), c.dead ? ocLaserSet1_5 : (c.n == 1 ? ocPlayer1 : ocPlayer2));
    }
}

TEST(Lasers, NotOverABombItsPlayerStillSteers)
{
    ScanFixture f;
    f.Row(5, 3, "hA");
    f.Row(7, 3, "hA");
    TPlayer& p = f.Place(1, 10, 10);
    f.LiveBomb(1, 4, 5, ocFloor);
    f.Scan(64);
    EXPECT_EQ(f.w.Cell(4, 5), ocBomb);
    EXPECT_EQ(p.BombLive, 1);
    EXPECT_EQ(f.w.Cell(4, 7), ocLaserSet1_3) << "a bomb lying there is lit over";
}

TEST(Lasers, ABeamCellOutsideTheRoomStaysDark)
{
    ScanFixture f;
    f.Row(6, 19, "h");
    f.Row(11, 7, "i");
    World before = f.w;
    f.Scan(64);
    EXPECT_EQ(std::memcmp(before.Map, f.w.Map, sizeof f.w.Map), 0);
    EXPECT_TRUE(f.host.draws.empty());
}

// Creatures act only in the creature scans; a scan of the lagging counters does only the work of
// laser sets 2 to 4.
TEST(Lasers, TheScansOfSetsTwoToFourMoveNoCreature)
{
    ScanFixture f;
    f.Row(5, 3, "2s6Of");
    f.Place(1, 10, 5);
    World before = f.w;
    f.Scan(31);
    EXPECT_EQ(f.Room(), RoomText(before, 2, 2));
    f.Scan(79);
    EXPECT_EQ(f.w.Cell(3, 5), ocAnt);
    EXPECT_EQ(f.w.Cell(8, 5), ocLaserSet2_3);
    // No random draw was asked for: the fake host has none scripted.
}

} // namespace
