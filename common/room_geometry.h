#pragma once
// The size of one room of a level. A level's grid of 60 x 36 cells is three by three rooms of
// MapRoomWidth columns by MapRoomHeight rows; the game's map holds them inside a ring of outer
// rooms, and the editor walls their borders.
inline constexpr int MapRoomWidth = 20;
inline constexpr int MapRoomHeight = 12;
