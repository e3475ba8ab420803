#pragma once
// The world of a running game: the 5 x 5 room map, the current room, the two players, the tick
// counters and the room scan's target list.
#include <cstdint>

#include "common/object_codes.h"
#include "common/room_geometry.h"
#include "rules/player.h"

// A chaser's target cell in the current room.
struct TTarget {
    int16_t x = 0;
    int16_t y = 0;
};

inline constexpr int MapRoomCols = 5;
inline constexpr int MapRoomRows = 5;
inline constexpr int TargetCapacity = 600;

struct World {
    TPlayer Player1;
    TPlayer Player2;
    TTarget Targets[TargetCapacity] = {};
    int32_t TargetCount = 0;

    int32_t RoomCols = MapRoomCols;
    int32_t RoomRows = MapRoomRows;
    int32_t RoomWidth = MapRoomWidth;
    int32_t RoomHeight = MapRoomHeight;
    // Map[room column][room row][x][y]
    int16_t Map[MapRoomCols][MapRoomRows][MapRoomWidth][MapRoomHeight] = {};
    // RoomCopy[x][y]: the current room as the last CopyRoom saw it
    int16_t RoomCopy[MapRoomWidth][MapRoomHeight] = {};
    int16_t RoomX = 0;
    int16_t RoomY = 0;
    int16_t StartRoomX = 0;
    int16_t StartRoomY = 0;

    // Players in the running game (1 or 2).
    int32_t NumPlayers = 1;

    // Set when the game stops (it ends, is aborted or the program quits) and cleared when a game
    // starts: a rule that runs on after a run of the message loop tests it and does nothing more.
    bool Stopped = false;

    // The tick counters: 1 at program start, never reset. Kept wide so that they never wrap.
    int64_t Tick = 1;
    int64_t Tick16 = 1;
    int64_t Tick32 = 1;
    int64_t Tick48 = 1;

    // The cell (x, y) of the current room; the caller keeps x and y inside the room.
    int16_t& Cell(int x, int y) { return Map[RoomX][RoomY][x][y]; }
    int16_t Cell(int x, int y) const { return Map[RoomX][RoomY][x][y]; }

    // The player with number n (2 gives Player2, anything else Player1).
    TPlayer& PlayerOf(int n) { return n == 2 ? Player2 : Player1; }
};
