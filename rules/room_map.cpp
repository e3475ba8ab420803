/*
 * Keeps the room grid. SetRoom and PutInRoom report a refusal with true, and CopyRoom snapshots
 * the current room through w.Cell so the scan reads the cells as they were.
 */
#include "rules/room_map.h"

void ClearMap(World& w)
{
    w.RoomCols = MapRoomCols;
    w.RoomRows = MapRoomRows;
    w.RoomWidth = MapRoomWidth;
    w.RoomHeight = MapRoomHeight;
    w.TargetCount = 0;
    w.RoomX = w.RoomY = w.StartRoomX = w.StartRoomY = 0;
    for (int rx = 0; rx < MapRoomCols; ++rx)
        for (int ry = 0; ry < MapRoomRows; ++ry)
            for (int x = 0; x < MapRoomWidth; ++x)
                for (int y = 0; y < MapRoomHeight; ++y) {
                    // Only the border of the whole grid is brick: room (0, 0) gets it on column 0
                    // and row 0, but column 0 stays floor in rooms outside grid column 0.
                    bool edge = (rx == 0 && x == 0) || (rx == MapRoomCols - 1 && x == MapRoomWidth - 1)
                                || (ry == 0 && y == 0) || (ry == MapRoomRows - 1 && y == MapRoomHeight - 1);
                    w.Map[rx][ry][x][y] = edge ? ocBrickEdge : ocFloor;
                }
}

bool SetRoom(World& w, int x, int y)
{
    if (x < 0 || y < 0 || x >= w.RoomCols || y >= w.RoomRows) return true;
    w.RoomX = static_cast<int16_t>(x);
    w.RoomY = static_cast<int16_t>(y);
    return false;
}

void CopyRoom(World& w)
{
    for (int x = 0; x < w.RoomWidth; ++x)
        for (int y = 0; y < w.RoomHeight; ++y) w.RoomCopy[x][y] = w.Cell(x, y);
}

bool PutInRoom(World& w, int roomX, int roomY, int x, int y, int16_t code)
{
    if (roomX < 0 || roomX >= w.RoomCols || roomY < 0 || roomY >= w.RoomRows) return true;
    if (x < 0 || x >= w.RoomWidth || y < 0 || y >= w.RoomHeight) return true;
    int16_t& cell = w.Map[roomX][roomY][x][y];
    // Refusing anything but floor keeps a copy from overwriting an object already in that room.
    if (cell != ocFloor) return true;
    cell = code;
    return false;
}
