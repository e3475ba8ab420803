// Map text of a level in the editor's layout: what it reads and what it refuses.
#include <gtest/gtest.h>

#include "common/feld_codec.h"
#include "common/level_text.h"

namespace {

// A valid text: row r is filled with the character of value r, the tail with '~'.
std::string Text(const std::string& lineEnd = "\n")
{
    std::string text;
    // Row r is the character '0' + r, so it reads as value r; the tail is FeldSize - FeldCells
    // (40) characters of '~', which is '0' + 78.
    for (int r = 0; r < FeldHeight; ++r) text += std::string(FeldWidth, static_cast<char>('0' + r)) + lineEnd;
    return text + std::string(FeldSize - FeldCells, '~') + lineEnd;
}

TEST(LevelText, ReadsTheEditorLayout)
{
    // Both line ends must give the same values, so a "\r\n" text is read without its '\r'.
    for (const char* end : {"\n", "\r\n"}) {
        std::vector<int8_t> values;
        std::string error;
        ASSERT_TRUE(ParseLevelText(Text(end), values, error)) << error;
        ASSERT_EQ(values.size(), static_cast<size_t>(FeldSize));
        EXPECT_EQ(values[0], 0);
        // Row 0 fills indexes 0-59 and row 1 starts at 60: values lie row after row with no gap.
        EXPECT_EQ(values[59], 0);
        EXPECT_EQ(values[60], 1);
        EXPECT_EQ(values[FeldCells - 1], 35);
        EXPECT_EQ(values[FeldCells], 78);
        EXPECT_EQ(values[FeldSize - 1], 78);
    }
    std::vector<int8_t> values;
    std::string error;
    std::string noLastEnd = Text();
    // Without its last line end the text still reads.
    noLastEnd.pop_back();
    EXPECT_TRUE(ParseLevelText(noLastEnd, values, error)) << error;
}

TEST(LevelText, RefusesOtherLayouts)
{
    std::string shortLine = Text();
    shortLine.erase(61, 1);
    std::string badChar = Text();
    badChar[62] = '/';
    std::string highChar = Text();
    highChar[63] = '\x7f';
    std::string longTail = Text();
    // Inserting before the last '\n' makes the tail 41 characters.
    longTail.insert(longTail.size() - 1, "0");
    const struct {
        const char* what;
        std::string text;
        std::string error;
    } cases[] = {
        {"an empty text", "", "the text has 0 lines, not 37"},
        {"no tail", Text().substr(0, FeldCells + FeldHeight), "the text has 36 lines, not 37"},
        {"a short row", shortLine, "line 2 has 59 characters, not 60"},
        {"a character below '0'", badChar, "line 2, column 2: '/' is not a map character"},
        {"a character above '~'", highChar, "line 2, column 3: '\x7f' is not a map character"},
        {"a long tail", longTail, "line 37 has 41 characters, not 40"},
    };
    for (const auto& c : cases) {
        // Starts with five values, so the test shows that a refused text leaves the vector empty.
        std::vector<int8_t> values(5);
        std::string error;
        EXPECT_FALSE(ParseLevelText(c.text, values, error)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
        EXPECT_TRUE(values.empty()) << c.what;
    }
}

} // namespace
