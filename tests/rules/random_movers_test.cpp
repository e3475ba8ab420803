// The random movers: the frog's and the moving producer's step, out of the room's interior into
// the neighbouring rooms, across enemy walls, and onto a player.
#include <gtest/gtest.h>

#include <vector>

#include "rules/random_movers.h"
#include "scan_fixture.h"

namespace {

TEST(RandomStep, OnlyOnItsChanceAndWhereAnEnemyMayEnter)
{
    struct Case {
        const char* what;
        int chance, d;  // the draws: random(3), then random(8) when that was 1
        int16_t target; // what the cell right of the frog holds
        int frogX;      // where the frog is afterwards
    } cases[] = {
        {"no step", 0, -1, ocFloor, 5},
        {"no step either", 2, -1, ocFloor, 5},
        {"onto floor", 1, 2, ocFloor, 6},
        {"not onto a wall", 1, 2, ocBrickSolid, 5},
        {"not onto an item", 1, 2, ocKey, 5},
        {"not onto another creature", 1, 2, ocAnt, 5},
        {"not onto a bomb", 1, 2, ocBomb, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScanFixture f;
        f.Row(6, 5, "6");
        f.w.Cell(6, 6) = c.target;
        f.host.Script(3, c.chance);
        if (c.d >= 0) f.host.Script(8, c.d);
        f.Scan();
        EXPECT_EQ(f.w.Cell(c.frogX, 6), ocFrog);
        if (c.frogX != 5) {
            EXPECT_EQ(f.w.Cell(5, 6), ocFloor);
        } else {
            EXPECT_EQ(f.w.Cell(6, 6), c.target);
        }
        EXPECT_TRUE(f.host.ScriptDone());
    }
}

TEST(RandomStep, TheEightDirections)
{
    const int steps[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    for (int d = 0; d < 8; ++d) {
        SCOPED_TRACE(d);
        ScanFixture f;
        f.w.Cell(5, 6) = ocFrog;
        f.Draws({{3, 1}, {8, d}});
        f.Scan();
        EXPECT_EQ(f.w.Cell(5 + steps[d][0], 6 + steps[d][1]), ocFrog);
        EXPECT_EQ(f.w.Cell(5, 6), ocFloor);
        EXPECT_TRUE(f.host.ScriptDone()) << "a frog that moved on in the scan does not step again";
    }
}

// A step out of the interior (columns 1-19, rows 1-11) copies the mover into the neighbouring
// rooms: it leaves when the last copy was placed, and stays otherwise.
TEST(RandomStep, OutOfTheInteriorIntoTheNeighbouringRoom)
{
    struct Case {
        const char* what;
        int x, y, d;
        int dx, dy, cx, cy;  // the copy's room and cell
        bool free;
    } cases[] = {
        {"right from column 19", 19, 6, 2, 1, 0, 1, 6, true},
        {"right from column 19, the cell there taken", 19, 6, 2, 1, 0, 1, 6, false},
        {"left from column 1", 1, 6, 6, -1, 0, 19, 6, true},
        {"up from row 1", 7, 1, 0, 0, -1, 7, 11, true},
        {"down from row 11", 7, 11, 4, 0, 1, 7, 1, true},
        {"down from row 11, the cell there taken", 7, 11, 4, 0, 1, 7, 1, false},
        {"up-left from row 1", 7, 1, 7, 0, -1, 7, 11, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScanFixture f;
        f.w.Cell(c.x, c.y) = ocFrog;
        if (!c.free) f.Neighbour(c.dx, c.dy, c.cx, c.cy) = ocMoney;
        f.Draws({{3, 1}, {8, c.d}});
        f.Scan();
        EXPECT_EQ(f.w.Cell(c.x, c.y), c.free ? ocFloor : ocFrog);
        EXPECT_EQ(f.Neighbour(c.dx, c.dy, c.cx, c.cy), c.free ? ocFrog : ocMoney);
    }
}

// From the bottom-right corner the frog goes into three rooms; it stays when the last copy, into
// the room below, finds its cell taken, and so lives on in two rooms at once.
TEST(RandomStep, FromACornerTheLastCopyDecides)
{
    ScanFixture f;
    f.w.Cell(19, 11) = ocFrog;
    f.Neighbour(0, 1, 19, 1) = ocBrickSolid;
    f.Draws({{3, 1}, {8, 3}});
    f.Scan();
    EXPECT_EQ(f.w.Cell(19, 11), ocFrog);
    EXPECT_EQ(f.Neighbour(1, 1, 1, 1), ocFrog);
    EXPECT_EQ(f.Neighbour(1, 0, 1, 11), ocFrog);
}

TEST(RandomStep, AcrossEnemyWalls)
{
    struct Case {
        const char* what;
        std::string row;  // row 6 from column 0; the frog, last, steps left
        int frogX;
    } cases[] = {
        {"one wall", "000E6", 2},
        {"three walls", "0EEE6", 0},
        {"to column 0", "0EEEEE6", 0},
        {"walls, then a wall", "01EEE6", 5},
        {"walls, then a creature", "02EE6", 4},
        {"walls to the room's edge", "EEEEE6", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScanFixture f;
        f.Row(6, 0, c.row);
        const int from = static_cast<int>(c.row.size()) - 1;
        f.Draws({{3, 1}, {8, 6}});
        f.Scan();
        EXPECT_EQ(f.w.Cell(c.frogX, 6), ocFrog);
        if (c.frogX != from) {
            EXPECT_EQ(f.w.Cell(from, 6), ocFloor);
        }
        for (int x = 0; x < from; ++x)
            if (c.row[x] == 'E') {
                EXPECT_EQ(f.w.Cell(x, 6), ocBrickEnemyTrans);
            }
    }
}

TEST(CrossEnemyBricks, OntoAPlayerBeyondTheWalls)
{
    ScanFixture f;
    f.Row(6, 2, "IEE6");
    int tx = 4, ty = 6;
    CrossEnemyBricks(f.w, dirW, 5, 6, tx, ty);
    EXPECT_EQ(tx, 2);
    EXPECT_EQ(ty, 6);
}

// A mover that steps onto a player bites him for 50 and is gone. The bite has no lose-life sound;
// a bite that kills plays the die effect all the same.
TEST(RandomStep, ABiteOfFifty)
{
    struct Case {
        int16_t mover;
        int n;
        int32_t life;
        std::vector<int> effects;
    } cases[] = {
        {ocFrog, 1, 90, {}}, {ocRandomP, 1, 90, {}}, {ocFrog, 2, 90, {}}, {ocFrog, 1, 40, {6}}, {ocFrog, 2, 40, {26}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mover << ", player " << c.n << ", life " << c.life);
        ScanFixture f;
        TPlayer& p = f.Place(c.n, 6, 7);
        p.Life = c.life;
        f.w.Cell(5, 6) = c.mover;
        f.Draws({{3, 1}, {8, 3}});
        if (c.mover == ocRandomP) f.Draws({{5, 0}});
        f.Scan();
        EXPECT_EQ(p.Life, c.life - 50);
        EXPECT_EQ(f.w.Cell(5, 6), ocFloor);
        bool dead = c.life - 50 < 0;
        EXPECT_EQ(f.w.Cell(6, 7), dead ? ocFloor : (c.n == 1 ? ocPlayer1 : ocPlayer2));
        EXPECT_EQ(f.host.effects, c.effects);
    }
}

} // namespace
