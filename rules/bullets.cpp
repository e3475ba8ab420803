#include "rules/bullets.h"

#include "rules/bullet_hit.h"
#include "rules/room_cells.h"
#include "rules/tile_classes.h"

namespace {

constexpr int EffectShoot = 0;

// The bullet tiles by direction (none, N, NE, E, SE, S, SW, W, NW), player 1's row first.
constexpr int16_t BulletTiles[2][9] = {
    {ocFloor, ocP1Bullet1, ocP1Bullet2, ocP1Bullet3, ocP1Bullet4, ocP1Bullet5, ocP1Bullet6, ocP1Bullet7,
     ocP1Bullet8},
    {ocFloor, ocP2Bullet1, ocP2Bullet2, ocP2Bullet3, ocP2Bullet4, ocP2Bullet5, ocP2Bullet6, ocP2Bullet7,
     ocP2Bullet8},
};

bool MayStart(const TPlayer& p)
{
    return p.Direction != dirNone && p.Firing == 1 && p.BulletLive == 0 && p.BombLive == 0;
}

// Takes the bullet off the cell it is leaving. Its own tile goes; something written over it since
// (a dart, a beam) is wiped only one time in three.
void Leave(World& w, IGameHost& host, const TPlayer& p)
{
    if (IsBulletTile(w, p.BulletX, p.BulletY) || host.Random(3) == 0)
        PutCell(w, host, p.BulletX, p.BulletY, ocFloor);
}

} // namespace

int16_t BulletTile(const World& w, const TPlayer& p, int d)
{
    if (d < dirNone || d > dirNW) return ocFloor;
    return BulletTiles[&p == &w.Player2 ? 1 : 0][d];
}

void BulletStep(World& w, IGameHost& host, TPlayer& p)
{
    // A stopped game runs no more of the message loop here, and nothing after one that stopped it.
    if (w.Stopped) return;
    host.ProcessMessages();
    if (w.Stopped) return;

    if (MayStart(p)) {
        p.BulletLive = 1;
        p.BulletDirection = p.Direction;
        // It starts on the shooter's own cell, where nothing is drawn for it.
        p.BulletX = p.X;
        p.BulletY = p.Y;
        p.BulletSteps = 0;
        PlayPlayerEffect(w, host, p, EffectShoot);
    }
    if (p.BulletLive != 1) return;

    if (p.BulletSteps > 0) Leave(w, host, p);
    ++p.BulletSteps;

    host.ProcessMessages();
    if (w.Stopped) return;

    DirectionStep s = StepOf(p.BulletDirection);
    int x = p.BulletX + s.dx;
    int y = p.BulletY + s.dy;
    bool aimed = s.dx != 0 || s.dy != 0;
    if (aimed && IsEmpty(w, x, y)) {
        p.BulletX = x;
        p.BulletY = y;
        PutCell(w, host, x, y, BulletTile(w, p, p.BulletDirection));
        return;
    }
    // Stopped: inside the room a shootable cell takes the hit; the room's edge stops it silently.
    if (aimed && IsShootable(w, x, y)) BulletHit(w, host, x, y, p);
    p.BulletLive = 0;
}

void BulletsTick(World& w, IGameHost& host)
{
    BulletStep(w, host, w.Player1);
    BulletStep(w, host, w.Player2);
}
