// Damage to the players and bomb blasts: the shield, death, the ring, chains and the centre.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <deque>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "play_checks.h"
#include "play_fixture.h"
#include "rules/damage.h"
#include "rules/tile_classes.h"

namespace {

struct DamageCase {
    int32_t shield, amount, lifeBefore;
    bool deadBefore;
    uint8_t withSound;
    int32_t lifeAfter;
    bool deadAfter;
    bool cellCleared;
    std::vector<int> effects;  // player 1's
};

// The rows trace these rules. With shield 5, hits of 150 and 199 are blocked and 200 gets through:
// 90 - 200 = -110. Life 10 minus 10 is 0 and still alive, while 0 minus 10 dies. A player already
// dead keeps losing life, hears effect 5 instead of 6, and keeps his cell. Turning the sound off
// silences only effect 5; effect 6 still plays.
const DamageCase DamageCases[] = {
    {0, 150, 90, false, 1, -60, true, true, {6}},
    {0, 150, 90, false, 0, -60, true, true, {6}},
    {5, 150, 90, false, 1, 90, false, false, {5}},
    {5, 199, 10, false, 1, 10, false, false, {5}},
    {5, 199, 10, false, 0, 10, false, false, {}},
    {5, 200, 90, false, 1, -110, true, true, {6}},
    {5, 250, 90, false, 1, -160, true, true, {6}},
    {0, 10, 10, false, 1, 0, false, false, {5}},
    {0, 10, 0, false, 1, -10, true, true, {6}},
    {0, 10, 90, false, 0, 80, false, false, {}},
    {0, 250, -160, true, 1, -410, true, false, {5}},
    {0, 250, -160, true, 0, -410, true, false, {}},
    {5, 150, -160, true, 1, -160, true, false, {5}},
};

TEST(DamagePlayer, ShieldLifeDeathAndSoundForEitherPlayer)
{
    for (const DamageCase& c : DamageCases)
        for (int code : {25, 26, 0}) {
            SCOPED_TRACE(testing::Message() << "shield " << c.shield << ", amount " << c.amount << ", life "
                                            << c.lifeBefore << (c.deadBefore ? " dead" : "") << ", sound "
                                            << int(c.withSound) << ", code " << code);
            PlayFixture f;
            int n = code == ocPlayer1 ? 1 : 2;
            TPlayer& p = f.Place(n, 7, 4);
            f.Place(3 - n, 12, 8);
            p.ShieldTime = c.shield;
            p.Life = c.lifeBefore;
            p.Dead = c.deadBefore;
            // These fields are set to non-default values so that the reset on death shows in the
            // checks below.
            p.Direction = dirE;
            p.BombLive = 1;
            p.MenuOpen = 1;

            DamagePlayer(f.w, f.host, c.amount, code, c.withSound);

            EXPECT_EQ(p.Life, c.lifeAfter);
            EXPECT_EQ(p.Dead, c.deadAfter);
            EXPECT_EQ(f.w.Cell(7, 4), c.cellCleared ? ocFloor : (n == 1 ? ocPlayer1 : ocPlayer2));
            std::vector<int> effects = c.effects;
            for (int& e : effects) e += n == 2 ? 20 : 0;
            EXPECT_EQ(f.host.effects, effects);
            // The reset follows any life below zero, and that includes the already-dead rows.
            bool reset = c.lifeAfter < 0;
            EXPECT_EQ(p.Direction, reset ? dirNone : dirE);
            EXPECT_EQ(p.BombLive, reset ? 0 : 1);
            EXPECT_EQ(p.MenuOpen, reset ? 0 : 1);
            if (reset) {
                EXPECT_EQ(p.ShieldTime, 0);
            }
            EXPECT_EQ(f.w.PlayerOf(3 - n).Life, 90) << "the other player is not hurt";
        }
}

// Taking 250 from INT_MIN + 100 would overflow, so life must stop at INT_MIN.
TEST(DamagePlayer, LifeDoesNotWrapOnEndlessHits)
{
    PlayFixture f;
    TPlayer& p = f.Place(1, 7, 4);
    p.Life = INT_MIN + 100;
    p.Dead = 1;
    DamagePlayer(f.w, f.host, 250, ocPlayer1, 0);
    EXPECT_EQ(p.Life, INT_MIN);
    EXPECT_EQ(p.Dead, 1);
}

// An error on the way (here the die effect fails) is shown in the host's exception box, and
// DamagePlayer returns to its caller with what it had changed: a blast goes on with its ring.
TEST(DamagePlayer, AnErrorInsideIsShownAndDamageReturns)
{
    PlayFixture f;
    TPlayer& p = f.Place(1, 7, 4);
    f.w.Cell(5, 4) = ocBomb;   // two cells to his left: he stands in its ring
    f.w.Cell(5, 6) = ocAnt;    // in the ring too, blasted after him
    // Only effect 6, the death effect, throws.
    f.host.OnEffect = [](int n) {
        if (n == 6) throw std::runtime_error("the die effect failed");
    };
    EXPECT_NO_THROW(DamagePlayer(f.w, f.host, 150, ocPlayer1, 1));
    EXPECT_EQ(f.host.exceptions, std::vector<std::string>{"the die effect failed"});
    // 90 - 150 = -60, and the cell was cleared before effect 6 ran, but Dead, which comes after
    // it, is not set.
    EXPECT_EQ(p.Life, -60);
    EXPECT_EQ(f.w.Cell(7, 4), ocFloor) << "his tile left the map before the error";
    EXPECT_EQ(p.Dead, 0) << "what came after the error was not done";

    f.host.exceptions.clear();
    p.Life = 90;
    f.w.Cell(7, 4) = ocPlayer1;
    // With the life and cell restored, the bomb two cells to his left hits him again. Dead is
    // still 0, so effect 6 plays and throws again.
    EXPECT_NO_THROW(ExplodeBomb(f.w, f.host, 5, 4, 1));
    EXPECT_EQ(f.host.exceptions, std::vector<std::string>{"the die effect failed"});
    EXPECT_EQ(f.w.Cell(7, 4), ocFloor);
    EXPECT_EQ(f.w.Cell(5, 6), ocFloor) << "the blast went on after the error";
}

// A room full of ants with a bomb at (x, y), exploded silently; returns the blasted cells.
std::set<std::pair<int, int>> Blasted(int x, int y)
{
    PlayFixture f;
    for (int cx = 0; cx < MapRoomWidth; ++cx)
        for (int cy = 0; cy < MapRoomHeight; ++cy) f.w.Cell(cx, cy) = ocAnt;
    f.w.Cell(x, y) = ocBomb;
    ExplodeBomb(f.w, f.host, x, y, 0);
    std::set<std::pair<int, int>> cells;
    for (int cx = 0; cx < MapRoomWidth; ++cx)
        for (int cy = 0; cy < MapRoomHeight; ++cy)
            if (f.w.Cell(cx, cy) == ocFloor && (cx != x || cy != y)) cells.insert({cx, cy});
    EXPECT_TRUE(f.host.effects.empty());
    return cells;
}

TEST(ExplodeBomb, TheRingInTheMiddleIsTwentyCells)
{
    std::set<std::pair<int, int>> expected;
    // This is a 5x5 square without its centre and four corners: 25 - 1 - 4 = 20 cells, centred on
    // (10, 6), so dx runs from 8 to 12 and dy from 4 to 8.
    const char* ring[5] = {".###.", "#####", "##.##", "#####", ".###."};
    for (int dy = 0; dy < 5; ++dy)
        for (int dx = 0; dx < 5; ++dx)
            if (ring[dy][dx] == '#') expected.insert({8 + dx, 4 + dy});
    EXPECT_EQ(Blasted(10, 6), expected);
    EXPECT_EQ(expected.size(), 20u);
}

TEST(ExplodeBomb, TheRingIsClippedAtTheRoomsEdges)
{
    struct Case {
        int x, y;
        size_t count;
        int minX, maxX, minY, maxY;
    } cases[] = {
        {1, 6, 12, 1, 3, 4, 8},     // column 0 is never blasted
        {19, 6, 12, 17, 19, 4, 8},  // column 19 is
        {10, 1, 12, 8, 12, 1, 3},   // row 0 is never blasted
        {10, 11, 12, 8, 12, 9, 11}, // row 11 is
        {0, 6, 8, 1, 2, 4, 8},
        {1, 1, 7, 1, 3, 1, 3},
        {19, 11, 7, 17, 19, 9, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        auto cells = Blasted(c.x, c.y);
        EXPECT_EQ(cells.size(), c.count);
        for (auto [x, y] : cells) {
            EXPECT_TRUE(x >= c.minX && x <= c.maxX && y >= c.minY && y <= c.maxY) << x << "," << y;
            // The ring's cells are at most 3 steps away; the left-out corners are 4.
            EXPECT_LE(std::abs(x - c.x) + std::abs(y - c.y), 3) << "outside the ring: " << x << "," << y;
        }
    }
}

TEST(ExplodeBomb, WhatABlastDestroysAndWhatItLeaves)
{
    for (int code = -2; code <= 99; ++code) {
        // Bombs would chain and player tiles would bring in damage, so this test leaves those
        // codes out.
        if (code == ocBomb || code == ocPlayer1 || code == ocPlayer2) continue;
        SCOPED_TRACE(code);
        PlayFixture f;
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) f.w.Cell(10 + dx, 6 + dy) = static_cast<int16_t>(code);
        f.w.Cell(10, 6) = ocBomb;
        World before = f.w;
        ExplodeBomb(f.w, f.host, 10, 6, 1);
        bool blastable = TileCode::IsBlastable(code);
        int destroyed = 0;
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if ((dx || dy) && f.w.Cell(10 + dx, 6 + dy) != code) ++destroyed;
        EXPECT_EQ(destroyed, blastable && code != ocFloor ? 20 : 0);
        EXPECT_EQ(f.w.Cell(10, 6), ocFloor);
        EXPECT_EQ(f.host.effects, std::vector<int>{11});
        ExpectPaintedAsChanged(before, f.w, f.host);
    }
}

TEST(ExplodeBomb, ChainsGoOffSilentlyAndReachOnlyTheirRings)
{
    PlayFixture f;
    f.Row(6, 8, "0{17}0{17}0{2}");  // bombs at 9 and 11, an ant at 13 in the second ring only
    f.Row(8, 11, "{17}");           // a corner cell of the first ring, out of the second: stays
    f.Row(8, 13, "{17}");           // in the second bomb's ring: goes off
    World before = f.w;

    ExplodeBomb(f.w, f.host, 9, 6, 1);

    // Only one effect 11 plays even though several bombs go off, because the bombs that follow in
    // the chain are silent.
    EXPECT_EQ(f.host.effects, std::vector<int>{11});
    EXPECT_EQ(f.w.Cell(11, 6), ocFloor);
    EXPECT_EQ(f.w.Cell(13, 6), ocFloor);
    EXPECT_EQ(f.w.Cell(13, 8), ocFloor);
    ExpectPaintedAsChanged(before, f.w, f.host);
}

TEST(ExplodeBomb, ALongChainEnds)
{
    PlayFixture f;
    // Every cell from row 1 and column 1 on holds a bomb. The chain must clear them all, play one
    // effect, and still come to an end.
    for (int x = 1; x < MapRoomWidth; ++x)
        for (int y = 1; y < MapRoomHeight; ++y) f.w.Cell(x, y) = ocBomb;
    ExplodeBomb(f.w, f.host, 1, 1, 1);
    for (int x = 1; x < MapRoomWidth; ++x)
        for (int y = 1; y < MapRoomHeight; ++y) EXPECT_EQ(f.w.Cell(x, y), ocFloor) << x << "," << y;
    EXPECT_EQ(f.host.effects, std::vector<int>{11});
}

TEST(ExplodeBomb, PlayersInTheRingAreHitAndStrayTilesHitTheirPlayer)
{
    PlayFixture f;
    TPlayer& p1 = f.Place(1, 11, 6);
    TPlayer& p2 = f.Place(2, 3, 3);
    // Player 2 stands at (3, 3), far outside the ring, but this tile of his is inside it. Hitting
    // the tile kills him and clears his real cell.
    f.w.Cell(9, 7) = ocPlayer2;  // a stray tile of player 2 in the ring
    ExplodeBomb(f.w, f.host, 10, 6, 0);
    EXPECT_TRUE(p1.Dead);
    EXPECT_TRUE(p2.Dead);
    EXPECT_EQ(f.w.Cell(11, 6), ocFloor);
    EXPECT_EQ(f.w.Cell(9, 7), ocFloor);
    EXPECT_EQ(f.w.Cell(3, 3), ocFloor);
    // The explosion is silent, yet both death effects, 6 and 26, still play.
    EXPECT_EQ(f.host.effects, (std::vector<int>{6, 26}));
}

struct CentreCase {
    const char* what;
    // LiveBomb registers a live bomb of the given owner at (5, 5), with the code that lies under
    // it.
    bool bombUnderOwner;  // player 1 placed the bomb under himself at (5, 5)
    bool ownerFinished;   // player 1 finished at (5, 5); player 2's bomb was steered onto that cell
    int32_t life;
    bool ownerDies;
    int16_t centreAfter;
};

const CentreCase CentreCases[] = {
    {"a bomb under its owner", true, false, 90, true, ocFloor},
    {"a finished player's empty cell", false, true, 90, false, ocFloor},
    {"a player strong enough to live through it", true, false, 1000, false, ocPlayer1},
};

TEST(ExplodeBomb, TheCentre)
{
    for (const CentreCase& c : CentreCases) {
        SCOPED_TRACE(c.what);
        PlayFixture f;
        TPlayer& p1 = f.Place(1, 5, 5);
        TPlayer& p2 = f.Place(2, 15, 9);
        p1.Life = c.life;
        TPlayer& owner = f.LiveBomb(c.ownerFinished ? 2 : 1, 5, 5, c.ownerFinished ? ocFloor : ocPlayer1);
        owner.Status = "BOMB";
        if (c.ownerFinished) {
            p1.Finished = 1;
            // This stale UnderBomb does not bring his tile back. The centre ends up as the floor
            // that was under player 2's bomb.
            p1.UnderBomb = ocPlayer1;  // left from a bomb of his own long ago
        }

        ExplodeBomb(f.w, f.host, 5, 5, 1);

        EXPECT_EQ(p1.Dead, c.ownerDies);
        EXPECT_EQ(f.w.Cell(5, 5), c.centreAfter);
        EXPECT_EQ(owner.BombLive, 0);
        EXPECT_EQ(owner.Status, "");
        EXPECT_FALSE(p2.Dead);
        std::vector<int> effects{11};
        if (c.ownerDies) effects.push_back(6);
        // Only a player who outlives the blast hears the lose-life effect 5.
        if (c.life > 250) effects.push_back(5);
        EXPECT_EQ(f.host.effects, effects);
    }
}

TEST(ExplodeBomb, ABombUnderItsOwnerSetOffByAChainKillsHim)
{
    PlayFixture f;
    f.Place(1, 7, 6);
    // His own live bomb lies under him at (7, 6), two cells from the bomb at (5, 6), so the chain
    // sets it off.
    TPlayer& p = f.LiveBomb(1, 7, 6, ocPlayer1);
    f.w.Cell(5, 6) = ocBomb;

    ExplodeBomb(f.w, f.host, 5, 6, 1);

    EXPECT_TRUE(p.Dead);
    EXPECT_EQ(f.w.Cell(7, 6), ocFloor);
    // The chained bomb adds no effect 11, but his death still plays 6.
    EXPECT_EQ(f.host.effects, (std::vector<int>{11, 6}));
}

TEST(ExplodeBomb, TheOwnerIsToldByHisStoredBombCell)
{
    PlayFixture f;
    f.Place(1, 2, 2);
    f.Place(2, 17, 2);
    // BombLive is not set here: matching the stored cell is enough to clear the status. Player 2's
    // bomb at (12, 9) is 8 columns away and keeps its state.
    f.w.Player1.BombX = 4;  // an earlier bomb of player 1's exploded here
    f.w.Player1.BombY = 9;
    f.w.Player1.Status = "LIFE";
    f.w.Player2.BombLive = 1;
    f.w.Player2.BombX = 12;
    f.w.Player2.BombY = 9;
    f.w.Player2.Status = "BOMB";

    ExplodeBomb(f.w, f.host, 4, 9, 1);

    EXPECT_EQ(f.w.Player1.Status, "");
    EXPECT_EQ(f.w.Player2.BombLive, 1);
    EXPECT_EQ(f.w.Player2.Status, "BOMB");
}

// Random rooms with many bombs: the chain takes exactly the bombs linked ring to ring from the
// first, everything else in their rings that a blast destroys, and nothing more.
TEST(ExplodeBomb, RandomChainsMatchTheirRings)
{
    // Three of the ten entries are bombs and two are floor, so chains both form and break often.
    const int16_t kinds[] = {ocBomb, ocBomb, ocBomb, ocFloor, ocFloor, ocBrickSolid, ocAnt, ocHeart, ocPigP5, ocDeathField};
    FakeHost dice;
    // A fixed seed gives the same 200 rooms on every run.
    dice.Seed(2024);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        PlayFixture f;
        for (int x = 0; x < MapRoomWidth; ++x)
            for (int y = 0; y < MapRoomHeight; ++y) f.w.Cell(x, y) = kinds[dice.Random(10)];
        // Random(10) indexes a 10-element array, so Random(n) gives 0 to n-1, and the start lies
        // in columns 1 to 19 and rows 1 to 11.
        int sx = 1 + dice.Random(MapRoomWidth - 1);
        int sy = 1 + dice.Random(MapRoomHeight - 1);
        f.w.Cell(sx, sy) = ocBomb;
        World before = f.w;

        // The bombs that go off, found ring by ring.
        std::set<std::pair<int, int>> exploded{{sx, sy}};
        std::deque<std::pair<int, int>> todo{{sx, sy}};
        std::set<std::pair<int, int>> ringed;
        // This is a breadth-first search over the ring shape: no centre, no corners, nothing in
        // row 0 or column 0 or past the far edges. The exploded set stops a bomb from being queued
        // twice.
        while (!todo.empty()) {
            auto [x, y] = todo.front();
            todo.pop_front();
            for (int dx = -2; dx <= 2; ++dx)
                for (int dy = -2; dy <= 2; ++dy) {
                    int bx = x + dx, by = y + dy;
                    bool corner = std::abs(dx) == 2 && std::abs(dy) == 2;
                    if ((!dx && !dy) || corner || bx < 1 || by < 1 || bx >= MapRoomWidth || by >= MapRoomHeight) continue;
                    ringed.insert({bx, by});
                    if (before.Cell(bx, by) == ocBomb && exploded.insert({bx, by}).second) todo.push_back({bx, by});
                }
        }

        ExplodeBomb(f.w, f.host, sx, sy, 1);

        for (int x = 0; x < MapRoomWidth; ++x)
            for (int y = 0; y < MapRoomHeight; ++y) {
                int16_t was = before.Cell(x, y);
                // Each bomb reached ends as floor, like every blastable cell in any ring.
                // Everything else keeps the code it had before.
                bool gone = exploded.count({x, y}) || (ringed.count({x, y}) && TileCode::IsBlastable(was));
                EXPECT_EQ(f.w.Cell(x, y), gone ? int16_t{ocFloor} : was) << x << "," << y;
            }
        EXPECT_EQ(f.host.effects, std::vector<int>{11});
        ExpectPaintedAsChanged(before, f.w, f.host);
    }
}

} // namespace
