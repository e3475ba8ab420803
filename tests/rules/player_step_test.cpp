// A player's step: the cells he walks into, slides, the room's edge, standing still, the shield,
// the steered bomb, and the rules that keep dead players and live bombs in their place.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "play_checks.h"
#include "play_fixture.h"
#include "rules/damage.h"
#include "rules/player_step.h"
#include "rules/tile_classes.h"

namespace {

// Resolved by the test to ocPlayer1 or ocPlayer2, according to the walking player.
constexpr int OwnTile = -1;  // in a case: the walking player's own tile

// One cell code placed at (6, 5), which the player at (5, 5) walks into eastward, with everything
// expected afterwards.
struct EnteredCase {
    const char* what;
    int16_t code;
    int keys;
    bool moves;
    int oldCell;  // what his old cell (5, 5) holds afterwards
    int newCell;  // what the entered cell (6, 5) holds afterwards
    int effect;   // player 1's effect, -1 for none
    int hkits, bombs, points, keysAfter, shield;  // shield: what ShieldTime counts down to
    bool finished, dead;
    const char* status;
};

// A row that does not move leaves the entered code in place. On finish, the death field and the
// lasers, (5, 5) still becomes floor while X stays 5. A shield of -1 means ShieldTime went from 0
// to -1 on this step, as in the countdown test.
const EnteredCase EnteredCases[] = {
    {"floor", 0, 0, true, 0, OwnTile, -1, 0, 0, 0, 0, -1, false, false, ""},
    {"health kit", 16, 0, true, 0, OwnTile, 1, 1, 0, 0, 0, -1, false, false, ""},
    {"bomb", 17, 0, true, 0, OwnTile, 4, 0, 1, 0, 0, -1, false, false, ""},
    {"money", 18, 0, true, 0, OwnTile, 2, 0, 0, 100, 0, -1, false, false, ""},
    {"key", 19, 0, true, 0, OwnTile, 3, 0, 0, 0, 1, -1, false, false, ""},
    {"door, no key", 20, 0, false, OwnTile, 20, -1, 0, 0, 0, 0, -1, false, false, ""},
    {"door with a key", 20, 1, true, 0, OwnTile, 7, 0, 0, 0, 0, -1, false, false, ""},
    {"finish", 24, 0, false, 0, 24, 9, 0, 0, 0, 0, -1, true, false, ""},
    {"death field", 38, 0, false, 0, 38, 6, 0, 0, 0, 0, 0, false, true, ""},
    {"laser beam of set 1", 40, 0, false, 0, 40, 6, 0, 0, 0, 0, 0, false, true, ""},
    {"laser beam of set 2", 93, 0, false, 0, 93, 6, 0, 0, 0, 0, 0, false, true, ""},
    {"baby pig producer 1", 33, 0, true, 0, OwnTile, 12, 0, 0, 8, 0, -1, false, false, ""},
    {"baby pig producer 4", 36, 0, true, 0, OwnTile, 12, 0, 0, 8, 0, -1, false, false, ""},
    {"shield", 42, 0, true, 0, OwnTile, -1, 0, 0, 0, 0, 100, false, false, "Shield On - 100%"},
};

TEST(PlayerStep, EnteredCellTableForEachPlayer)
{
    for (const EnteredCase& c : EnteredCases)
        for (int n = 1; n <= 2; ++n) {
            // Each row runs for both players. Player 2's expected effect is player 1's plus 20,
            // and OwnTile resolves to the walker's own tile.
            SCOPED_TRACE(testing::Message() << c.what << ", player " << n);
            PlayFixture f;
            // 3 - n gives the other player's number, placed far enough away not to touch the step.
            f.Place(3 - n, 10, 9);  // the partner, out of the way
            TPlayer& p = f.Place(n, 5, 5);
            p.Direction = dirE;
            p.Keys = c.keys;
            f.w.Cell(6, 5) = c.code;
            // The snapshot lets ExpectPaintedAsChanged compare the world before and after the step
            // against what the host was asked to draw.
            World before = f.w;

            PlayerStep(f.w, f.host, p);

            int tile = n == 1 ? ocPlayer1 : ocPlayer2;
            EXPECT_EQ(p.X, c.moves ? 6 : 5);
            EXPECT_EQ(p.Y, 5);
            EXPECT_EQ(f.w.Cell(5, 5), c.oldCell == OwnTile ? tile : c.oldCell);
            EXPECT_EQ(f.w.Cell(6, 5), c.newCell == OwnTile ? tile : c.newCell);
            std::vector<int> effects;
            if (c.effect >= 0) effects.push_back(n == 1 ? c.effect : c.effect + 20);
            EXPECT_EQ(f.host.effects, effects);
            EXPECT_EQ(p.HKits, c.hkits);
            EXPECT_EQ(p.Bombs, c.bombs);
            EXPECT_EQ(p.Points, c.points);
            EXPECT_EQ(p.Keys, c.keysAfter);
            EXPECT_EQ(p.ShieldTime, c.shield);
            EXPECT_EQ(p.Finished, c.finished);
            EXPECT_EQ(p.Dead, c.dead);
            if (c.dead) {
                // Dying leaves Life 250 below the 90 the player started with.
                EXPECT_EQ(p.Life, 90 - 250);
            }
            if (c.finished) {
                EXPECT_EQ(p.Direction, dirNone);
            }
            EXPECT_EQ(p.Status, c.status);
            ExpectPaintedAsChanged(before, f.w, f.host);
        }
}

struct SlideCase {
    const char* what;
    std::vector<std::pair<int, std::string>> rows;  // (row, text from column 3); 'I' is the walker
    int direction;
    int keys;
    int endX, endY;  // where the player stands afterwards
    bool dead;
};

// An end at (3, startY) means the player is back where he started. A wall, the edge, a loop, the
// partner or a locked door return him to his start, not to the last slide he crossed.
const SlideCase SlideCases[] = {
    {"ends on a key, taken", {{5, "I``C"}}, dirE, 0, 6, 5, false},
    {"turned by the slides", {{4, "000000"}, {5, "I``b0"}}, dirE, 0, 6, 4, false},
    {"ends at a wall", {{5, "I``1"}}, dirE, 0, 3, 5, false},
    {"runs off the room's edge", {{5, "I````````````````"}}, dirE, 0, 3, 5, false},
    {"a loop of two slides", {{5, "I`a0"}}, dirE, 0, 3, 5, false},
    {"ends on a death field", {{5, "I``V"}}, dirE, 0, 3, 5, true},
    {"ends at the other player", {{5, "I``J"}}, dirE, 0, 3, 5, false},
    {"ends at a door without a key", {{5, "I``D"}}, dirE, 0, 3, 5, false},
    {"ends at a door with a key", {{5, "I``D"}}, dirE, 1, 6, 5, false},
    {"a diagonal over omni slides", {{3, "I000"}, {4, "0W00"}, {5, "00W0"}, {6, "0000"}}, dirSE, 0, 6, 6, false},
};

TEST(PlayerStep, SlideChainsAndTheirEndings)
{
    for (const SlideCase& c : SlideCases) {
        SCOPED_TRACE(c.what);
        PlayFixture f;
        // startY is taken from the row holding 'I'. A 'J' in a row places player 2 there, so his
        // record matches the map.
        int startY = 0;
        for (const auto& [y, text] : c.rows) {
            f.Row(y, 3, text);
            if (text[0] == 'I') startY = y;
            size_t partner = text.find('J');
            if (partner != std::string::npos) f.Place(2, 3 + static_cast<int>(partner), y);
        }
        TPlayer& p = f.Place(1, 3, startY);
        p.Direction = c.direction;
        p.Keys = c.keys;
        World before = f.w;

        PlayerStep(f.w, f.host, p);

        EXPECT_EQ(p.X, c.endX);
        EXPECT_EQ(p.Y, c.endY);
        EXPECT_EQ(p.Dead, c.dead);
        bool moved = c.endX != 3 || c.endY != startY;
        // The start cell becomes floor when the player moved or died, and otherwise still holds
        // his tile.
        EXPECT_EQ(f.w.Cell(3, startY), moved || c.dead ? ocFloor : ocPlayer1);
        if (moved) {
            EXPECT_EQ(f.w.Cell(c.endX, c.endY), ocPlayer1);
        }
        // The slides themselves never change.
        for (int x = 0; x < MapRoomWidth; ++x)
            for (int y = 0; y < MapRoomHeight; ++y)
                if (IsSlide(before, x, y)) {
                    EXPECT_EQ(f.w.Cell(x, y), before.Cell(x, y));
                }
        ExpectPaintedAsChanged(before, f.w, f.host);
    }
}

struct CrossingCase {
    int x, y, direction;
    int roomX, roomY;  // the room afterwards (from room 2, 2)
    int landX, landY;
};

// From room (2, 2), crossing an edge moves one room that way and lands on the opposite edge,
// keeping the other coordinate. A diagonal off a corner changes both: (19, 0) going NE lands in
// room (3, 1) at (0, 11). A diagonal that crosses only one side keeps the other coordinate
// unstepped: (5, 0) going NE lands at (5, 11).
const CrossingCase CrossingCases[] = {
    {5, 0, dirN, 2, 1, 5, 11},      {19, 5, dirE, 3, 2, 0, 5},      {5, 11, dirS, 2, 3, 5, 0},
    {0, 5, dirW, 1, 2, 19, 5},      {19, 5, dirNE, 3, 2, 0, 5},     {19, 0, dirNE, 3, 1, 0, 11},
    {5, 0, dirNE, 2, 1, 5, 11},     {19, 3, dirSE, 3, 2, 0, 3},     {19, 11, dirSE, 3, 3, 0, 0},
    {7, 11, dirSE, 2, 3, 7, 0},     {0, 11, dirSW, 1, 3, 19, 0},    {0, 4, dirSW, 1, 2, 19, 4},
    {5, 11, dirSW, 2, 3, 5, 0},     {0, 0, dirNW, 1, 1, 19, 11},    {0, 6, dirNW, 1, 2, 19, 6},
    {8, 0, dirNW, 2, 1, 8, 11},
};

TEST(PlayerStep, SteppingOffTheEdgeStartsTheRoomChangeOfTheCrossedEdge)
{
    for (const CrossingCase& c : CrossingCases) {
        SCOPED_TRACE(testing::Message() << "from " << c.x << "," << c.y << " direction " << c.direction);
        PlayFixture f;
        TPlayer& p = f.Place(1, c.x, c.y);
        p.Direction = c.direction;

        PlayerStep(f.w, f.host, p);

        EXPECT_EQ(f.w.RoomX, c.roomX);
        EXPECT_EQ(f.w.RoomY, c.roomY);
        EXPECT_EQ(p.X, c.landX);
        EXPECT_EQ(p.Y, c.landY);
        EXPECT_EQ(f.w.Cell(c.landX, c.landY), ocPlayer1);
        // Map is indexed by room x, room y, cell x, cell y, so this is the cell he left in room
        // (2, 2).
        EXPECT_EQ(f.w.Map[2][2][c.x][c.y], ocFloor);
        // The new room is repainted exactly once.
        EXPECT_EQ(f.host.refreshes, 1);
    }
}

TEST(PlayerStep, StandsWithoutDirectionWhileFiringAndWhileSteeringABomb)
{
    struct Case {
        const char* what;
        int direction;
        uint8_t firing;
        uint8_t bombLive;
    } cases[] = {
        {"no direction", dirNone, 0, 0},
        {"fire held", dirE, 1, 0},
        {"a bomb is live", dirE, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayFixture f;
        f.Row(5, 4, "00@");
        TPlayer& p = f.Place(1, 5, 5);
        p.Direction = c.direction;
        p.Firing = c.firing;
        p.BombLive = c.bombLive;
        f.w.Cell(19, 0) = ocBomb;  // the bomb lies in the corner, so it cannot move east either
        p.BombX = 19;
        p.BombY = 0;

        PlayerStep(f.w, f.host, p);

        EXPECT_EQ(p.X, 5);
        EXPECT_EQ(f.RowText(5).substr(4, 3), "0I@");
        EXPECT_TRUE(f.host.effects.empty());
        // Even a step that goes nowhere runs the message loop once.
        EXPECT_EQ(f.host.pumps, 1);
    }
}

TEST(PlayerStep, KeysChangedAtTheStepsPumpDecideTheStep)
{
    PlayFixture f;
    TPlayer& p = f.Place(1, 5, 5);
    p.Direction = dirE;
    // Pump 0 runs before the move is decided, so Firing set there stops the move. The second step
    // likewise moves on a direction set during its pump.
    f.host.AtPump(0, [&] { p.Firing = 1; });
    PlayerStep(f.w, f.host, p);
    EXPECT_EQ(p.X, 5);

    p.Firing = 0;
    p.Direction = dirNone;
    f.host.AtPump(1, [&] { p.Direction = dirS; });
    PlayerStep(f.w, f.host, p);
    EXPECT_EQ(p.Y, 6);
}

TEST(PlayerStep, ShieldCountsDownOnEveryStep)
{
    struct Case {
        int32_t before;
        int32_t after;
        const char* status;
    } cases[] = {
        {100, 99, "Shield On - 100%"},
        {2, 1, "Shield On - 100%"},
        {1, 0, ""},
        {0, -1, "Shield On - 100%"},
        {-5, -6, "Shield On - 100%"},
        {INT_MIN, INT_MIN, "Shield On - 100%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        PlayFixture f;
        TPlayer& p = f.Place(1, 5, 5);
        p.ShieldTime = c.before;
        p.Status = "Shield On - 100%";
        PlayerStep(f.w, f.host, p);
        EXPECT_EQ(p.ShieldTime, c.after);
        EXPECT_EQ(p.Status, c.status);
    }
}

TEST(PlayerStep, ADeadPlayerTakesNoStep)
{
    PlayFixture f;
    f.Row(5, 6, "@");
    TPlayer& p = f.w.Player2;  // the absent player 2 of a one-player game, a direction still held
    p.X = 5;
    p.Y = 5;
    p.Direction = dirE;
    p.ShieldTime = 7;
    World before = f.w;

    PlayersTick(f.w, f.host);

    EXPECT_EQ(p.X, 5);
    EXPECT_EQ(p.HKits, 0);
    // A player who takes no step does not have his shield counted down either.
    EXPECT_EQ(p.ShieldTime, 7);
    EXPECT_EQ(RoomText(f.w, 2, 2), RoomText(before, 2, 2));
    EXPECT_EQ(f.host.pumps, 1) << "only player 1's step runs the message loop";
}

TEST(PlayerStep, BothPlayersStepInTurnEachPlayerTick)
{
    PlayFixture f;
    f.Row(3, 3, "I@0J{18}");
    TPlayer& p1 = f.Place(1, 3, 3);
    TPlayer& p2 = f.Place(2, 6, 3);
    p1.Direction = dirE;
    p2.Direction = dirE;

    PlayersTick(f.w, f.host);

    // Player 1 steps first: his effect 1 comes before player 2's 22. As in the entered-cell table,
    // player 2's effects are player 1's plus 20.
    EXPECT_EQ(f.host.effects, (std::vector<int>{1, 22}));
    EXPECT_EQ(f.RowText(3).substr(3, 5), "0I00J");
    // Each player's step runs the message loop once.
    EXPECT_EQ(f.host.pumps, 2);
}

TEST(PlayerStep, TheOtherPlayersLiveBombBlocksLikeAWall)
{
    struct Case {
        const char* what;
        int ownerX;      // where the bomb's owner (player 2) stands
        uint8_t live;
        bool entered;
        std::string rowBefore, rowAfter;  // row 5 from column 4
    } cases[] = {
        {"a steered bomb", 9, 1, false, "0IA00J", "0IA00J"},
        {"a bomb under its owner", 6, 1, false, "0IA", "0IA"},
        {"a bomb that is no longer live", 9, 0, true, "0IA00J", "00I00J"},
        {"at the end of a slide", 9, 1, false, "I`A00J", "I`A00J"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayFixture f;
        f.Row(5, 4, c.rowBefore);
        int startX = 4 + static_cast<int>(c.rowBefore.find('I'));
        TPlayer& walker = f.Place(1, startX, 5);
        f.Place(2, c.ownerX, 5);
        // When the owner stands on the bomb's cell at (6, 5), the bomb covers his tile; otherwise
        // it covers floor.
        TPlayer& owner = f.LiveBomb(2, 6, 5, c.ownerX == 6 ? ocPlayer2 : ocFloor);
        owner.BombLive = c.live;
        walker.Direction = dirE;

        PlayerStep(f.w, f.host, walker);

        EXPECT_EQ(f.RowText(5).substr(4, c.rowAfter.size()), c.rowAfter);
        // Entering the cell of a bomb that is no longer live picks it up, since Bombs becomes 1.
        EXPECT_EQ(walker.Bombs, c.entered ? 1 : 0);
    }
}

// Player 1 at (2, 5) steering his live bomb, which lies at (bx, by) over `under`.
TPlayer& SteeringPlayer(PlayFixture& f, int bx, int by, int under, int direction)
{
    f.Place(1, 2, 5);
    TPlayer& p = f.LiveBomb(1, bx, by, under);
    p.Direction = direction;
    return p;
}

TEST(SteeredBomb, LeavesItsOwnersCellAndRestoresWhatItCovered)
{
    PlayFixture f;
    // The owner stands on his bomb at (5, 5), so the first move has to put his tile back under it.
    f.Row(5, 5, "A0V0");
    f.Place(1, 5, 5);
    TPlayer& p = f.LiveBomb(1, 5, 5, ocPlayer1);
    p.Direction = dirE;

    PlayerStep(f.w, f.host, p);
    EXPECT_EQ(f.RowText(5).substr(5, 4), "IAV0");
    EXPECT_EQ(f.host.draws, (std::vector<DrawnCell>{{5, 5, ocPlayer1}, {6, 5, ocBomb}}));
    // UnderBomb now holds what the bomb covers at (6, 5).
    EXPECT_EQ(p.UnderBomb, ocFloor);

    PlayerStep(f.w, f.host, p);
    EXPECT_EQ(f.RowText(5).substr(5, 4), "I0A0");
    // The death field at (7, 5) is recorded and, on the next step, drawn back once the bomb moves
    // on.
    EXPECT_EQ(p.UnderBomb, ocDeathField);

    PlayerStep(f.w, f.host, p);
    EXPECT_EQ(f.RowText(5).substr(5, 4), "I0VA");
    EXPECT_EQ(p.BombX, 8);
    EXPECT_EQ(p.X, 5) << "the owner stands while he steers";
    // The steered bomb's moves are drawn cell by cell, with no whole-room repaint.
    EXPECT_EQ(f.host.refreshes, 0);
}

TEST(SteeredBomb, GoesOffOnAnEnemy)
{
    PlayFixture f;
    f.Row(5, 2, "I000AU2");
    f.Row(6, 8, "2");
    TPlayer& p = SteeringPlayer(f, 6, 5, ocFloor, dirE);
    p.Status = "BOMB";

    // The bomb's next cell east of (6, 5) sets it off. Row 5 from the owner onward and (8, 6)
    // below are cleared, the bomb is spent, the status is cleared and effect 11 is played.
    PlayerStep(f.w, f.host, p);

    EXPECT_EQ(f.RowText(5).substr(2, 7), "I000000");
    EXPECT_EQ(f.w.Cell(8, 6), ocFloor) << "the ring is blasted";
    EXPECT_EQ(p.BombLive, 0);
    EXPECT_EQ(p.Status, "");
    EXPECT_EQ(f.host.effects, (std::vector<int>{11}));
}

TEST(SteeredBomb, StaysAgainstAWallTheEdgeOrWithoutDirection)
{
    struct Case {
        const char* what;
        int bombX;
        int direction;
    } cases[] = {
        {"a wall", 6, dirE},
        {"the room's edge", 19, dirE},
        {"no direction", 6, dirNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayFixture f;
        f.Row(5, 7, "1");
        TPlayer& p = SteeringPlayer(f, c.bombX, 5, ocFloor, c.direction);
        p.Firing = 1;
        World before = f.w;

        PlayerStep(f.w, f.host, p);

        // Nothing in the room changes and nothing is drawn when the bomb cannot or need not move.
        EXPECT_EQ(RoomText(f.w, 2, 2), RoomText(before, 2, 2));
        EXPECT_TRUE(f.host.draws.empty());
        EXPECT_EQ(p.BombX, c.bombX);
    }
}

TEST(SteeredBomb, AnOddCodeBehindItRepaintsTheRoom)
{
    PlayFixture f;
    TPlayer& p = SteeringPlayer(f, 6, 5, ocFire3, dirS);

    PlayerStep(f.w, f.host, p);

    // ocFire3 is written back as it was, and the move repaints the whole room instead of drawing
    // cells.
    EXPECT_EQ(f.w.Cell(6, 5), ocFire3);
    EXPECT_EQ(f.w.Cell(6, 6), ocBomb);
    EXPECT_EQ(f.host.refreshes, 1);
}

TEST(SteeredBomb, SetOffWhileTheRoomIsRepaintedLeavesNoBombBehind)
{
    PlayFixture f;
    TPlayer& p = SteeringPlayer(f, 6, 5, ocFire3, dirS);
    // Fire is released during the repaint (pump 0 is the step's own).
    f.host.AtPump(2, [&] {
        // The callback runs during the repaint the odd code starts, exploding the bomb and
        // clearing BombLive. After the step no cell holds ocBomb, so the step does not put a bomb
        // down after the repaint.
        ExplodeBomb(f.w, f.host, p.BombX, p.BombY, 1);
        p.BombLive = 0;
    });

    PlayerStep(f.w, f.host, p);

    for (int x = 0; x < MapRoomWidth; ++x)
        for (int y = 0; y < MapRoomHeight; ++y) EXPECT_NE(f.w.Cell(x, y), ocBomb) << x << "," << y;
    EXPECT_EQ(p.BombLive, 0);
}

} // namespace

namespace {

TEST(PlayerStep, WhatTheMessageLoopDoesWhileTheNewRoomIsPaintedStands)
{
    struct Case {
        const char* what;
        bool placesBomb;  // else a bomb beside his landing cell goes off
        int16_t landingAfter;
        int bombsAfter;
    } cases[] = {
        {"he places a bomb under himself", true, ocBomb, 0},
        {"a blast kills him", false, ocFloor, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayFixture f;
        TPlayer& p = f.Place(1, 5, 0);
        p.Direction = dirN;
        p.Bombs = 1;
        // A bomb in room (2, 1) at (6, 10), beside the cell (5, 11) where the player lands going
        // north.
        f.w.Map[2][1][6][10] = ocBomb;
        // Pump 0 is the step's own, pump 1 the first of the room's paint.
        f.host.AtPump(1, [&] {
            // Places a bomb under the player by hand, as a fire press on item 1 would, while the
            // new room is being painted.
            if (c.placesBomb) {
                --p.Bombs;
                p.BombX = p.X;
                p.BombY = p.Y;
                p.UnderBomb = f.w.Cell(p.X, p.Y);
                f.w.Cell(p.X, p.Y) = ocBomb;
                p.BombLive = 1;
            } else {
                ExplodeBomb(f.w, f.host, 6, 10, 1);
            }
        });

        PlayerStep(f.w, f.host, p);

        // The checks below only hold if the player really crossed into room (2, 1).
        ASSERT_EQ(f.w.RoomY, 1);
        EXPECT_EQ(f.w.Cell(5, 11), c.landingAfter);
        EXPECT_EQ(p.Bombs, c.bombsAfter);
        EXPECT_EQ(p.Dead, !c.placesBomb);
    }
}

} // namespace
