/*
 * Converts between the map text, a level's cell values and its saved bytes: characters 48 to 126
 * stand for the values 0 to 78, and every other character is skipped when reading. Readers stop at
 * the first NUL or once enough values are found, and cells that are missing read as 0.
 */
#include "editor/map_layout.h"

#include "common/feld_codec.h"

namespace editor {

bool IsMapChar(char c)
{
    // The signed cast puts every byte above 127 below zero, so no such byte is ever valid.
    int code = static_cast<int8_t>(c);
    return code >= 48 && code <= 126;
}

int CountMapChars(const std::string& text)
{
    int n = 0;
    for (char c : text) {
        if (c == '\0') break;
        if (IsMapChar(c)) ++n;
    }
    return n;
}

// Each completed row before the cell adds one break; if FeldWidth is 60, cell 125 stands at 125 +
// 2 = 127.
int CellPosition(int cell) { return cell + cell / FeldWidth; }

std::string LayOutCells(const std::string& cells)
{
    std::string text;
    text.reserve(cells.size() + cells.size() / FeldWidth);
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i != 0 && i % FeldWidth == 0) text += CellBreak;
        text += cells[i];
    }
    return text;
}

std::string MapTextOfValues(const std::vector<int>& values)
{
    std::string cells;
    cells.reserve(values.size());
    // A value of -48 becomes NUL, which the cut below turns into the end of the text.
    for (int v : values) cells += static_cast<char>(static_cast<uint8_t>((v + 48) & 0xFF));
    std::string text = LayOutCells(cells);
    size_t nul = text.find('\0');
    if (nul != std::string::npos) text.resize(nul);
    return text;
}

std::vector<int> MapValues(const std::string& text, int count)
{
    std::vector<int> values;
    values.reserve(count);
    for (char c : text) {
        if (static_cast<int>(values.size()) == count) break;
        if (IsMapChar(c)) values.push_back(c - 48);
    }
    // Pads a short text with floor cells, so the result always has count entries.
    values.resize(count, 0);
    return values;
}

ValueRange RangeOfValues(const std::vector<int>& values)
{
    ValueRange r;
    for (int v : values) {
        if (v < r.min) r.min = v;
        if (v > r.max) r.max = v;
    }
    return r;
}

std::string RangeText(const ValueRange& range)
{
    return "Min = " + std::to_string(range.min) + " Max = " + std::to_string(range.max);
}

std::vector<int> DecodeLevelBytes(const std::vector<uint8_t>& bytes)
{
    std::vector<int8_t> decoded = DecodeFeld(bytes);
    return std::vector<int>(decoded.begin(), decoded.end());
}

std::string LevelBytesOfText(const std::string& text)
{
    std::vector<int> values = MapValues(text, FeldSize);
    std::vector<uint8_t> bytes = EncodeFeld(std::vector<int8_t>(values.begin(), values.end()));
    return std::string(bytes.begin(), bytes.end());
}

std::string FillSelection(const std::string& selection, char ch)
{
    std::string filled = selection;
    for (char& c : filled)
        if (IsMapChar(c)) c = ch;
    return filled;
}

} // namespace editor
