// The players' bullets: when one starts, its flight over the floor, what stops it, the hit table,
// the horse producer's scatter, the heart and a game that stops in the middle of a step.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "play_checks.h"
#include "play_fixture.h"
#include "rules/bullet_hit.h"
#include "rules/bullets.h"
#include "rules/damage.h"
#include "rules/game_tick.h"
#include "rules/player_input.h"
#include "rules/tile_classes.h"

namespace {

// Player n's version of effect e.
int EffectOf(int n, int e) { return n == 2 ? e + 20 : e; }

// Player n on (x, y), holding fire and direction d.
TPlayer& Aiming(PlayFixture& f, int n, int x, int y, int d)
{
    // Direction and fire are set after Place, so the player stays where Place put him.
    TPlayer& p = f.Place(n, x, y);
    p.Direction = d;
    p.Firing = 1;
    return p;
}

// Gives player p a bullet flying in direction d that has made `steps` steps to (x, y), its tile
// in the cell.
void Flying(PlayFixture& f, TPlayer& p, int x, int y, int d, int steps)
{
    // The flight state is set by hand so a test can start mid-flight. The cell gets the tile
    // BulletTile gives for this player and direction, like a bullet that flew there.
    p.BulletLive = 1;
    p.BulletDirection = d;
    p.BulletX = x;
    p.BulletY = y;
    p.BulletSteps = steps;
    f.w.Cell(x, y) = BulletTile(f.w, p, d);
}

TEST(BulletTile, EachDirectionHasItsTileForEachPlayer)
{
    PlayFixture f;
    // There is one row per player and one column per direction 0 to 8; direction 0 has tile 0 for
    // both players.
    const int16_t tiles[2][9] = {
        {0, 29, 28, 30, 27, 81, 82, 83, 84},
        {0, 85, 86, 87, 88, 89, 90, 91, 92},
    };
    for (int n = 1; n <= 2; ++n)
        for (int d = -1; d <= 9; ++d) {
            SCOPED_TRACE(testing::Message() << "player " << n << ", direction " << d);
            // Directions outside 0..8, here -1 and 9, give the floor code.
            int16_t expected = d >= 0 && d <= 8 ? tiles[n - 1][d] : int16_t{ocFloor};
            EXPECT_EQ(BulletTile(f.w, f.w.PlayerOf(n), d), expected);
        }
}

struct StartCase {
    const char* what;
    int direction;
    uint8_t firing, bulletLive, bombLive;
    bool starts;
};

// Each case after the first two removes one condition. Only those two have fire, a direction, no
// bullet and no bomb.
const StartCase StartCases[] = {
    {"fire and a direction", dirE, 1, 0, 0, true},
    {"fire and a diagonal", dirNW, 1, 0, 0, true},
    {"fire without a direction", dirNone, 1, 0, 0, false},
    {"a direction without fire", dirE, 0, 0, 0, false},
    {"a bomb placed", dirE, 1, 0, 1, false},
    {"a bullet already flying", dirE, 1, 1, 0, false},
};

TEST(BulletStep, StartsOnlyWithFireADirectionAndNoBulletOrBomb)
{
    for (const StartCase& c : StartCases)
        for (int n = 1; n <= 2; ++n) {
            SCOPED_TRACE(testing::Message() << c.what << ", player " << n);
            PlayFixture f;
            // 3 - n is the partner's number; he is placed far from the shooter so both players are
            // on the map.
            f.Place(3 - n, 15, 9);
            TPlayer& p = f.Place(n, 5, 5);
            p.Direction = c.direction;
            p.Firing = c.firing;
            p.BombLive = c.bombLive;
            // The bullet already flying goes down from (10, 2).
            if (c.bulletLive) Flying(f, p, 10, 2, dirS, 3);
            // The copy lets ExpectPaintedAsChanged compare every changed cell with the draws made.
            World before = f.w;

            BulletStep(f.w, f.host, p);

            if (c.starts) {
                // A started bullet sits one step from the shooter with BulletSteps 1. It plays
                // effect 0 (20 for player 2) and is drawn on its new cell only.
                DirectionStep s = StepOf(c.direction);
                int tile = BulletTile(f.w, p, c.direction);
                EXPECT_EQ(f.host.effects, std::vector<int>{EffectOf(n, 0)});
                EXPECT_EQ(p.BulletLive, 1);
                EXPECT_EQ(p.BulletDirection, c.direction);
                EXPECT_EQ(p.BulletSteps, 1);
                EXPECT_EQ(p.BulletX, 5 + s.dx);
                EXPECT_EQ(p.BulletY, 5 + s.dy);
                EXPECT_EQ(f.host.draws, (std::vector<DrawnCell>{{5 + s.dx, 5 + s.dy, static_cast<int16_t>(tile)}}));
                EXPECT_EQ(f.w.Cell(5, 5), n == 1 ? ocPlayer1 : ocPlayer2) << "nothing is drawn on his own cell";
            } else {
                EXPECT_TRUE(f.host.effects.empty());
                EXPECT_EQ(p.BulletLive, c.bulletLive);
                if (c.bulletLive) {
                    EXPECT_EQ(p.BulletDirection, dirS);
                    EXPECT_EQ(p.BulletY, 3) << "the flying bullet goes on";
                } else {
                    EXPECT_TRUE(f.host.draws.empty());
                }
            }
            // The pump count is 1 when nothing flies and 2 when a bullet starts or moves.
            EXPECT_EQ(f.host.pumps, c.starts || c.bulletLive ? 2 : 1);
            ExpectPaintedAsChanged(before, f.w, f.host);
        }
}

// The shooter fires to the right, then lets go of fire and walks off by his keys, down, down to the
// left and left, and stops, while the game ticks (players every fourth tick, bullets every tick):
// the bullet flies on to the right along its row with its own tile until the room's edge stops it.
TEST(BulletStep, KeepsItsDirectionWhileTheShooterTurnsAndMoves)
{
    constexpr int KUp = 38, KDown = 40, KLeft = 37, KRight = 39, KFire = 17;
    struct Key {
        bool down;
        int key;
    };
    PlayFixture f;
    TPlayer& p = f.Place(1, 2, 5);
    p.UpKey = KUp;
    p.DownKey = KDown;
    p.LeftKey = KLeft;
    p.RightKey = KRight;
    p.FireKey = KFire;
    // press sends each key in list order to PlayerKeyDown or PlayerKeyUp for player 1.
    auto press = [&](const std::vector<Key>& keys) {
        for (const Key& k : keys) k.down ? PlayerKeyDown(f.w, f.host, k.key, p) : PlayerKeyUp(f.w, f.host, k.key, p);
    };
    press({{true, KRight}, {true, KFire}});
    ASSERT_EQ(f.w.Tick, 1) << "the bullet starts on a tick between two player steps";
    // Between the bullet's start and its first move he turns down and lets go of fire.
    f.host.AtPump(f.host.pumps + 2, [&] { press({{false, KFire}, {false, KRight}, {true, KDown}}); });
    // Where he stands after the player steps of ticks 4, 8 and 12, and the keys he turns by then.
    struct Walk {
        int64_t tick;
        int x, y;
        std::vector<Key> turn;
    };
    const Walk walks[] = {
        {4, 2, 6, {{true, KLeft}}},
        {8, 1, 7, {{false, KDown}}},
        {12, 0, 7, {{false, KLeft}}},
    };
    // next moves through walks in order. A row is checked when the tick read before GameTick
    // equals its tick.
    const Walk* next = walks;
    // Each GameTick moves the bullet one column right, from column 3 to the room's last column.
    // The tile stays ocP1Bullet3 whichever way the shooter faces or walks.
    for (int x = 3; x < MapRoomWidth; ++x) {
        const int64_t tick = f.w.Tick;
        SCOPED_TRACE(testing::Message() << "tick " << tick);
        GameTick(f.w, f.host);
        ASSERT_EQ(p.BulletLive, 1);
        EXPECT_EQ(p.BulletDirection, dirE);
        EXPECT_EQ(p.BulletX, x);
        EXPECT_EQ(p.BulletY, 5);
        EXPECT_EQ(f.w.Cell(x, 5), ocP1Bullet3);
        if (next != std::end(walks) && next->tick == tick) {
            EXPECT_EQ(p.X, next->x);
            EXPECT_EQ(p.Y, next->y);
            EXPECT_EQ(f.w.Cell(next->x, next->y), ocPlayer1);
            press(next->turn);
            ++next;
        }
    }
    EXPECT_EQ(next, std::end(walks)) << "he walked all the way";
    // One more tick past the last column ends the flight.
    GameTick(f.w, f.host);
    EXPECT_EQ(p.BulletLive, 0) << "the room's edge stops it";
    EXPECT_EQ(f.RowText(5), "00000000000000000000") << "nothing is left of him or the bullet in its row";
    EXPECT_EQ(p.X, 0);
    EXPECT_EQ(p.Y, 7);
    // Fire was released before the bullet stopped, so no second bullet started.
    EXPECT_EQ(f.host.effects, std::vector<int>{0}) << "one shot";
}

struct FlightCase {
    const char* what;
    int x, y, direction;
    std::vector<std::pair<int, std::string>> rows;  // (row, text from column 0)
    std::vector<std::pair<int, int>> path;           // the cells the bullet flies through
};

// Each case gives the rows written before firing and every cell the bullet enters. One step after
// the last path cell stops it, so paths end at column 19, row 0, the corner (0, 11), or just
// before an obstacle.
const FlightCase FlightCases[] = {
    {"over the floor into a wall", 2, 5, dirE, {{5, "00I00001000000000000"}}, {{3, 5}, {4, 5}, {5, 5}, {6, 5}}},
    {"to the room's right edge", 15, 5, dirE, {}, {{16, 5}, {17, 5}, {18, 5}, {19, 5}}},
    {"to the room's top edge", 4, 3, dirN, {}, {{4, 2}, {4, 1}, {4, 0}}},
    {"down to the left over the corner", 2, 9, dirSW, {}, {{1, 10}, {0, 11}}},
    {"into an item, untouched", 9, 2, dirS, {{6, "000000000B0000000000"}}, {{9, 3}, {9, 4}, {9, 5}}},
    {"into the other bullet", 9, 6, dirW, {{6, "0000{91}000000000000000"}}, {{8, 6}, {7, 6}, {6, 6}, {5, 6}}},
};

TEST(BulletStep, FliesCellByCellAndLeavesNothingBehind)
{
    for (const FlightCase& c : FlightCases)
        for (int n = 1; n <= 2; ++n) {
            SCOPED_TRACE(testing::Message() << c.what << ", player " << n);
            PlayFixture f;
            for (const auto& [y, text] : c.rows) f.Row(y, 0, text);
            f.Place(3 - n, 19, 0);
            TPlayer& p = Aiming(f, n, c.x, c.y, c.direction);
            // Ants in the rooms around: a bullet that went beyond the edge would shoot them.
            for (int rx = 1; rx <= 3; ++rx)
                for (int ry = 1; ry <= 3; ++ry)
                    if (rx != 2 || ry != 2)
                        for (int x = 0; x < MapRoomWidth; ++x)
                            for (int y = 0; y < MapRoomHeight; ++y) f.w.Map[rx][ry][x][y] = ocAnt;
            World before = f.w;
            int16_t tile = BulletTile(f.w, p, c.direction);

            std::vector<DrawnCell> expected;
            // After the first step, each step draws floor over the previous cell and then the tile
            // on the new one, so the expected list grows by two entries.
            for (size_t i = 0; i < c.path.size(); ++i) {
                SCOPED_TRACE(i);
                auto [x, y] = c.path[i];
                if (i > 0) expected.push_back({c.path[i - 1].first, c.path[i - 1].second, ocFloor});
                expected.push_back({x, y, tile});
                BulletStep(f.w, f.host, p);
                // Fire is released after the start so the stopping step cannot start a new bullet.
                if (i == 0) p.Firing = 0;
                EXPECT_EQ(p.BulletLive, 1);
                EXPECT_EQ(f.w.Cell(x, y), tile);
                EXPECT_EQ(f.host.draws, expected);
            }
            BulletStep(f.w, f.host, p);
            expected.push_back({c.path.back().first, c.path.back().second, ocFloor});
            EXPECT_EQ(p.BulletLive, 0);
            EXPECT_EQ(f.host.draws, expected);
            // The stopping step counts too: for the four-cell wall path, BulletSteps ends at 5.
            EXPECT_EQ(p.BulletSteps, static_cast<int>(c.path.size()) + 1);
            EXPECT_EQ(f.host.effects, std::vector<int>{EffectOf(n, 0)});
            // The shooter's room (2, 2) must match its earlier text: floor, wall, item and the
            // other bullet are left as they were.
            for (int y = 0; y < MapRoomHeight; ++y) EXPECT_EQ(f.RowText(y), RoomText(before, 2, 2)[y]) << "row " << y;
            // Every other room, including the ones filled with ants, must be unchanged, which
            // shows the bullet never crossed the room's edge.
            for (int rx = 0; rx < MapRoomCols; ++rx)
                for (int ry = 0; ry < MapRoomRows; ++ry)
                    if (rx != 2 || ry != 2) {
                        EXPECT_EQ(RoomText(f.w, rx, ry), RoomText(before, rx, ry));
                    }

            // A stopped bullet is not stepped again.
            f.ClearLogs();
            // With logs cleared and fire released, the step must draw nothing.
            BulletStep(f.w, f.host, p);
            EXPECT_TRUE(f.host.draws.empty());
        }
}

TEST(BulletStep, AnObstacleNextToTheShooterIsHitAtOnce)
{
    PlayFixture f;
    f.Row(5, 5, "I2");
    TPlayer& p = Aiming(f, 1, 5, 5, dirE);

    // The obstacle is right next to the shooter, so the starting step hits it at once. No bullet
    // tile is drawn, the hit cell is drawn as floor, and the shooter earns 10.
    BulletStep(f.w, f.host, p);

    EXPECT_EQ(p.BulletLive, 0);
    EXPECT_EQ(p.Points, 10);
    EXPECT_EQ(f.host.draws, (std::vector<DrawnCell>{{6, 5, ocFloor}}));
    EXPECT_EQ(f.RowText(5), "00000I00000000000000");
    EXPECT_EQ(f.host.effects, std::vector<int>{0});
    EXPECT_TRUE(f.host.ScriptDone());
}

TEST(BulletStep, ADartOrBeamOverTheBulletIsWipedOneTimeInThree)
{
    // Each case puts a dart or beam code on the bullet's cell and scripts one draw from range 3.
    // The cell is wiped to floor only when the draw is 0.
    struct Case {
        int16_t over;
        int draw;
        bool wiped;
    } cases[] = {
        {ocFire3, 0, true}, {ocFire3, 1, false}, {ocFire3, 2, false}, {ocLaserSet1_3, 0, true}, {ocLaserSet2_3, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.over << ", draw " << c.draw);
        PlayFixture f;
        TPlayer& p = f.Place(1, 2, 5);
        Flying(f, p, 6, 5, dirE, 4);
        f.w.Cell(6, 5) = c.over;
        f.host.Script(3, c.draw);
        World before = f.w;

        BulletStep(f.w, f.host, p);

        EXPECT_EQ(f.w.Cell(6, 5), c.wiped ? int16_t{ocFloor} : c.over);
        // The bullet moves on to the next cell either way.
        EXPECT_EQ(f.w.Cell(7, 5), ocP1Bullet3);
        EXPECT_EQ(p.BulletX, 7);
        EXPECT_TRUE(f.host.ScriptDone());
        ExpectPaintedAsChanged(before, f.w, f.host);
    }
}

struct HitCase {
    int16_t code;
    int16_t becomes;
    int32_t points;
    std::vector<int> effects;  // player 1's, after the shot's 0
};

// Each row gives the code shot, what it becomes and the points earned. Enemies drop one stage per
// hit (chigger to cow to devil to ant to floor), and the producers drop the same way.
const HitCase HitCases[] = {
    {ocAnt, ocFloor, 10, {}},
    {ocDevil, ocAnt, 20, {}},
    {ocCow, ocDevil, 30, {}},
    {ocChigger, ocCow, 40, {}},
    {ocFrog, ocFloor, 25, {}},
    {ocHorse, ocFloor, 25, {}},
    {ocAntP, ocFloor, 50, {}},
    {ocDevilP, ocAntP, 70, {}},
    {ocCowP, ocDevilP, 90, {}},
    {ocFrogP, ocFloor, 75, {}},
    {ocRandomP, ocFloor, 100, {}},
    {ocHorseP, ocFloor, 150, {}},  // its scatter is scripted to skip every cell
    {ocHeart, ocChigger, 0, {8}},
    {ocBomb, ocFloor, 0, {11}},
    {ocBrickShootable, ocFloor, 0, {}},
    {ocStar, ocDevil, 5, {}},
    {ocPigP1, ocFloor, 3, {}},
    {ocPigP2, ocFloor, 3, {}},
    {ocPigP3, ocFloor, 5, {}},
    {ocPigP4, ocFloor, 7, {}},
    // Shootable without a rule: the fire-dart producer takes the bullet.
    {ocFireP, ocFireP, 0, {}},
    // Not shootable: the bullet stops and nothing changes.
    {ocPig, ocPig, 0, {}},
    {ocPigP5, ocPigP5, 0, {}},
    {ocBrickSolid, ocBrickSolid, 0, {}},
    {ocBrickEnemyTrans, ocBrickEnemyTrans, 0, {}},
    {ocStart, ocStart, 0, {}},
    {ocHealth, ocHealth, 0, {}},
    {ocDoor, ocDoor, 0, {}},
    {ocDeathField, ocDeathField, 0, {}},
    {ocSlideRight, ocSlideRight, 0, {}},
    {ocLaserSet1_5, ocLaserSet1_5, 0, {}},
    {ocLaserSet2P3, ocLaserSet2P3, 0, {}},
    {ocFire5, ocFire5, 0, {}},
    {ocClamped, ocClamped, 0, {}},
    {-3, -3, 0, {}},
};

TEST(BulletHit, WhatEachCodeBecomesAndEarns)
{
    for (const HitCase& c : HitCases)
        for (int n = 1; n <= 2; ++n) {
            SCOPED_TRACE(testing::Message() << "code " << c.code << ", player " << n);
            // The target three cells ahead, the shooter out of a bomb's ring, an ant in it.
            PlayFixture f;
            // The partner stands at (1, 1), away from the line of fire.
            f.Place(3 - n, 1, 1);
            TPlayer& p = Aiming(f, n, 2, 5, dirE);
            p.Points = 1000;
            // The target is three cells ahead at (5, 5): the start puts the bullet on 3, then it
            // moves to 4 and hits 5. The ant at (7, 5) is reached only by a bomb's blast.
            f.w.Cell(5, 5) = c.code;
            f.w.Cell(7, 5) = ocAnt;
            if (c.code == ocHorseP)
                for (int i = 0; i < 9; ++i) f.host.Script(2, 1);
            World before = f.w;

            BulletStep(f.w, f.host, p);
            p.Firing = 0;
            // At most three more steps cover the remaining move and the hit, and stop early once
            // the bullet is gone.
            for (int i = 0; i < 3 && p.BulletLive; ++i) BulletStep(f.w, f.host, p);

            EXPECT_EQ(f.w.Cell(5, 5), c.becomes);
            EXPECT_EQ(p.Points, 1000 + c.points);
            EXPECT_EQ(p.BulletLive, 0);
            std::vector<int> effects = {EffectOf(n, 0)};
            // The explosion's sound is the same for both players.
            for (int e : c.effects) effects.push_back(e == 11 ? e : EffectOf(n, e));
            EXPECT_EQ(f.host.effects, effects);
            EXPECT_EQ(f.w.Cell(7, 5), c.code == ocBomb ? ocFloor : ocAnt) << "the blast reaches the ring";
            EXPECT_TRUE(f.host.ScriptDone());
            ExpectPaintedAsChanged(before, f.w, f.host);
        }
}

TEST(BulletHit, ADevilShotTwiceIsGoneForThirtyPoints)
{
    PlayFixture f;
    f.Row(5, 5, "I003");
    TPlayer& p = Aiming(f, 1, 5, 5, dirE);
    // Fire stays held: each bullet starts on the step after the last one stopped.
    std::vector<int32_t> points;
    std::vector<std::string> rows;
    for (int i = 0; i < 6; ++i) {
        BulletsTick(f.w, f.host);
        points.push_back(p.Points);
        rows.push_back(f.RowText(5).substr(5, 5));
    }
    // The first hit earns 20 and the devil becomes an ant. The second hit on the ant earns 10
    // more, 30 in all.
    EXPECT_EQ(points, (std::vector<int32_t>{0, 0, 20, 20, 20, 30}));
    EXPECT_EQ(rows, (std::vector<std::string>{"IN030", "I0N30", "I0020", "IN020", "I0N20", "I0000"}));
    // Two shots play one effect each.
    EXPECT_EQ(f.host.effects, (std::vector<int>{0, 0}));
    BulletsTick(f.w, f.host);
    // Fire is still held, so the next tick starts a third bullet.
    EXPECT_EQ(f.RowText(5).substr(5, 5), "IN000");
}

struct ScatterCase {
    const char* what;
    int x, y;
    std::vector<std::pair<int, std::string>> rows;  // (row, text from column 0), before the hit
    std::vector<std::pair<int, int>> draws;         // (range, value), in the order they are made
    std::vector<std::pair<int, std::string>> after;
};

// Draws are (range, value) pairs in the order the scatter makes them. A range-2 draw of 1 skips a
// cell, and kept cells take no range-7 draw. The corner cases check that the scatter stays inside
// the room.
const ScatterCase ScatterCases[] = {
    {"every draw of the list, row by row",
     10, 5,
     {{4, "00000000000000000000"}, {5, "0000000002>200000000"}, {6, "00000000046000000000"}},
     {{2, 0}, {7, 0}, {2, 0}, {7, 1}, {2, 0}, {7, 2},
      {2, 0}, {7, 3}, {2, 0}, {7, 4}, {2, 0}, {7, 5},
      {2, 0}, {7, 6}, {2, 1}, {2, 0}, {7, 0}},
     {{4, "0000000009:;00000000"}, {5, "000000000<>=00000000"}, {6, "00000000056900000000"}}},
    {"odd draws skip, walls and items are kept",
     10, 5,
     {{4, "0000000001B000000000"}, {5, "0000000003>?00000000"}, {6, "000000000VAI00000000"}},
     {{2, 0}, {2, 0}, {2, 1}, {2, 0}, {7, 4}, {2, 1}, {2, 0}, {2, 0}, {2, 0}, {2, 0}},
     {{4, "0000000001B000000000"}, {5, "000000000>0?00000000"}, {6, "000000000VAI00000000"}}},
    {"the top left corner: column 0 and row 0 stay",
     1, 1,
     {{0, "22200000000000000000"}, {1, "2>100000000000000000"}, {2, "22B00000000000000000"}},
     {{2, 0}, {7, 4}, {2, 0}, {2, 0}, {7, 6}, {2, 0}},
     {{0, "22200000000000000000"}, {1, "2>100000000000000000"}, {2, "25B00000000000000000"}}},
    {"the bottom right corner: column 19 and row 11 can change",
     19, 11,
     {{10, "00000000000000000000"}, {11, "000000000000000000{80}>"}},
     {{2, 0}, {7, 0}, {2, 0}, {7, 1}, {2, 0}, {2, 0}, {7, 2}},
     {{10, "0000000000000000009:"}, {11, "000000000000000000{80};"}}},
};

TEST(BulletHit, AShotHorseProducerScattersAroundItself)
{
    for (const ScatterCase& c : ScatterCases) {
        SCOPED_TRACE(c.what);
        PlayFixture f;
        for (const auto& [y, text] : c.rows) f.Row(y, 0, text);
        for (auto [n, value] : c.draws) f.host.Script(n, value);
        TPlayer& p = f.Place(1, 15, 9);
        f.Place(2, 16, 9);
        World before = f.w;

        // BulletHit is called directly on the producer's cell, with no flight, so no shot effect
        // is played.
        BulletHit(f.w, f.host, c.x, c.y, p);

        EXPECT_EQ(p.Points, 150);
        for (const auto& [y, text] : c.after) EXPECT_EQ(f.RowText(y), text) << "row " << y;
        // ScriptDone fails if any scripted draw was left unused.
        EXPECT_TRUE(f.host.ScriptDone()) << "fewer draws made than scripted";
        EXPECT_TRUE(f.host.effects.empty());
        ExpectPaintedAsChanged(before, f.w, f.host);
    }
}

struct HeartCase {
    const char* what;
    int players;
    bool dead1, finished1, dead2, finished2;
    int shooter;
    int revived;  // 0: nobody, the heart becomes a chigger
};

// Only with two players is anyone revived: the dead, unfinished player with the lower number, who
// may be the shooter himself. In every other case the heart becomes a chigger.
const HeartCase HeartCases[] = {
    {"one player", 1, false, false, true, false, 1, 0},
    {"two, nobody dead", 2, false, false, false, false, 2, 0},
    {"two, player 2 dead", 2, false, false, true, false, 1, 2},
    {"two, player 1 dead, player 2 shoots", 2, true, false, false, false, 2, 1},
    {"two, both dead: player 1 first", 2, true, false, true, false, 2, 1},
    {"two, player 1 dead by his own late bullet", 2, true, false, false, false, 1, 1},
    {"two, player 1 finished and then killed", 2, true, true, false, false, 2, 0},
    {"two, player 1 finished and killed, player 2 dead", 2, true, true, true, false, 1, 2},
    {"two, player 2 finished", 2, false, false, false, true, 1, 0},
};

TEST(BulletHit, AHeartBringsBackADeadPartnerOrBecomesAChigger)
{
    for (const HeartCase& c : HeartCases) {
        SCOPED_TRACE(c.what);
        PlayFixture f;
        TPlayer& p1 = f.Place(1, 3, 3);
        TPlayer& p2 = f.Place(2, 14, 8);
        f.w.NumPlayers = c.players;
        bool dead[2] = {c.dead1, c.dead2};
        bool finished[2] = {c.finished1, c.finished2};
        for (int n = 1; n <= 2; ++n) {
            TPlayer& p = f.w.PlayerOf(n);
            p.Dead = dead[n - 1];
            p.Finished = finished[n - 1];
            // Dead or finished players are off the map, so their cells are cleared.
            if (p.Dead || p.Finished) f.w.Cell(p.X, p.Y) = ocFloor;
            if (p.Dead) {
                // A negative life and a status text let the test see revival reset them to 50 and
                // empty.
                p.Life = -160;
                p.Status = "Game Over";
            }
        }
        f.w.Cell(9, 6) = ocHeart;
        TPlayer& shooter = f.w.PlayerOf(c.shooter);
        World before = f.w;

        BulletHit(f.w, f.host, 9, 6, shooter);

        // The heart plays effect 8 in the shooter's version and earns him no points.
        EXPECT_EQ(f.host.effects, std::vector<int>{EffectOf(c.shooter, 8)});
        EXPECT_EQ(shooter.Points, 0);
        if (c.revived == 0) {
            EXPECT_EQ(f.w.Cell(9, 6), ocChigger);
        } else {
            TPlayer& r = f.w.PlayerOf(c.revived);
            EXPECT_EQ(f.w.Cell(9, 6), c.revived == 1 ? ocPlayer1 : ocPlayer2);
            EXPECT_EQ(r.X, 9);
            EXPECT_EQ(r.Y, 6);
            EXPECT_EQ(r.Life, 50);
            EXPECT_EQ(r.Dead, 0);
            EXPECT_EQ(r.Status, "");
        }
        // Every player who is not revived keeps his death flag, column and life.
        for (TPlayer* p : {&p1, &p2})
            if (p != &f.w.PlayerOf(c.revived) || c.revived == 0) {
                const TPlayer& was = p == &p1 ? before.Player1 : before.Player2;
                EXPECT_EQ(p->Dead, was.Dead);
                EXPECT_EQ(p->X, was.X);
                EXPECT_EQ(p->Life, was.Life);
            }
        ExpectPaintedAsChanged(before, f.w, f.host);
    }
}

TEST(BulletStep, TheShootersDeathDoesNotStopHisBullet)
{
    PlayFixture f;
    f.Row(5, 2, "I000002");
    TPlayer& p = Aiming(f, 1, 2, 5, dirE);
    // At the third pump the shooter takes 250 damage while his bullet flies. The bullet still goes
    // on, hits and earns him 10.
    f.host.AtPump(3, [&] { DamagePlayer(f.w, f.host, 250, ocPlayer1, 1); });
    for (int i = 0; i < 6; ++i) BulletStep(f.w, f.host, p);
    EXPECT_EQ(p.Dead, 1);
    EXPECT_EQ(p.Points, 10);
    // Nothing is left in the row: the dead shooter is off the map and the target is gone.
    EXPECT_EQ(f.RowText(5), "00000000000000000000");
}

TEST(BulletStep, DoesNothingMoreOnceTheGameHasStopped)
{
    struct Case {
        const char* what;
        int stopAtPump;  // -1: stopped before the step
        int pumps;
        std::vector<DrawnCell> draws;
    } cases[] = {
        {"stopped before", -1, 0, {}},
        {"stopped in the first run of the message loop", 0, 1, {}},
        // The bullet has left its old cell; it does not enter the next one.
        {"stopped before the move", 1, 2, {{6, 5, ocFloor}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayFixture f;
        // Player 1's bullet is one cell right of him with a bomb next in its path, and player 2 is
        // ready to fire; neither may happen once the game stops.
        Flying(f, f.Place(1, 5, 5), 6, 5, dirE, 1);
        f.w.Cell(7, 5) = ocBomb;
        TPlayer& p2 = Aiming(f, 2, 5, 8, dirE);
        // The game is stopped either before the tick or from inside the host's message loop at the
        // given pump.
        if (c.stopAtPump < 0) f.w.Stopped = true;
        else f.host.AtPump(c.stopAtPump, [&] { f.w.Stopped = true; });

        BulletsTick(f.w, f.host);

        // The pump count shows where BulletsTick gave up: no run when stopped before, and one run
        // when stopped in the first.
        EXPECT_EQ(f.host.pumps, c.pumps);
        EXPECT_EQ(f.host.draws, c.draws);
        EXPECT_TRUE(f.host.effects.empty());
        // The bomb is never hit and player 2's bullet never starts.
        EXPECT_EQ(f.w.Cell(7, 5), ocBomb);
        EXPECT_EQ(p2.BulletLive, 0);
    }
}

} // namespace
