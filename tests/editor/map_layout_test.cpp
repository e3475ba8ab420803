// The map text's layout, counting, values, range and fill, without a window.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/feld_codec.h"
#include "editor/map_layout.h"
#include "editor_fixtures.h"

using namespace editor;

namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\r') lines.emplace_back();
        else lines.back() += c;
    }
    return lines;
}

std::string Cells(const std::vector<int>& values)
{
    std::string s;
    for (int v : values) s += static_cast<char>(v + 48);
    return s;
}

} // namespace

TEST(MapLayout, FullLevelIs37LinesOf2236Characters)
{
    std::vector<int> values = fixtures::StandardLevel();
    std::string text = MapTextOfValues(values);
    ASSERT_EQ(text.size(), 2236u);
    std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 37u);
    for (int r = 0; r < 36; ++r) EXPECT_EQ(lines[r].size(), 60u) << "row " << r;
    EXPECT_EQ(lines[36].size(), 40u);
    EXPECT_NE(text.back(), '\r');
    // Every cell stands at its position, a break counting as one character.
    for (int i : {0, 59, 60, 1000, 2159, 2160, 2199}) EXPECT_EQ(text[CellPosition(i)], static_cast<char>(values[i] + 48)) << i;
    EXPECT_EQ(CellPosition(60), 61);
    EXPECT_EQ(CellPosition(2100), 2135);
}

TEST(MapLayout, ValuesBecomeCharactersModulo256AndANulEndsTheText)
{
    struct Case {
        int cell;
        int value;
        size_t length;  // of the text
        int valid;      // valid text length
    };
    const Case cases[] = {
        {100, -48, 101, 100},   // the text ends at cell 100 (one break before cell 60)
        {0, -48, 0, 0},
        {2199, -48, 2235, 2199},
        {100, -35, 2236, 2199}, // a CR inside the cells
        {100, -38, 2236, 2199}, // a LF
        {100, -1, 2236, 2199},  // character 47, no map character
        {100, 78, 2236, 2200},  // "~"
    };
    for (const Case& c : cases) {
        std::vector<int> values(FeldSize, 0);
        values[c.cell] = c.value;
        std::string text = MapTextOfValues(values);
        EXPECT_EQ(text.size(), c.length) << c.value << " at " << c.cell;
        EXPECT_EQ(CountMapChars(text), c.valid) << c.value << " at " << c.cell;
        if (c.length > static_cast<size_t>(CellPosition(c.cell))) {
            EXPECT_EQ(static_cast<uint8_t>(text[CellPosition(c.cell)]), static_cast<uint8_t>((c.value + 48) & 0xFF));
        }
    }
}

TEST(MapLayout, ValidTextLengthCountsMapCharactersUpToTheFirstNul)
{
    const std::pair<std::string, int> cases[] = {
        {"", 0},
        {"0~", 2},
        {"/\x7f", 0},                   // 47 and 127 are no map characters
        {std::string("\x80\xff\xb1"), 0}, // above 127: negative as signed bytes
        {" \t1\r2.3", 3},               // blanks, tabs, breaks and full stops are skipped
        {std::string("ab\0cd", 5), 2},  // a NUL ends the count
        {std::string(2300, 'Z'), 2300},
    };
    for (const auto& [text, n] : cases) EXPECT_EQ(CountMapChars(text), n) << text;
}

TEST(MapLayout, SavedValuesAreTheFirst2200ValidCharactersWhereverTheyStand)
{
    std::vector<int> level = fixtures::StandardLevel();
    std::string cells = Cells(level);
    std::string spaced;
    for (char c : cells) spaced += std::string(" \t") + c;
    std::string longer = cells + std::string(100, '5');
    std::string shorter = cells.substr(0, 2000) + "\r...";
    std::vector<int> shortValues(level.begin(), level.begin() + 2000);
    shortValues.resize(FeldSize, 0);

    const std::pair<std::string, std::vector<int>> cases[] = {
        {LayOutCells(cells), level}, // the standard 37 lines
        {cells, level},              // one long line
        {spaced, level},             // blanks and tabs between the cells
        {longer, level},             // 2,300 valid characters: the last 100 are not written
        {shorter, shortValues},      // fewer than 2,200: the missing cells are floor
        {"", std::vector<int>(FeldSize, 0)},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(MapValues(text, FeldSize), expected);
        // What a save writes decodes to the same values.
        std::string bytes = LevelBytesOfText(text);
        ASSERT_EQ(bytes.size(), static_cast<size_t>(FeldSize));
        EXPECT_EQ(DecodeLevelBytes(std::vector<uint8_t>(bytes.begin(), bytes.end())), expected);
    }
    // The preview takes the grid's 2,160 values only.
    EXPECT_EQ(MapValues(cells, FeldCells), std::vector<int>(level.begin(), level.begin() + FeldCells));
}

TEST(MapLayout, RangeStartsAt1000AndMinus100)
{
    EXPECT_EQ(RangeText(RangeOfValues(fixtures::StandardLevel())), "Min = 0 Max = 24");
    EXPECT_EQ(RangeText(RangeOfValues(std::vector<int>(FeldSize, -120))), "Min = -120 Max = -100");
    std::vector<int> mixed(FeldSize, 5);
    mixed[7] = -128;
    mixed[9] = 78;
    EXPECT_EQ(RangeText(RangeOfValues(mixed)), "Min = -128 Max = 78");
}

TEST(MapLayout, DecodedFileValuesAreClampedAndSigned)
{
    // Whatever the key, a byte that unscrambles to x decodes as x read signed, above 77 as 78.
    const std::pair<int, int> cases[] = {{0, 0}, {77, 77}, {78, 78}, {100, 78}, {127, 78}, {0x80, -128}, {0xFF, -1}};
    for (const auto& [plain, value] : cases) {
        std::vector<uint8_t> bytes(FeldSize);
        for (int i = 0; i < FeldSize; ++i) bytes[i] = static_cast<uint8_t>(plain ^ FeldKey[i % 10]);
        std::vector<int> values = DecodeLevelBytes(bytes);
        EXPECT_TRUE(std::all_of(values.begin(), values.end(), [&](int v) { return v == value; })) << plain;
    }
}

TEST(MapLayout, FillPutsTheObjectOnValidCharactersOnly)
{
    const std::pair<std::string, std::string> cases[] = {
        {"0", "A"},
        {"12 3.4", "AA A.A"},
        {"00\r00", "AA\rAA"},            // a break stays where it was
        {" .\r\t", " .\r\t"},            // nothing valid: the text stays
        {"~\x7f\x80/", "A\x7f\x80/"},    // 127, bytes above it and 47 pass unchanged
        {"Open a FELD file.", "AAAA A AAAA AAAA."},
    };
    for (const auto& [selection, filled] : cases) EXPECT_EQ(FillSelection(selection, 'A'), filled) << selection;
    std::string whole = LayOutCells(std::string(FeldSize, '0')) + LayOutCells(std::string(FeldSize, '0'));
    std::string filled = FillSelection(whole, '1');
    EXPECT_EQ(filled.size(), whole.size());
    EXPECT_EQ(std::count(filled.begin(), filled.end(), '1'), 2 * FeldSize);
}
