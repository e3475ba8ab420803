// Room changes: who may go, the grid's edge, what the old room keeps, where the players land.
#include <gtest/gtest.h>

#include "play_fixture.h"
#include "rules/player_step.h"
#include "rules/room_change.h"

namespace {

// Where player 1 stands to leave in each direction, and where a partner on the same edge line
// stands.
struct Exit {
    // Each row below puts player 1 on the edge cell he leaves from, and a partner elsewhere on
    // that same edge line; for a diagonal exit both stand on the top or bottom row, e.g. dirNE
    // from (19, 0) with the partner at (15, 0), landing in the opposite corner (0, 11).
    int direction;
    int x, y;
    int partnerX, partnerY;
    int landX, landY;  // player 1's cell in the new room
};

const Exit Exits[] = {
    {dirN, 5, 0, 9, 0, 5, 11},       {dirNE, 19, 0, 15, 0, 0, 11}, {dirE, 19, 5, 19, 8, 0, 5},
    {dirSE, 19, 11, 15, 11, 0, 0},   {dirS, 5, 11, 9, 11, 5, 0},   {dirSW, 0, 11, 4, 11, 19, 0},
    {dirW, 0, 5, 0, 8, 19, 5},       {dirNW, 0, 0, 4, 0, 19, 11},
};

// SameLineSameWay is the only partner case that can let a change go ahead; Dead and Finished
// partners take no tile and do not count as present.
enum class Partner { None, SameLineSameWay, SameLineOtherWay, OtherLine, Dead, Finished };

struct Scenario {
    const char* what;
    Partner partner;
};

const Scenario Scenarios[] = {
    {"one player", Partner::None},
    {"partner on the same line, same way", Partner::SameLineSameWay},
    {"partner on the same line, another way", Partner::SameLineOtherWay},
    {"partner on another line", Partner::OtherLine},
    {"partner dead", Partner::Dead},
    {"partner finished", Partner::Finished},
};

bool Straight(int d) { return d % 2 == 1; }

// Each exit is crossed with each scenario on a fresh fixture, so the room always starts at (2, 2),
// which the expectations below assume.
TEST(RoomChange, EightDirectionsByScenario)
{
    for (const Exit& e : Exits)
        for (const Scenario& s : Scenarios) {
            SCOPED_TRACE(testing::Message() << "direction " << e.direction << ", " << s.what);
            PlayFixture f;
            TPlayer& p1 = f.Place(1, e.x, e.y);
            p1.Direction = e.direction;
            TPlayer& p2 = f.w.Player2;
            bool partnerOnLine = s.partner == Partner::SameLineSameWay || s.partner == Partner::SameLineOtherWay;
            if (s.partner != Partner::None) {
                // A partner off the line is put at (9, 6), away from every edge.
                f.Place(2, partnerOnLine ? e.partnerX : 9, partnerOnLine ? e.partnerY : 6);
                // The other way is the next direction code, wrapping at 8: for example 3 gives 4
                // and 8 gives 1.
                p2.Direction = s.partner == Partner::SameLineOtherWay ? e.direction % 8 + 1 : e.direction;
                // The partner keeps his coordinates but loses his tile, so the change still moves
                // him while painting nothing for him.
                if (s.partner == Partner::Dead || s.partner == Partner::Finished) {
                    f.w.Cell(p2.X, p2.Y) = ocFloor;
                    (s.partner == Partner::Dead ? p2.Dead : p2.Finished) = 1;
                }
            }
            bool twoPresent = s.partner != Partner::None && s.partner != Partner::Dead && s.partner != Partner::Finished;
            // With a partner present, only a straight exit with him on the same line facing the
            // same way goes: dirE with a same-way partner moves, dirNE with one does not.
            bool allowed = !twoPresent || (s.partner == Partner::SameLineSameWay && Straight(e.direction));
            int p2x = p2.X, p2y = p2.Y;
            World before = f.w;

            ChangeRoom(f.w, f.host, e.direction);

            // The step's dx and dy are the room offset the change should apply, e.g. dirNW gives
            // (-1, -1).
            DirectionStep step = StepOf(e.direction);
            // A refused change must leave the room, player 1 and every tile as they were, and must
            // not repaint.
            if (!allowed) {
                EXPECT_EQ(f.w.RoomX, 2);
                EXPECT_EQ(f.w.RoomY, 2);
                EXPECT_EQ(p1.X, e.x);
                EXPECT_EQ(p1.Y, e.y);
                EXPECT_EQ(RoomText(f.w, 2, 2), RoomText(before, 2, 2));
                EXPECT_EQ(f.host.refreshes, 0);
                continue;
            }
            EXPECT_EQ(f.w.RoomX, 2 + step.dx);
            EXPECT_EQ(f.w.RoomY, 2 + step.dy);
            EXPECT_EQ(p1.X, e.landX);
            EXPECT_EQ(p1.Y, e.landY);
            EXPECT_EQ(f.w.Cell(e.landX, e.landY), ocPlayer1);
            // The cell he left in the old room is cleared.
            EXPECT_EQ(f.w.Map[2][2][e.x][e.y], ocFloor);
            EXPECT_EQ(f.host.refreshes, 1) << "the new room is painted once";
            // Without a partner, player 2's stored cell is left alone.
            if (s.partner == Partner::None) {
                EXPECT_EQ(p2.X, p2x) << "player 2 of a one-player game stays where he was";
                EXPECT_EQ(p2.Y, p2y);
                continue;
            }
            // The partner lands on the same edge, keeping the coordinate along it.
            int landX2 = step.dx > 0 ? 0 : step.dx < 0 ? 19 : p2x;
            // For dirE with the partner at (19, 8), dx is 1 and dy is 0, so he lands at (0, 8).
            int landY2 = step.dy > 0 ? 0 : step.dy < 0 ? 11 : p2y;
            EXPECT_EQ(p2.X, landX2);
            EXPECT_EQ(p2.Y, landY2);
            // A dead or finished partner is moved all the same, but no player-2 tile is drawn for
            // him.
            bool present = !p2.Dead && !p2.Finished;
            if (present) {
                EXPECT_EQ(f.w.Cell(landX2, landY2), ocPlayer2);
            } else {
                EXPECT_NE(f.w.Cell(landX2, landY2), ocPlayer2) << "no tile for a player out of play";
            }
            EXPECT_EQ(f.w.Map[2][2][p2x][p2y], ocFloor);
        }
}

// Player 1 stands mid-room at (10, 6) and only the room offset is checked, so these calls change
// rooms without a walk to the edge.
TEST(RoomChange, TheNamedChangesGoTheirWay)
{
    struct Case {
        void (*change)(World&, IGameHost&);
        int dx, dy;
    } cases[] = {
        {ChangeRoomN, 0, -1}, {ChangeRoomNE, 1, -1}, {ChangeRoomE, 1, 0},  {ChangeRoomSE, 1, 1},
        {ChangeRoomS, 0, 1},  {ChangeRoomSW, -1, 1}, {ChangeRoomW, -1, 0}, {ChangeRoomNW, -1, -1},
    };
    for (const Case& c : cases) {
        PlayFixture f;
        f.Place(1, 10, 6);
        c.change(f.w, f.host);
        EXPECT_EQ(f.w.RoomX, 2 + c.dx);
        EXPECT_EQ(f.w.RoomY, 2 + c.dy);
    }
}

// These cases refuse exits past rooms 0 and 4 on either axis; nothing may move or repaint.
TEST(RoomChange, NothingHappensAtTheGridsEdge)
{
    struct Case {
        int roomX, roomY, direction;
    } cases[] = {{4, 2, dirE}, {2, 0, dirN}, {0, 2, dirW}, {2, 4, dirS}, {0, 0, dirNW}, {4, 4, dirSE}, {0, 3, dirSW}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.roomX << "," << c.roomY << " direction " << c.direction);
        PlayFixture f;
        f.w.RoomX = static_cast<int16_t>(c.roomX);
        f.w.RoomY = static_cast<int16_t>(c.roomY);
        TPlayer& p = f.Place(1, 10, 6);
        World before = f.w;
        ChangeRoom(f.w, f.host, c.direction);
        EXPECT_EQ(f.w.RoomX, c.roomX);
        EXPECT_EQ(f.w.RoomY, c.roomY);
        EXPECT_EQ(p.X, 10);
        EXPECT_EQ(p.Y, 6);
        EXPECT_EQ(RoomText(f.w, c.roomX, c.roomY), RoomText(before, c.roomX, c.roomY));
        EXPECT_EQ(f.host.refreshes, 0);
    }
}

// Both players stand on the top row facing north, so without a bomb the change would be allowed.
TEST(RoomChange, RefusedWhileAPresentPlayerSteersABomb)
{
    struct Case {
        const char* what;
        int owner;
        bool partnerDead;
        bool allowed;
    } cases[] = {
        {"the walker's own bomb", 1, false, false},
        {"the partner's bomb", 2, false, false},
        {"no live bomb", 0, false, true},
        {"the bomb of a dead partner, left lying", 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayFixture f;
        TPlayer& p1 = f.Place(1, 5, 0);
        TPlayer& p2 = f.Place(2, 9, 0);
        p1.Direction = p2.Direction = dirN;
        f.w.Cell(8, 8) = ocBomb;
        if (c.owner) {
            TPlayer& o = f.w.PlayerOf(c.owner);
            // The dead partner's case keeps BombLive at 0, which is what lets the change go on.
            o.BombLive = c.partnerDead ? 0 : 1;
            o.BombX = 8;
            o.BombY = 8;
        }
        if (c.partnerDead) {
            p2.Dead = 1;
            f.w.Cell(9, 0) = ocFloor;
        }

        ChangeRoom(f.w, f.host, dirN);

        EXPECT_EQ(f.w.RoomY, c.allowed ? 1 : 2);
        // Whether or not the change goes, the bomb tile stays in room (2, 2).
        EXPECT_EQ(f.w.Map[2][2][8][8], ocBomb) << "a placed bomb stays in its room";
    }
}

// Each player has a live bullet at row 4 of his own column; the change must end it and clear its
// tile in the old room.
TEST(RoomChange, FlyingBulletsEndInTheOldRoom)
{
    PlayFixture f;
    TPlayer& p1 = f.Place(1, 5, 0);
    TPlayer& p2 = f.Place(2, 9, 0);
    p1.Direction = p2.Direction = dirN;
    for (TPlayer* p : {&p1, &p2}) {
        p->BulletLive = 1;
        p->BulletX = p->X;
        p->BulletY = 4;
        f.w.Cell(p->X, 4) = p == &p1 ? ocP1Bullet1 : ocP2Bullet1;
    }

    ChangeRoom(f.w, f.host, dirN);

    EXPECT_EQ(f.w.RoomY, 1);
    for (TPlayer* p : {&p1, &p2}) {
        EXPECT_EQ(p->BulletLive, 0);
        EXPECT_EQ(f.w.Map[2][2][p->BulletX][4], ocFloor);
    }
}

TEST(RoomChange, LandingOverwritesWhatStandsThere)
{
    // Whatever stands at (5, 11) of the room above is replaced by player 1 on arrival.
    for (int16_t code : {ocBrickSolid, ocKey, ocFinish, ocStart, ocAnt, ocBomb}) {
        SCOPED_TRACE(code);
        PlayFixture f;
        f.Place(1, 5, 0);
        f.w.Map[2][1][5][11] = code;
        ChangeRoom(f.w, f.host, dirN);
        EXPECT_EQ(f.w.Cell(5, 11), ocPlayer1);
    }
}

// He goes north into room (2, 1), collects money placed at (3, 11) by walking west two cells and
// back, then returns south, landing where he left.
TEST(RoomChange, ComingBackShowsTheRoomAsItWasLeft)
{
    PlayFixture f;
    SetRoomText(f.w, 2, 2,
                {"{80}0000I00000000000000",
                 "01111111111111111110",
                 "0@ABC0000000000000D0",
                 "02345678900000000000",
                 "00000000000000000000",
                 "000000000000V0000000",
                 "0000000000000W``aa00",
                 "00000000000000000000",
                 "00000000000000000000",
                 "000000000000000Z0000",
                 "0000000000000000000H",
                 "00000000000000000000"});
    TPlayer& p = f.w.Player1;
    p.X = 5;
    p.Y = 0;
    World before = f.w;

    p.Direction = dirN;
    PlayerStep(f.w, f.host, p);
    ASSERT_EQ(f.w.RoomY, 1);
    // The money is placed after the change so that it sits in the room he now walks in.
    f.w.Map[2][1][3][11] = ocMoney;
    p.Direction = dirW;
    PlayerStep(f.w, f.host, p);  // along the bottom row of the room above
    PlayerStep(f.w, f.host, p);
    p.Direction = dirE;
    PlayerStep(f.w, f.host, p);
    PlayerStep(f.w, f.host, p);
    // The score checks that the walk reached the money cell before he turns back.
    ASSERT_EQ(p.Points, 100);
    p.Direction = dirS;
    PlayerStep(f.w, f.host, p);  // and down into the old room

    ASSERT_EQ(f.w.RoomY, 2);
    EXPECT_EQ(p.X, 5);
    EXPECT_EQ(p.Y, 0);
    // The old room must match its text from before he left, with his tile back at (5, 0).
    EXPECT_EQ(RoomText(f.w, 2, 2), RoomText(before, 2, 2));
    EXPECT_EQ(f.w.Map[2][1][5][11], ocFloor) << "the room above keeps no tile of his";
}

} // namespace
