/*
 * Lists the cells where one step of a chaser can end, walking across runs of enemy walls from its
 * eight neighbours.
 */
#include "chaser_step.h"

#include "rules/player.h"
#include "rules/world.h"

std::vector<int> ChaserStepEnds(int x, int y, const std::function<bool(int x, int y)>& isBrick)
{
    std::vector<int> ends, bricks;
    // Marks each cell once, so a wall reached along two paths is crossed only once; the start cell
    // is marked first, so it never becomes an end.
    std::vector<bool> seen(MapRoomWidth * MapRoomHeight, false);
    seen[y * MapRoomWidth + x] = true;
    auto look = [&](int at) {
        for (int d = dirN; d <= dirNW; ++d) {
            const DirectionStep s = StepOf(d);
            const int nx = at % MapRoomWidth + s.dx, ny = at / MapRoomWidth + s.dy;
            // Cells off the room or already marked are skipped.
            if (nx < 0 || nx >= MapRoomWidth || ny < 0 || ny >= MapRoomHeight || seen[ny * MapRoomWidth + nx]) continue;
            seen[ny * MapRoomWidth + nx] = true;
            (isBrick(nx, ny) ? bricks : ends).push_back(ny * MapRoomWidth + nx);
        }
    };
    look(y * MapRoomWidth + x);
    // Bricks wait on a stack, so a run is followed cell by cell: a brick east of the chaser adds
    // its own unmarked neighbours as ends or further bricks.
    while (!bricks.empty()) {
        const int brick = bricks.back();
        bricks.pop_back();
        look(brick);
    }
    return ends;
}
