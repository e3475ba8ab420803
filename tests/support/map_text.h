#pragma once
// Rooms written as map text, as the editor shows them: one character per cell, code + 48.
// "{80}" stands for a code that has no handy character (80-98, negative values).
#include <string>
#include <vector>

#include "rules/world.h"

// Fills room (rx, ry) of w from 12 lines of 20 cells each.
void SetRoomText(World& w, int rx, int ry, const std::vector<std::string>& lines);

// The 12 lines of room (rx, ry), with "{n}" for codes below 0 or above 78.
std::vector<std::string> RoomText(const World& w, int rx, int ry);

// A map text character for code c, or "{c}".
std::string CellText(int c);
