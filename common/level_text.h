#pragma once
// A level as map text, in the editor's layout: 36 lines of 60 characters for the grid and a 37th
// line of 40 for the file's tail, each cell written as the character of its code + 48 ("0" floor,
// "1" solid wall ... "~" 78). The shipped levels are kept in this form and turned into level files
// by the level generator.
#include <string>
#include <vector>

// Reads map text into the FeldSize values of a level file (cell i at place i, then the tail).
// Line ends may be LF or CR LF; a last line end is optional. Returns false with a message naming
// the line and column of the first fault when the text is not in the layout above.
bool ParseLevelText(const std::string& text, std::vector<int8_t>& values, std::string& error);
