#pragma once
// The room grid: clearing it, choosing the current room, copying it for the room scan and
// placing objects into the cells of any room.
#include <cstdint>

#include "rules/world.h"

// Empties the whole grid: floor everywhere, edge brick on the grid's outer edge; the current and
// the start room become (0, 0) and the target list is emptied. RoomCopy is left as it is.
void ClearMap(World& w);

// Makes room (x, y) the current room. Returns true, changing nothing, for a room outside the grid.
bool SetRoom(World& w, int x, int y);

// Copies the current room into RoomCopy for the room scan.
void CopyRoom(World& w);

// Puts code into cell (x, y) of room (roomX, roomY) when that cell holds floor. Returns true,
// writing nothing, for a room or a cell outside the grid or a cell that is not floor. Draws nothing.
bool PutInRoom(World& w, int roomX, int roomY, int x, int y, int16_t code);
