// The player record: the reset at a game start, the health kit and the direction steps.
#include <gtest/gtest.h>

#include "rules/player.h"
#include "support/fake_host.h"

namespace {

// A record as the last game may have left it: dead, carrying things, shielded, moving and
// aiming, with a bomb and a bullet somewhere, and his own keys and control.
TPlayer LostGame()
{
    TPlayer p;
    p.X = 3;
    p.Y = 4;
    p.StartX = 11;
    p.StartY = 7;
    p.BulletX = 9;
    p.BulletY = 2;
    p.BombX = 6;
    p.BombY = 8;
    p.Life = -5;
    p.Points = 1234;
    p.Keys = 7;
    p.HKits = 2;
    p.Bombs = 3;
    p.LevelsPassed = 4;
    p.LeftKey = 70;
    p.RightKey = 72;
    p.UpKey = 84;
    p.DownKey = 71;
    p.FireKey = 90;
    p.MenuKey = 65;
    p.MenuItem = 3;
    p.Number = 1;
    p.BulletSteps = 12;
    p.ShieldTime = 40;
    p.Direction = dirSE;
    p.BulletDirection = dirW;
    p.UnderBomb = 38;
    // All six flags are set, so the reset has to clear each of them.
    p.Firing = p.BombLive = p.BulletLive = p.MenuOpen = p.Dead = p.Finished = 1;
    p.UseKeyboard = 0;
    p.Status = "Game Over";
    return p;
}

TEST(ResetPlayer, AfterALostGameStandsAliveOnHisStartWithNothingAndKeepsHisControls)
{
    TPlayer before = LostGame();
    TPlayer p = before;
    // The number passed in replaces the old one (1 becomes 2). X and Y go back to StartX and
    // StartY, here (11, 7), and Life to 90. Counters, flags and status are cleared.
    ResetPlayer(2, p);

    // Reset for the new game.
    EXPECT_EQ(p.X, 11);
    EXPECT_EQ(p.Y, 7);
    EXPECT_EQ(p.Life, 90);
    // Pointers to members let one check cover a list of fields of the same type.
    for (int32_t TPlayer::*f : {&TPlayer::Keys, &TPlayer::Bombs, &TPlayer::HKits, &TPlayer::LevelsPassed,
                                &TPlayer::Points, &TPlayer::ShieldTime, &TPlayer::Direction,
                                &TPlayer::BulletDirection})
        EXPECT_EQ(p.*f, 0);
    for (uint8_t TPlayer::*f : {&TPlayer::Firing, &TPlayer::BombLive, &TPlayer::BulletLive, &TPlayer::MenuOpen,
                                &TPlayer::Dead, &TPlayer::Finished})
        EXPECT_EQ(p.*f, 0);
    EXPECT_EQ(p.Status, "");
    EXPECT_EQ(p.Number, 2);

    // Kept as they were.
    for (int32_t TPlayer::*f : {&TPlayer::StartX, &TPlayer::StartY, &TPlayer::BulletX, &TPlayer::BulletY,
                                &TPlayer::BombX, &TPlayer::BombY, &TPlayer::MenuItem, &TPlayer::BulletSteps,
                                &TPlayer::UnderBomb, &TPlayer::LeftKey, &TPlayer::RightKey, &TPlayer::UpKey,
                                &TPlayer::DownKey, &TPlayer::FireKey, &TPlayer::MenuKey})
        EXPECT_EQ(p.*f, before.*f);
    // The choice of keyboard or joystick survives the reset.
    EXPECT_EQ(p.UseKeyboard, 0);
}

TEST(UseHealthKit, RefillsToFullSpendsOneKitAndPlaysThePlayersEffect)
{
    struct Case {
        int number, life, kits;
        int lifeAfter, kitsAfter;
        std::vector<int> effects;
    };
    // Player 1 plays effect 10, player 2 effect 30 and player 0 none. In every row Life ends at 90
    // and exactly one kit is spent, even from 89.
    const Case cases[] = {
        {1, 12, 2, 90, 1, {10}},
        {2, 12, 2, 90, 1, {30}},
        {0, 50, 1, 90, 0, {}},
        {2, 89, 1, 90, 0, {30}},
    };
    for (const Case& c : cases) {
        FakeHost host;
        TPlayer p;
        p.Number = c.number;
        p.Life = c.life;
        p.HKits = c.kits;
        p.Status = "LIFE";
        UseHealthKit(host, p);
        EXPECT_EQ(p.Life, c.lifeAfter) << "player " << c.number;
        EXPECT_EQ(p.HKits, c.kitsAfter) << "player " << c.number;
        EXPECT_EQ(host.effects, c.effects) << "player " << c.number;
        // UseHealthKit leaves the status alone.
        EXPECT_EQ(p.Status, "LIFE") << "the caller sets the status";
    }
}

TEST(DirectionSteps, EveryDirectionFromOneCell)
{
    struct Case {
        int direction, x, y;
    };
    const Case cases[] = {
        {dirNone, 5, 5}, {dirN, 5, 4}, {dirNE, 6, 4}, {dirE, 6, 5}, {dirSE, 6, 6},
        {dirS, 5, 6},    {dirSW, 4, 6}, {dirW, 4, 5}, {dirNW, 4, 4}, {9, 5, 5}, {-1, 5, 5},
    };
    for (const Case& c : cases) {
        // dx and dy are added to (5, 5). North lowers y, so y grows downward. The values 9 and -1
        // lie outside the directions and give no step.
        DirectionStep s = StepOf(c.direction);
        EXPECT_EQ(5 + s.dx, c.x) << "direction " << c.direction;
        EXPECT_EQ(5 + s.dy, c.y) << "direction " << c.direction;
    }
}

} // namespace
