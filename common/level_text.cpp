/*
 * Turns map text into level file values: the text is cut into lines, each line's length is checked
 * against its place, and each character is taken as its code minus 48.
 */
#include "common/level_text.h"

#include "common/feld_codec.h"

namespace {

constexpr int TailLength = FeldSize - FeldCells;

// A line end at the very end adds no empty line, since the loop stops once start reaches the size;
// a CR before each LF is dropped.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

} // namespace

bool ParseLevelText(const std::string& text, std::vector<int8_t>& values, std::string& error)
{
    values.clear();
    std::vector<std::string> lines = SplitLines(text);
    if (lines.size() != static_cast<size_t>(FeldHeight + 1)) {
        error = "the text has " + std::to_string(lines.size()) + " lines, not " + std::to_string(FeldHeight + 1);
        return false;
    }
    std::vector<int8_t> read;
    read.reserve(FeldSize);
    for (size_t r = 0; r < lines.size(); ++r) {
        // Grid lines hold FeldWidth cells; the last line holds the tail, the values that follow
        // the FeldCells grid cells.
        const size_t length = r < static_cast<size_t>(FeldHeight) ? FeldWidth : TailLength;
        if (lines[r].size() != length) {
            error = "line " + std::to_string(r + 1) + " has " + std::to_string(lines[r].size()) + " characters, not "
                    + std::to_string(length);
            return false;
        }
        for (size_t c = 0; c < length; ++c) {
            // '0' (48) gives 0 and '~' (126) gives 78; anything below '0' turns negative and is
            // refused.
            int v = static_cast<unsigned char>(lines[r][c]) - 48;
            if (v < 0 || v > FeldClampValue) {
                error = "line " + std::to_string(r + 1) + ", column " + std::to_string(c + 1) + ": '" + lines[r][c]
                        + "' is not a map character";
                return false;
            }
            read.push_back(static_cast<int8_t>(v));
        }
    }
    values = std::move(read);
    error.clear();
    return true;
}
