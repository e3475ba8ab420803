#pragma once
// How far a player gets through a level: the walk the shipped-level check makes. It takes straight
// steps only (the way two players must walk together), through cells a player can enter or clear
// by shooting but not through baby pig producers (the room scan grows them into adult ones that
// nothing removes), along slides as they carry him, into a neighbouring room onto whatever its
// facing cell holds (the room change puts the player's figure over it: a wall or door there is
// passed, a key or the finish lost), and through a door only with a key picked up on the way and
// not yet spent on another door.
#include <array>
#include <cstdint>
#include <vector>

struct LevelWalk {
    bool FinishReached = false;
    // The level rooms (column + 3 * row) in which the player can set foot.
    std::array<bool, 9> RoomsReached{};
};

// Walks the level's FeldCells cells (cell i at column i % 60, row i / 60) from the grid cell
// (col, row), trying every order in which the keys found may open the doors.
LevelWalk WalkLevel(const std::vector<int8_t>& cells, int col, int row);
