#pragma once
// When the shootable walls of a room crumble while nobody shoots: the room scan's own erosion
// run over the room scan after scan with nothing else changing. Darts, creatures and lasers
// never build a wall, so no wall stands longer in play than here (a bullet only makes it sooner).
#include <array>
#include <climits>
#include <cstdint>

#include "rules/world.h"

inline constexpr int NeverCrumbles = INT_MAX;

// The room's cells, numbered y * 20 + x.
using RoomCodes = std::array<int, MapRoomWidth * MapRoomHeight>;
using RoomScans = std::array<int, MapRoomWidth * MapRoomHeight>;

// For each cell of the room, the creature scan (counted from 1) in which the shootable wall
// there crumbles to floor; NeverCrumbles for a wall that stands and for every other cell.
RoomScans WallCrumbleScans(const RoomCodes& room);
