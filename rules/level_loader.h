#pragma once
// Loading a level file into the room grid, with the players' start cells.
#include <optional>
#include <string>

#include "rules/game_host.h"
#include "rules/world.h"

// The message shown when a level file is missing, unreadable or too short.
inline constexpr char LevelLoadError[] =
    "Error loading level. Please make sure the FELD files exists and have not been corrupted.";

// A cell of the room grid: room (RoomX, RoomY), cell (X, Y) in it.
struct TMapCell {
    int RoomX = 0;
    int RoomY = 0;
    int X = 0;
    int Y = 0;
};

// The start columns of the two players beside a start marker in column markerX of its room: the
// cells left and right of it, or, for a marker on the room's left or right side, the two cells
// next to it inside the room (column 0: 1 and 2; column 19: 17 and 18).
struct TStartColumns {
    int Player1 = 0;
    int Player2 = 0;
};
TStartColumns StartColumnsBeside(int markerX);

// The level's start marker: the first cell holding 23, searching by room row, then room column,
// then cell row, then cell column. Nothing when the map holds no marker.
std::optional<TMapCell> FindStartMarker(const World& w);

// Loads level n from dataDir + "FELDS/FELD.nn" (dataDir ends with '/') into the middle 3 x 3
// rooms of a cleared grid, puts the two players' tiles at their start cells, sets the start room
// and shows the title "Level n". Called at a game's start and for each next level. Returns true
// when the level cannot be loaded (missing, unreadable or shorter than a level file): the error is
// shown and the map is left cleared.
bool LoadLevel(World& w, IGameHost& host, const std::string& dataDir, int n);
