// A player's record: the reset at a game start and the use of a health kit.
#include "rules/player.h"

#include "rules/game_host.h"

namespace {
constexpr int32_t FullLife = 90;
// The use-health effect of player 1 and of player 2.
constexpr int UseHealthEffect[3] = {-1, 10, 30};
} // namespace

void ResetPlayer(int n, TPlayer& p)
{
    p.X = p.StartX;
    p.Y = p.StartY;
    p.Firing = p.BombLive = p.BulletLive = p.MenuOpen = p.Dead = p.Finished = 0;
    p.Life = FullLife;
    p.Keys = p.Bombs = p.HKits = p.LevelsPassed = p.Points = p.ShieldTime = 0;
    // A key held when the last game ended must not walk the player, nor aim his first shot.
    p.Direction = dirNone;
    p.BulletDirection = dirNone;
    p.Status.clear();
    p.Number = n;
}

void UseHealthKit(IGameHost& host, TPlayer& p)
{
    p.Life = FullLife;
    --p.HKits;
    if (p.Number == 1 || p.Number == 2) host.PlayEffect(UseHealthEffect[p.Number]);
}
