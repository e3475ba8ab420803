// The chasers: the target list, the nearest target, the step across enemy walls, the bite, and
// the bomb a player puts down while a chaser is on its way.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "rules/chasers.h"
#include "rules/player_input.h"
#include "scan_fixture.h"

namespace {

// One row of the ChaseStep table. Each pair in rows is written over the start of that row of an
// open room, and searches is the pump count the test expects. In these cases it is one more than
// the number of enemy walls crossed: 1 with none, 2 with one, 4 with three.
struct ChaseCase {
    const char* what;
    std::vector<std::pair<int, std::string>> rows;  // laid over an open room
    int x, y;    // the chaser
    int tx, ty;  // its target
    int nx, ny;  // where it steps
    int searches;
};

// E: enemy wall (21), 1: wall, I: player 1's tile, 2: the ant.
const ChaseCase ChaseCases[] = {
    {"to the target beside it", {{5, "000002I"}}, 5, 5, 6, 5, 6, 5, 1},
    {"to the target diagonally beside it", {{5, "000002"}, {6, "000000I"}}, 5, 5, 6, 6, 6, 6, 1},
    {"straight towards a far target", {{5, "000002000I"}}, 5, 5, 9, 5, 6, 5, 1},
    {"diagonally towards a far one", {{5, "000002"}, {10, "0000000000I"}}, 5, 5, 10, 10, 6, 6, 1},
    {"of two equally near cells the first in row order", {{5, "000002"}, {6, "0000001"}, {7, "0000000I"}},
     5, 5, 7, 7, 6, 5, 1},
    {"across one enemy wall", {{4, "0000001"}, {5, "000002E0I"}, {6, "0000001"}}, 5, 5, 8, 5, 7, 5, 2},
    {"across three enemy walls in one step", {{4, "0000001111"}, {5, "000002EEE0I"}, {6, "0000001111"}},
     5, 5, 10, 5, 9, 5, 4},
    {"enemy walls with a wall behind them: no move", {{4, "0000000111"}, {5, "000002E100I"}, {6, "0000000111"}},
     5, 5, 10, 5, 5, 5, 2},
    {"nothing closer: no move", {{4, "00001110"}, {5, "00001210I"}, {6, "00001110"}}, 5, 5, 8, 5, 5, 5, 1},
    {"its own cell as the target: no move", {{5, "000002"}}, 5, 5, 5, 5, 5, 5, 1},
    {"never out of the room", {{0, "2"}}, 0, 0, -3, -3, 0, 0, 1},
};

TEST(ChaseStep, StepsTowardsTheTargetAcrossEnemyWalls)
{
    for (const ChaseCase& c : ChaseCases) {
        SCOPED_TRACE(c.what);
        ScanFixture f;
        std::vector<std::string> room = OpenRoom();
        // The text overwrites from column 0, so a character's index in the string is its x. In
        // "000002I" the ant sits at index 5 and player 1's tile at index 6, which gives x = 5 and
        // tx = 6.
        for (const auto& [y, text] : c.rows) room[y].replace(0, text.size(), text);
        f.Room(room);
        // Starting the outputs at -1 means a ChaseStep that never writes them fails the checks
        // instead of passing by chance.
        int nx = -1, ny = -1;
        // The target comes before the chaser's own cell, and the two outputs come last.
        ChaseStep(f.w, f.host, c.tx, c.ty, c.x, c.y, nx, ny);
        EXPECT_EQ(nx, c.nx);
        EXPECT_EQ(ny, c.ny);
        EXPECT_EQ(f.host.pumps, c.searches) << "the message loop runs after each search";
        // ChaseStep only decides the step; moving and painting the chaser are left to its caller.
        EXPECT_TRUE(f.host.draws.empty());
    }
}

// This uses the three-enemy-wall room from the table, which runs four searches when nothing stops
// it. Stopping the game at pump 1 ends the search at two pumps, and the outputs fall back to the
// chaser's own cell (5, 5).
TEST(ChaseStep, AGameStoppedDuringTheSearchLeavesTheChaserWhereItIs)
{
    ScanFixture f;
    f.Room(OpenRoom({{4, "0000001111"}, {5, "000002EEE0I"}, {6, "0000001111"}}));
    f.host.AtPump(1, [&] { f.w.Stopped = true; });
    int nx = -1, ny = -1;
    ChaseStep(f.w, f.host, 10, 5, 5, 5, nx, ny);
    EXPECT_EQ(nx, 5);
    EXPECT_EQ(ny, 5);
    EXPECT_EQ(f.host.pumps, 2) << "no search after the game stopped";
}

// From (5, 5), an empty list leaves the chaser's own cell as the target. (3, 5) and (7, 5) are
// both two away, so the later one, (7, 5), wins. The four cells at distance 4 give the last, (1,
// 5).
TEST(NearestTarget, TheNearestAndOfEquallyNearOnesTheLater)
{
    struct Case {
        std::vector<TTarget> targets;
        int tx, ty;
    } cases[] = {
        {{}, 5, 5},
        {{{4, 5}, {9, 5}}, 4, 5},
        {{{9, 5}, {4, 5}}, 4, 5},
        {{{3, 5}, {7, 5}}, 7, 5},
        {{{5, 1}, {9, 5}, {5, 9}, {1, 5}}, 1, 5},
        {{{6, 6}, {4, 4}, {8, 5}}, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targets.size());
        ScanFixture f;
        // The entries are written directly and TargetCount is set by hand, just as the caller of
        // CollectTargets stores its return value.
        for (size_t i = 0; i < c.targets.size(); ++i) f.w.Targets[i] = c.targets[i];
        f.w.TargetCount = static_cast<int32_t>(c.targets.size());
        int tx = -1, ty = -1;
        NearestTarget(f.w, 5, 5, tx, ty);
        EXPECT_EQ(tx, c.tx);
        EXPECT_EQ(ty, c.ty);
    }
}

// Copies the first TargetCount entries into pairs so gtest can compare and print whole lists.
std::vector<std::pair<int, int>> Targets(const World& w)
{
    std::vector<std::pair<int, int>> t;
    for (int i = 0; i < w.TargetCount; ++i) t.emplace_back(w.Targets[i].x, w.Targets[i].y);
    return t;
}

// The expected lists hold the room's tiles in row order first, then player 1's cell, then player
// 2's. A dead player, or player 2 in a one-player game, adds no entry, but his tiles still count.
TEST(CollectTargets, EveryTileInTheRoomThenTheLivingPlayers)
{
    struct Case {
        const char* what;
        int numPlayers;
        bool p1Dead, p2Dead;
        std::vector<std::pair<int, int>> targets;
    } cases[] = {
        // Tiles: a stray 25 at (3, 2), player 1's at (6, 4), a stray 26 at (10, 7), player 2's at (12, 9).
        {"two living players, each on his tile", 2, false, false, {{3, 2}, {6, 4}, {10, 7}, {12, 9}, {6, 4}, {12, 9}}},
        {"player 1 dead", 2, true, false, {{3, 2}, {6, 4}, {10, 7}, {12, 9}, {12, 9}}},
        {"both dead: only the tiles", 2, true, true, {{3, 2}, {6, 4}, {10, 7}, {12, 9}}},
        {"a game of one: player 2 is no target", 1, false, false, {{3, 2}, {6, 4}, {10, 7}, {12, 9}, {6, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScanFixture f;
        // Row takes the row first, then the starting column, so this puts the stray tile at (3,
        // 2).
        f.Row(2, 3, "I");
        f.Row(7, 10, "J");
        f.Place(1, 6, 4);
        f.Place(2, 12, 9);
        f.w.NumPlayers = c.numPlayers;
        f.w.Player1.Dead = c.p1Dead;
        f.w.Player2.Dead = c.p2Dead;
        // CollectTargets fills w.Targets and returns how many it wrote; storing that count is the
        // caller's job.
        f.w.TargetCount = CollectTargets(f.w, f.host);
        EXPECT_EQ(Targets(f.w), c.targets);
        EXPECT_EQ(f.host.pumps, MapRoomHeight) << "once at the start of each row";
    }
}

// There is one pump at the start of each row. Stopping at pump 5 means rows 0 to 4 were scanned:
// player 1's tile at (6, 4) is found, while the stray tile at (3, 8) and the player entry are not.
TEST(CollectTargets, StopsWhenTheGameStops)
{
    ScanFixture f;
    f.Row(8, 3, "I");
    f.Place(1, 6, 4);
    f.host.AtPump(5, [&] { f.w.Stopped = true; });
    EXPECT_EQ(CollectTargets(f.w, f.host), 1) << "the tile in row 4, nothing after the stop";
    EXPECT_EQ(f.host.pumps, 6);
}

// Each chaser starts at (5, 5), next to the player at (6, 5), and takes its bite from his 90 life.
// The horse's 90 leaves him at 0, and 0 is not death.
TEST(Chasers, EachBitesThePlayerItReachesAndIsGone)
{
    struct Case {
        int16_t code;
        int32_t bite;
    } cases[] = {{ocAnt, 10}, {ocDevil, 20}, {ocCow, 30}, {ocChigger, 40}, {ocHorse, 90}, {ocPig, 50}};
    for (const Case& c : cases)
        for (int n = 1; n <= 2; ++n) {
            SCOPED_TRACE(testing::Message() << "code " << c.code << ", player " << n);
            ScanFixture f;
            TPlayer& p = f.Place(n, 6, 5);
            f.w.Cell(5, 5) = c.code;
            f.Scan();
            EXPECT_EQ(p.Life, 90 - c.bite);
            EXPECT_EQ(p.Dead, 0);
            EXPECT_EQ(f.w.Cell(5, 5), ocFloor);
            EXPECT_EQ(f.w.Cell(6, 5), n == 1 ? ocPlayer1 : ocPlayer2) << "he keeps his cell";
            EXPECT_EQ(f.host.effects, std::vector<int>{n == 1 ? 5 : 25}) << "his lose-life effect";
        }
}

// A horse bite of 90 against 50 life leaves -40. Below zero he dies, his cell is cleared, and
// effect 6 plays instead of effect 5.
TEST(Chasers, ABiteThatKillsClearsThePlayersCell)
{
    ScanFixture f;
    TPlayer& p = f.Place(1, 6, 6);
    p.Life = 50;
    f.w.Cell(5, 5) = ocHorse;
    f.Scan();
    EXPECT_EQ(p.Dead, 1);
    EXPECT_EQ(f.w.Cell(5, 5), ocFloor);
    EXPECT_EQ(f.w.Cell(6, 6), ocFloor);
    EXPECT_EQ(f.host.effects, std::vector<int>{6});
}

// The ant at (6, 2) is 7 cells from each player, so the later entry, player 2 at (13, 2), wins and
// the ant steps right. The ant at (2, 9) heads for player 1 at (6, 9).
TEST(Chasers, OneStepAScanTowardsTheNearestPlayer)
{
    ScanFixture f;
    f.Room(WalledRoom({{2, "1000002"}, {9, "10200000000000000001"}}));
    f.Place(1, 6, 9);
    f.Place(2, 13, 2);
    f.Scan();
    // The ant at (6, 2) goes for player 2 (as near as player 1, and later in the list); the one
    // at (2, 9) moved right into a cell the scan reached later, and did not act again there.
    EXPECT_EQ(f.w.Cell(7, 2), ocAnt);
    EXPECT_EQ(f.w.Cell(3, 9), ocAnt);
    EXPECT_EQ(f.w.Cell(6, 2), ocFloor);
    EXPECT_EQ(f.w.Cell(2, 9), ocFloor);
    // A further scan moves each ant exactly one more cell.
    f.Scan(32);
    EXPECT_EQ(f.w.Cell(8, 2), ocAnt);
    EXPECT_EQ(f.w.Cell(4, 9), ocAnt);
}

TEST(Chasers, WithoutTargetsTheyStand)
{
    ScanFixture f;
    // There are no player tiles and no players, so no targets, and the room must come out
    // unchanged.
    f.Room(WalledRoom({{5, "1000002000000008"}}));
    World before = f.w;
    f.Scan();
    EXPECT_EQ(f.Room(), RoomText(before, 2, 2));
    EXPECT_TRUE(f.host.draws.empty());
}

// A player who puts a bomb down under himself while the ant next to him runs its search: the ant
// stays where it is, and the bomb with the player under it stays too.
TEST(Chasers, ABombPutDownDuringTheSearchTurnsTheChaserBack)
{
    // The ant at (5, 5) is next to player 1 at (6, 5), with the bomb item selected in his open
    // menu. The hook presses fire while the ant's search is running.
    ScanFixture f;
    TPlayer& p = f.Place(1, 6, 5);
    f.w.Cell(5, 5) = ocAnt;
    p.Bombs = 1;
    p.MenuOpen = 1;
    p.MenuItem = 1;  // the bomb
    f.host.AtPump(PumpBefore(5, 5) + 1, [&] { FirePress(f.w, f.host, p); });
    f.Scan();
    EXPECT_EQ(f.w.Cell(5, 5), ocAnt);
    EXPECT_EQ(f.w.Cell(6, 5), ocBomb);
    EXPECT_EQ(p.BombLive, 1);
    EXPECT_EQ(p.Life, 90);
    EXPECT_TRUE(f.host.effects.empty());
}

} // namespace
