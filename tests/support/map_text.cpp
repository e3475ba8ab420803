/*
 * Converts between a room's cells in w.Map and lines of map text, one cell per character or braced
 * number.
 */
#include "support/map_text.h"

#include <gtest/gtest.h>

#include <cstdlib>

void SetRoomText(World& w, int rx, int ry, const std::vector<std::string>& lines)
{
    ASSERT_EQ(lines.size(), static_cast<size_t>(MapRoomHeight)) << "a room has 12 lines";
    for (int y = 0; y < MapRoomHeight; ++y) {
        const std::string& line = lines[y];
        int x = 0;
        // i walks characters and x walks cells, so "{80}" advances i by four but x by one.
        for (size_t i = 0; i < line.size(); ++i, ++x) {
            ASSERT_LT(x, MapRoomWidth) << "line " << y << " is longer than 20 cells";
            int code;
            if (line[i] == '{') {
                size_t end = line.find('}', i);
                ASSERT_NE(end, std::string::npos);
                code = std::atoi(line.substr(i + 1, end - i - 1).c_str());
                i = end;
            } else {
                // A plain character stands for its value less 48: '0' is 0 and 'A' is 17; the
                // signed char cast makes bytes above 127 negative.
                code = static_cast<signed char>(line[i]) - 48;
            }
            w.Map[rx][ry][x][y] = static_cast<int16_t>(code);
        }
        ASSERT_EQ(x, MapRoomWidth) << "line " << y << " is not 20 cells";
    }
}

std::string CellText(int c)
{
    // Codes 0 to 78 get one character: 17 gives "A", while 80 gives "{80}" and -1 gives "{-1}".
    if (c >= 0 && c <= 78) return std::string(1, static_cast<char>(c + 48));
    std::string text = "{";
    text += std::to_string(c);
    text += '}';
    return text;
}

std::vector<std::string> RoomText(const World& w, int rx, int ry)
{
    std::vector<std::string> lines;
    for (int y = 0; y < MapRoomHeight; ++y) {
        std::string line;
        for (int x = 0; x < MapRoomWidth; ++x) line += CellText(w.Map[rx][ry][x][y]);
        lines.push_back(line);
    }
    return lines;
}
