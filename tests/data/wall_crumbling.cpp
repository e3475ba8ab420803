/*
 * Finds the scan in which each shootable wall of a room first becomes floor. The room goes into a
 * fresh World, and each scan calls CopyRoom and runs ErodeWall on every cell that RoomCopy shows
 * as a shootable wall. It then stamps the scan number wherever RoomCopy still shows the wall but
 * the live cell is floor.
 */
#include "wall_crumbling.h"

#include <memory>

#include "common/object_codes.h"
#include "rules/growth_and_erosion.h"
#include "rules/quiet_host.h"
#include "rules/room_map.h"

RoomScans WallCrumbleScans(const RoomCodes& room)
{
    RoomScans crumbles;
    crumbles.fill(NeverCrumbles);
    auto world = std::make_unique<World>();  // the room as the current room
    for (int y = 0; y < MapRoomHeight; ++y)
        for (int x = 0; x < MapRoomWidth; ++x) world->Cell(x, y) = static_cast<int16_t>(room[y * MapRoomWidth + x]);
    // Scan after scan until a scan crumbles nothing more.
    QuietHost host;
    // crumbled starts at 1 so that the first scan runs; a scan that stamps nothing ends the loop.
    for (int scan = 1, crumbled = 1; crumbled > 0; ++scan) {
        CopyRoom(*world);
        for (int y = 0; y < MapRoomHeight; ++y)
            for (int x = 0; x < MapRoomWidth; ++x)
                if (world->RoomCopy[x][y] == ocBrickShootable) ErodeWall(*world, host, x, y, ocBrickShootable);
        crumbled = 0;
        for (int y = 0; y < MapRoomHeight; ++y)
            for (int x = 0; x < MapRoomWidth; ++x)
                if (world->RoomCopy[x][y] == ocBrickShootable && world->Cell(x, y) == ocFloor) {
                    crumbles[y * MapRoomWidth + x] = scan;
                    ++crumbled;
                }
    }
    return crumbles;
}
