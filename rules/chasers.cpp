/*
 * Moves the chasing creatures. CollectTargets fills World::Targets for a scan. For each chaser,
 * ChaserRule takes the nearest of those targets and lets ChaseStep pick its next cell, then moves
 * it there or spends it on a bite. NearestTarget reads whatever the last CollectTargets left in
 * the list. Each search runs the message loop, so the room may change between the choice of a cell
 * and the move.
 */
#include "rules/chasers.h"

#include <cstdlib>

#include "rules/damage.h"
#include "rules/room_cells.h"
#include "rules/scan_cells.h"
#include "rules/tile_classes.h"

namespace {

constexpr int ChaseSearchLimit = 600;

// What each chaser's bite costs the player it reaches.
struct Chaser {
    int16_t code;
    int32_t bite;
};
constexpr Chaser Chasers[] = {
    {ocAnt, 10}, {ocDevil, 20}, {ocCow, 30}, {ocChigger, 40}, {ocHorse, 90}, {ocPig, 50},
};

int Distance(int x1, int y1, int x2, int y2) { return std::abs(x1 - x2) + std::abs(y1 - y2); }

void AddTarget(World& w, int32_t& count, int x, int y)
{
    // Targets past the capacity are dropped, so a crowded room never writes beyond the array.
    if (count >= TargetCapacity) return;
    w.Targets[count++] = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

} // namespace

int32_t CollectTargets(World& w, IGameHost& host)
{
    int32_t count = 0;
    for (int y = 0; y < w.RoomHeight; ++y) {
        if (ScanPumpStops(w, host)) return count;
        for (int x = 0; x < w.RoomWidth; ++x)
            if (IsPlayerTile(w, x, y)) AddTarget(w, count, x, y);
    }
    if (!w.Player1.Dead) AddTarget(w, count, w.Player1.X, w.Player1.Y);
    if (w.NumPlayers == 2 && !w.Player2.Dead) AddTarget(w, count, w.Player2.X, w.Player2.Y);
    return count;
}

void NearestTarget(const World& w, int x, int y, int& tx, int& ty)
{
    tx = x;
    ty = y;
    if (w.TargetCount <= 0) return;
    int best = 0;
    for (int i = 0; i < w.TargetCount && i < TargetCapacity; ++i)
        if (Distance(x, y, w.Targets[i].x, w.Targets[i].y) <= Distance(x, y, w.Targets[best].x, w.Targets[best].y))
            best = i;
    tx = w.Targets[best].x;
    ty = w.Targets[best].y;
}

void ChaseStep(World& w, IGameHost& host, int tx, int ty, int x, int y, int& nx, int& ny)
{
    int bx = x, by = y;
    int searches = 0;
    bool moved = false;
    do {
        const int cx = bx, cy = by;
        moved = false;
        // Each neighbour must beat the best found so far, so the closest cell wins, and of equal
        // ones the first in row order; the chaser's own cell never wins. Example: from (5,5)
        // towards (8,5), (6,5) at distance 2 is taken over (6,4) and (6,6) at 3.
        for (int j = cy - 1; j <= cy + 1; ++j)
            for (int i = cx - 1; i <= cx + 1; ++i)
                if (CanEnemyEnter(w, i, j) && Distance(tx, ty, i, j) < Distance(tx, ty, bx, by)) {
                    bx = i;
                    by = j;
                    moved = true;
                }
        ++searches;
        if (ScanPumpStops(w, host)) moved = false;
    } while (moved && IsEnemyBrick(w, bx, by) && searches < ChaseSearchLimit);
    // A search that found nothing closer, ran into the limit or was cut off by a stop leaves the
    // chaser where it was.
    bool stays = !moved || searches >= ChaseSearchLimit;
    nx = stays ? x : bx;
    ny = stays ? y : by;
}

void ChaserRule(World& w, IGameHost& host, int x, int y, int16_t code)
{
    const Chaser* chaser = nullptr;
    for (const Chaser& c : Chasers)
        if (c.code == code) chaser = &c;
    if (!chaser) return;
    int tx, ty, nx, ny;
    NearestTarget(w, x, y, tx, ty);
    ChaseStep(w, host, tx, ty, x, y, nx, ny);
    if (w.Stopped || (nx == x && ny == y)) return;
    // The message loop in the search may have let a player put a bomb where the chaser is going.
    if (!IsEmpty(w, nx, ny) && !IsPlayerTile(w, nx, ny)) return;
    LeaveCell(w, host, x, y, code);
    // The player's tile code tells DamagePlayer whose life falls; the chaser is not put back.
    if (IsPlayerTile(w, nx, ny)) DamagePlayer(w, host, chaser->bite, w.Cell(nx, ny), 1);
    else PutCell(w, host, nx, ny, code);
}
