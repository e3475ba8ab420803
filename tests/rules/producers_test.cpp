// The producers: what each spawns and how often, the spawn beside it, the copies into the
// neighbouring rooms from the room's edges and corners, the moving producer, stars, the growing
// pig producers and the crumbling walls.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <tuple>
#include <vector>

#include "rules/producers.h"
#include "scan_fixture.h"

namespace {

// The cells of the rooms around the current one that differ from `before`, as
// (room dx, room dy, x, y, code).
using Copy = std::tuple<int, int, int, int, int>;
std::set<Copy> CopiesMade(const World& before, const World& after)
{
    std::set<Copy> copies;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            int rx = after.RoomX + dx, ry = after.RoomY + dy;
            for (int x = 0; x < MapRoomWidth; ++x)
                for (int y = 0; y < MapRoomHeight; ++y)
                    if (after.Map[rx][ry][x][y] != before.Map[rx][ry][x][y])
                        copies.insert({dx, dy, x, y, after.Map[rx][ry][x][y]});
        }
    return copies;
}

// Draws of random(n) that must not act, where only 1 acts: the first, the one after 1 and the last.
std::vector<int> MissingDraws(int n) { return {0, 2, n - 1}; }

TEST(SpawnNear, TheFirstEmptyNeighbourDrawn)
{
    ScanFixture f;
    f.Room(OpenRoom({{4, "0000001"}, {5, "000009"}}));
    f.w.Cell(5, 6) = ocBomb;
    // Up-right is a wall, down a bomb, then left is free.
    f.Draws({{8, 1}, {8, 4}, {8, 6}});
    SpawnNear(f.w, f.host, 5, 5, ocAnt);
    EXPECT_EQ(f.w.Cell(4, 5), ocAnt);
    EXPECT_EQ(f.host.draws, (std::vector<DrawnCell>{{4, 5, ocAnt}}));
    EXPECT_TRUE(f.host.ScriptDone());
}

TEST(SpawnNear, TheFirstRowAndColumnCountButNothingBeyondTheRoom)
{
    ScanFixture f;
    f.w.Cell(0, 0) = ocAntP;
    // Up, up-left and left lie outside the room; down-right is (1, 1).
    f.Draws({{8, 0}, {8, 7}, {8, 6}, {8, 3}});
    SpawnNear(f.w, f.host, 0, 0, ocAnt);
    EXPECT_EQ(f.w.Cell(1, 1), ocAnt);
    EXPECT_TRUE(f.host.ScriptDone());
    f.Draws({{8, 1}});
    SpawnNear(f.w, f.host, 1, 1, ocAnt);
    EXPECT_EQ(f.w.Cell(2, 0), ocAnt) << "row 0 takes a spawn";
}

TEST(SpawnNear, GivesUpAfterSixtyFourDraws)
{
    ScanFixture f;
    f.Room(OpenRoom({{4, "00001110"}, {5, "00001910"}, {6, "00001110"}}));
    for (int i = 0; i < 64; ++i) f.host.Script(8, i % 8);
    SpawnNear(f.w, f.host, 5, 5, ocAnt);
    EXPECT_TRUE(f.host.ScriptDone());
    EXPECT_TRUE(f.host.draws.empty());
    // A 65th draw would fail the test: the fake host has no more in its script.
}

struct PassCase {
    int x, y;
    std::set<Copy> copies;
};

// Columns 1 and 19 and rows 1 and 11 are the room's edges; a corner is copied into three rooms.
const PassCase PassCases[] = {
    {1, 1, {{-1, -1, 19, 11, ocAnt}, {0, -1, 1, 11, ocAnt}, {-1, 0, 19, 1, ocAnt}}},
    {19, 1, {{1, -1, 1, 11, ocAnt}, {0, -1, 19, 11, ocAnt}, {1, 0, 1, 1, ocAnt}}},
    {19, 11, {{1, 1, 1, 1, ocAnt}, {1, 0, 1, 11, ocAnt}, {0, 1, 19, 1, ocAnt}}},
    {1, 11, {{-1, 1, 19, 1, ocAnt}, {0, 1, 1, 1, ocAnt}, {-1, 0, 19, 11, ocAnt}}},
    {7, 1, {{0, -1, 7, 11, ocAnt}}},
    {19, 6, {{1, 0, 1, 6, ocAnt}}},
    {7, 11, {{0, 1, 7, 1, ocAnt}}},
    {1, 6, {{-1, 0, 19, 6, ocAnt}}},
    {0, 6, {}},
    {7, 0, {}},
    {0, 0, {}},
    {10, 6, {}},
    {18, 10, {}},
};

TEST(PassToNeighbourRooms, FromTheEdgesAndCornersIntoTheFacingCells)
{
    for (const PassCase& c : PassCases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        ScanFixture f;
        World before = f.w;
        bool notPlaced = PassToNeighbourRooms(f.w, c.x, c.y, ocAnt);
        EXPECT_EQ(CopiesMade(before, f.w), c.copies);
        EXPECT_EQ(notPlaced, c.copies.empty());
        EXPECT_EQ(f.Room(), RoomText(before, 2, 2)) << "the object itself stays";
        EXPECT_TRUE(f.host.draws.empty()) << "copies are not drawn";
    }
}

// From the bottom-right corner: down-right, then right, then below; only onto floor; the result
// speaks of the last copy made.
TEST(PassToNeighbourRooms, OnlyOntoFloorAndTheLastCopyTells)
{
    struct Case {
        bool downRightFree, rightFree, belowFree;
        bool notPlaced;
    } cases[] = {
        {true, true, true, false}, {false, false, true, false}, {true, true, false, true}, {false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.downRightFree << c.rightFree << c.belowFree);
        ScanFixture f;
        f.Neighbour(1, 1, 1, 1) = c.downRightFree ? ocFloor : ocKey;
        f.Neighbour(1, 0, 1, 11) = c.rightFree ? ocFloor : ocBrickSolid;
        f.Neighbour(0, 1, 19, 1) = c.belowFree ? ocFloor : ocFrog;
        EXPECT_EQ(PassToNeighbourRooms(f.w, 19, 11, ocCow), c.notPlaced);
        EXPECT_EQ(f.Neighbour(1, 1, 1, 1), c.downRightFree ? ocCow : ocKey);
        EXPECT_EQ(f.Neighbour(1, 0, 1, 11), c.rightFree ? ocCow : ocBrickSolid);
        EXPECT_EQ(f.Neighbour(0, 1, 19, 1), c.belowFree ? ocCow : ocFrog);
    }
}

TEST(PassToNeighbourRooms, NotIntoRoomsBeyondTheGrid)
{
    ScanFixture f;
    SetRoom(f.w, 0, 0);
    World before = f.w;
    EXPECT_TRUE(PassToNeighbourRooms(f.w, 1, 1, ocAnt));
    EXPECT_EQ(std::memcmp(before.Map, f.w.Map, sizeof f.w.Map), 0);
    EXPECT_FALSE(PassToNeighbourRooms(f.w, 19, 11, ocAnt));
    EXPECT_EQ(f.w.Map[1][1][1][1], ocAnt);
}

struct ProducerCase {
    int16_t code;
    int chance;
    int16_t spawns;
    bool passes;
};
const ProducerCase ProducerCases[] = {
    {ocAntP, 4, ocAnt, true},   {ocDevilP, 5, ocDevil, true}, {ocCowP, 5, ocCow, true},
    {ocFrogP, 6, ocFrog, false}, {ocHorseP, 5, ocHorse, true}, {ocPigP5, 14, ocPig, true},
    {ocStar, 4, ocStar, true},
};

// Each producer in column 19: its chance, its spawn beside it and, where it passes, the copy into
// the room to the right.
TEST(Producers, EachSpawnsItsCreatureOnItsChance)
{
    for (const ProducerCase& c : ProducerCases) {
        SCOPED_TRACE(c.code);
        ScanFixture f;
        f.w.Cell(19, 6) = c.code;
        World before = f.w;
        for (int miss : MissingDraws(c.chance)) {
            f.Draws({{c.chance, miss}});
            f.Scan();
            EXPECT_EQ(f.Room(), RoomText(before, 2, 2)) << "the draw " << miss << " does nothing";
            EXPECT_TRUE(CopiesMade(before, f.w).empty()) << miss;
            EXPECT_TRUE(f.host.ScriptDone()) << "no more draws after " << miss;
        }
        f.Draws({{c.chance, 1}, {8, 6}});
        f.Scan(32);
        EXPECT_EQ(f.w.Cell(18, 6), c.spawns);
        EXPECT_EQ(f.w.Cell(19, 6), c.code);
        std::set<Copy> copies;
        if (c.passes) copies.insert({1, 0, 1, 6, c.spawns});
        EXPECT_EQ(CopiesMade(before, f.w), copies);
        EXPECT_TRUE(f.host.ScriptDone());
    }
}

TEST(Producers, AStarInTheMiddleOfTheRoomPassesNothingOn)
{
    ScanFixture f;
    f.w.Cell(10, 6) = ocStar;
    World before = f.w;
    f.Draws({{4, 1}, {8, 0}});
    f.Scan();
    EXPECT_EQ(f.w.Cell(10, 5), ocStar);
    EXPECT_TRUE(CopiesMade(before, f.w).empty());
}

TEST(Producers, TheMovingProducerSpawnsEachOfItsKinds)
{
    for (int v = 0; v < 5; ++v) {
        SCOPED_TRACE(v);
        ScanFixture f;
        f.w.Cell(19, 6) = ocRandomP;
        World before = f.w;
        // No step (random(3) = 0), then the spawn: random(5) = 1, its kind v, the cell below.
        f.Draws({{3, 0}, {5, 1}, {5, v}, {8, 4}});
        f.Scan();
        EXPECT_EQ(f.w.Cell(19, 7), ocAnt + v);
        EXPECT_EQ(CopiesMade(before, f.w), (std::set<Copy>{{1, 0, 1, 6, ocAnt + v}}));
        EXPECT_TRUE(f.host.ScriptDone());
    }
}

TEST(Producers, TheMovingProducerSpawnsOnlyOnItsChance)
{
    for (int miss : MissingDraws(5)) {
        SCOPED_TRACE(miss);
        ScanFixture f;
        f.w.Cell(19, 6) = ocRandomP;
        World before = f.w;
        // No step (random(3) = 0), then a spawn draw that misses.
        f.Draws({{3, 0}, {5, miss}});
        f.Scan();
        EXPECT_EQ(f.Room(), RoomText(before, 2, 2));
        EXPECT_TRUE(CopiesMade(before, f.w).empty());
        EXPECT_TRUE(f.host.ScriptDone()) << "no kind is drawn";
    }
}

TEST(Producers, TheMovingProducerSpawnsAroundTheCellItLeft)
{
    ScanFixture f;
    f.w.Cell(5, 6) = ocRandomP;
    // A step to the right, then a chigger (2 + 3) to the left of where it stood.
    f.Draws({{3, 1}, {8, 2}, {5, 1}, {5, 3}, {8, 6}});
    f.Scan();
    EXPECT_EQ(f.w.Cell(5, 6), ocFloor);
    EXPECT_EQ(f.w.Cell(6, 6), ocRandomP);
    EXPECT_EQ(f.w.Cell(4, 6), ocChigger);
    EXPECT_TRUE(f.host.ScriptDone()) << "it did not act again from (6, 6)";
}

// Each stage grows into the next on random(8) = 1 alone, and only the grown-up producer spawns.
TEST(Growth, EachBabyPigProducerGrowsOnlyOnItsChance)
{
    for (int16_t code = ocPigP1; code <= ocPigP4; ++code) {
        SCOPED_TRACE(code);
        ScanFixture f;
        f.w.Cell(5, 6) = code;
        for (int miss : MissingDraws(8)) {
            f.Draws({{8, miss}});
            f.Scan();
            EXPECT_EQ(f.w.Cell(5, 6), code) << "the draw " << miss << " leaves it";
            EXPECT_TRUE(f.host.ScriptDone()) << "it draws nothing more after " << miss;
        }
        EXPECT_TRUE(f.host.draws.empty());
        f.Draws({{8, 1}});
        f.Scan(32);
        EXPECT_EQ(f.w.Cell(5, 6), code + 1);
        EXPECT_EQ(f.host.draws, (std::vector<DrawnCell>{{5, 6, static_cast<int16_t>(code + 1)}}));
        EXPECT_TRUE(f.host.ScriptDone()) << "growing is all it does in that scan";
    }
}

TEST(Growth, ABabyPigProducerNeedsFourSuccessesToSpawn)
{
    ScanFixture f;
    f.w.Cell(5, 6) = ocPigP1;
    int16_t expected[] = {ocPigP2, ocPigP2, ocPigP3, ocPigP4, ocPigP5};
    int draws[] = {1, 0, 1, 1, 1};
    for (int i = 0; i < 5; ++i) {
        f.Draws({{8, draws[i]}});
        f.Scan(16 * (i + 1));
        EXPECT_EQ(f.w.Cell(5, 6), expected[i]) << "scan " << i;
    }
    // Grown up, it spawns pigs.
    f.Draws({{14, 1}, {8, 2}});
    f.Scan(96);
    EXPECT_EQ(f.w.Cell(6, 6), ocPig);
}

// A dart flies down into the pig producer before the scan reaches it: the dart stays.
TEST(Growth, NotOverWhatArrivedInTheCellEarlierInTheScan)
{
    ScanFixture f;
    f.w.Cell(5, 5) = ocFire5;
    f.w.Cell(5, 6) = ocPigP2;
    f.Draws({{8, 1}});
    f.Scan();
    EXPECT_EQ(f.w.Cell(5, 6), ocFire5);
    EXPECT_EQ(f.w.Cell(5, 5), ocFloor);
}

TEST(Erosion, OpenLinesCrumbleFromTheirEndsAndHeldOnesStand)
{
    ScanFixture f;
    f.Room(OpenRoom({
        {1, "0FFFFFF0000000000000"},
        {3, "01FFFF10000F00000000"},
        {5, "000000000001F1000000"},
        {7, "00000000000000000F00"},
        {8, "00000000000000000F00"},
        {9, "00000000000000000000"},
        {11, "FF000000000000000000"},
    }));
    f.Scan();
    EXPECT_EQ(f.Room(), OpenRoom({
        {1, "00FFFF00000000000000"},
        {3, "01FFFF10000000000000"},
        {5, "000000000001F1000000"},
    })) << "one cell from each open end; a lone wall and a pair go at once";
    f.Scan(32);
    EXPECT_EQ(f.Room()[1], "000FF000000000000000");
    f.Scan(48);
    EXPECT_EQ(f.Room()[1], "00000000000000000000");
}

// A laser fires into a lone shootable wall before the scan reaches the wall: the beam stays.
TEST(Erosion, NotOverWhatArrivedInTheCellEarlierInTheScan)
{
    ScanFixture f;
    f.Row(5, 4, "hF");
    f.Scan(64);
    EXPECT_EQ(f.w.Cell(5, 5), ocLaserSet1_3);
}

} // namespace
