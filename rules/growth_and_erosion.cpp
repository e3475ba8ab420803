/*
 * Creature-scan rules for cells that change on their own: a pig producer moves to the next code by
 * chance, and a shootable wall with too little support becomes floor.
 */
#include "rules/growth_and_erosion.h"

#include "rules/room_cells.h"
#include "rules/tile_classes.h"

namespace {

constexpr int WallSupport = 2;

constexpr DirectionStep Orthogonal[4] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

} // namespace

void GrowPigProducer(World& w, IGameHost& host, int x, int y, int16_t code)
{
    if (host.Random(PigGrowthChance) != 1) return;
    if (w.Cell(x, y) == code) PutCell(w, host, x, y, static_cast<int16_t>(code + 1));
}

void ErodeWall(World& w, IGameHost& host, int x, int y, int16_t code)
{
    int support = 0;
    for (DirectionStep s : Orthogonal) {
        int nx = x + s.dx, ny = y + s.dy;
        if (OutsideRoom(w, nx, ny)) continue;
        // Support is read from RoomCopy, so a wall that crumbled earlier in this scan still holds
        // its neighbours up.
        int16_t was = w.RoomCopy[nx][ny];
        if (was == ocBrickSolid || was == ocBrickShootable) ++support;
    }
    if (support < WallSupport && w.Cell(x, y) == code) PutCell(w, host, x, y, ocFloor);
}
