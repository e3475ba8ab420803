#pragma once
// The map text as the editor shows a level: one character per cell, the cell's value + 48,
// a line break (CR) before every row of 60 cells but the first, the 40 tail cells as a last line.
// Plain functions on the text's bytes (one byte per character, a break as CR), used by the
// window, the palette's fill, the room tools and the preview.
#include <cstdint>
#include <string>
#include <vector>

namespace editor {

inline constexpr char CellBreak = '\r';

// True for a valid map character: its code, read as a signed 8-bit number, is 48 ("0") to
// 126 ("~"), that is the values 0 to 78.
bool IsMapChar(char c);

// The valid text length: the number of valid map characters before the first NUL.
int CountMapChars(const std::string& text);

// The text position of cell i in the standard layout (a break counts as one character).
int CellPosition(int cell);

// Lays cells out in the standard layout: a CR before each cell whose number is a multiple of 60
// other than 0; a full level of 2,200 cells gives 2,236 characters in 37 lines.
std::string LayOutCells(const std::string& cells);

// The map text of a decoded level: the characters (v + 48) mod 256 laid out, cut at the first
// NUL (a value of -48 ends the text at its cell).
std::string MapTextOfValues(const std::vector<int>& values);

// The first count values of a text (its valid characters minus 48, in text order, wherever
// they stand); the cells after the last valid character are floor (0).
std::vector<int> MapValues(const std::string& text, int count);

// The smallest and the largest value of an opened file, as the open reports them: the
// smallest starts at 1,000 and the largest at -100.
struct ValueRange {
    int min = 1000;
    int max = -100;
};
ValueRange RangeOfValues(const std::vector<int>& values);
// "Min = 0 Max = 24".
std::string RangeText(const ValueRange& range);

// The decoded values of a level file's 2,200 bytes.
std::vector<int> DecodeLevelBytes(const std::vector<uint8_t>& bytes);
// The 2,200 bytes a save writes for a map text: its first 2,200 values, missing cells as floor.
std::string LevelBytesOfText(const std::string& text);

// A selection filled with one object: every valid map character becomes ch, every other
// character (breaks, blanks, full stops, bytes above 126) stays; the length never changes.
std::string FillSelection(const std::string& selection, char ch);

} // namespace editor
