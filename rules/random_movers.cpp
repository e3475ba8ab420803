/*
 * Moves the wandering creatures one random cell per creature scan. RandomStep draws whether and
 * where to go, hands a step onto an enemy wall to CrossEnemyBricks and a step out of the interior
 * to PassToNeighbourRooms.
 */
#include "rules/random_movers.h"

#include "rules/damage.h"
#include "rules/producers.h"
#include "rules/room_cells.h"
#include "rules/scan_cells.h"
#include "rules/tile_classes.h"

namespace {

constexpr int StepChance = 3;
constexpr int32_t MoverBite = 50;

} // namespace

void CrossEnemyBricks(const World& w, int d, int x, int y, int& tx, int& ty)
{
    DirectionStep s = StepOf(d);
    int cx = tx, cy = ty;
    while (IsEnemyBrick(w, cx, cy)) {
        cx += s.dx;
        cy += s.dy;
    }
    if (IsEmpty(w, cx, cy) || IsPlayerTile(w, cx, cy)) {
        tx = cx;
        ty = cy;
    } else {
        tx = x;
        ty = y;
    }
}

void RandomStep(World& w, IGameHost& host, int x, int y, int16_t code)
{
    if (host.Random(StepChance) != 1) return;
    int d = host.Random(8);
    DirectionStep s = NeighbourStep(d);
    int tx = x + s.dx, ty = y + s.dy;
    if (!InInterior(w, tx, ty)) {
        if (!PassToNeighbourRooms(w, x, y, code)) LeaveCell(w, host, x, y, code);
        return;
    }
    if (!CanEnemyEnter(w, tx, ty)) return;
    // Passes d + 1 because NeighbourStep(d) is the TDirection d + 1, so the walls are crossed
    // along the drawn step.
    if (IsEnemyBrick(w, tx, ty)) CrossEnemyBricks(w, d + 1, x, y, tx, ty);
    if (tx == x && ty == y) return;
    LeaveCell(w, host, x, y, code);
    if (IsPlayerTile(w, tx, ty)) DamagePlayer(w, host, MoverBite, w.Cell(tx, ty), 0);
    else PutCell(w, host, tx, ty, code);
}
