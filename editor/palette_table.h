#pragma once
// The object palette's two columns: which object each row offers, the picture it shows and the
// description shown while the mouse is over it, and how a row becomes a map character.
#include <string>

namespace editor {

inline constexpr int PaletteRowHeight = 32;
inline constexpr int Column1Rows = 32;
inline constexpr int Column2Rows = 31;
// The hint and conversion index of column 2's row r is r + Column2Base.
inline constexpr int Column2Base = 32;

struct PaletteEntry {
    int code;         // the object code the entry puts into the map
    int pictureCode;  // the code whose picture file the entry shows
    const char* hint; // the description under the mouse
};

// Row r of column 1 (0 to 31) and of column 2 (0 to 30).
const PaletteEntry& Column1Entry(int row);
const PaletteEntry& Column2Entry(int row);

// The row of a mouse position y in a palette column: y / 32, truncated toward zero, so a drag
// just above the column (y -31 to -1) still counts as row 0.
int PaletteRow(int y);

// The description of column 1's row, or "???" outside rows 0 to 31.
std::string Column1Hint(int row);
// The description of column 2's index (row + 32), or "???" outside 32 to 62.
std::string Column2Hint(int index);
// The map character of column 1's row: its object's code + 48 (row + 48), or "0" outside rows
// 0 to 31.
char Column1Char(int row);
// The map character of column 2's index: its object's code + 48 (index + 48 for 32 to 42,
// index + 53 for 43 to 62), or "0" otherwise.
char Column2Char(int index);

// The label beside an entry's picture: " = " and the object's map character.
std::string PaletteLabel(int code);

} // namespace editor
