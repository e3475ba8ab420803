#pragma once
// Copies of objects that stand on an edge of the current room, put into the facing cells of the
// neighbouring rooms, where they wait until that room is shown.
#include <cstdint>
#include <span>

#include "rules/world.h"

// One coordinate of a copy's cell: a fixed column or row, or the object's own moved by an offset.
struct EdgeCoord {
    bool own;
    int8_t value;
};
constexpr EdgeCoord AtLine(int v) { return {false, static_cast<int8_t>(v)}; }
constexpr EdgeCoord Beside(int offset) { return {true, static_cast<int8_t>(offset)}; }

// One edge copy: it applies to an object in column atX and row atY (-1: any); the copy goes into
// the room roomDx, roomDy away from the current one, at cell (toX, toY).
struct EdgeCopy {
    int8_t atX;
    int8_t atY;
    int8_t roomDx;
    int8_t roomDy;
    EdgeCoord toX;
    EdgeCoord toY;
};

// The room's exit lines: the first cells of the interior on the left and at the top, the last
// column and row on the right and at the bottom.
inline constexpr int8_t FirstLine = 1;
inline constexpr int8_t LastColumn = MapRoomWidth - 1;
inline constexpr int8_t LastRow = MapRoomHeight - 1;
inline constexpr int8_t AnyLine = -1;

// True when the copy applies to an object standing at (x, y).
bool EdgeCopyApplies(const EdgeCopy& e, int x, int y);

// The first copy of the list that applies at (x, y), or null.
const EdgeCopy* FirstEdgeCopy(std::span<const EdgeCopy> copies, int x, int y);

// Puts the copy of code for an object at (x, y) into its neighbouring room. Returns true, writing
// nothing, when that room lies outside the grid, when the copy's cell lies outside a room or when
// that cell does not hold floor.
bool PutEdgeCopy(World& w, const EdgeCopy& e, int x, int y, int16_t code);
