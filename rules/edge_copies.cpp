/*
 * Matches edge-copy rules against an object's cell and writes the copy into a neighbouring room
 * through PutInRoom.
 */
#include "rules/edge_copies.h"

#include "rules/room_map.h"

namespace {

// Beside(-1) at column 7 gives 6; AtLine ignores the object's coordinate.
int Resolve(EdgeCoord c, int own) { return c.own ? own + c.value : c.value; }

} // namespace

bool EdgeCopyApplies(const EdgeCopy& e, int x, int y)
{
    return (e.atX == AnyLine || e.atX == x) && (e.atY == AnyLine || e.atY == y);
}

const EdgeCopy* FirstEdgeCopy(std::span<const EdgeCopy> copies, int x, int y)
{
    for (const EdgeCopy& e : copies)
        if (EdgeCopyApplies(e, x, y)) return &e;
    return nullptr;
}

bool PutEdgeCopy(World& w, const EdgeCopy& e, int x, int y, int16_t code)
{
    return PutInRoom(w, w.RoomX + e.roomDx, w.RoomY + e.roomDy, Resolve(e.toX, x), Resolve(e.toY, y), code);
}
