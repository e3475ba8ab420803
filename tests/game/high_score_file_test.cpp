// "HighScores.dat" as bytes: the exact layout the game writes, a table that comes back as it went
// out, the bounds of the reader, and the insertion of a new entry into the grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/high_score_file.h"
#include "game/screens/score_entries.h"
#include "platform/vcl.h"
#include "score_tables.h"

namespace {

// The file of a 5 x 3 table, as the game writes it, with a given row 2 line and line 2.
std::string FileOf(const std::string& counts = "5 3", const std::string& row2 = "0  1 2 3 Bob 3 500 1 2 ")
{
    // The signature line and the counts "5 3" (columns, rows) come first. Then come the five
    // widths, twelve further numbers, and the rows. Each cell is written as its length, a blank,
    // its bytes and a blank, so "9 Ann Marie" is one nine-byte cell and "0  " is an empty one.
    return "version1.0\r\n" + counts +
           "\r\n"
           "10 20 30 40 50 \r\n"
           "20 20 20 20 20 20 20 20 20 20 20 20\r\n"
           "0  4 Rank 4 Name 5 Score 6 Levels \r\n"
           "8 gridmark 1 1 9 Ann Marie 3 900 1 3 \r\n" +
           row2 + "\r\n";
}

TEST(ScoreFile, WritesTheGamesLayoutByteForByte)
{
    // TableOf gives the header row and the entries. "gridmark" in the marker column of row 1
    // matches what the game writes, and the bytes must equal FileOf() exactly.
    TScoreGrid g = TableOf({{"Ann Marie", 900, 3}, {"Bob", 500, 2}});
    g.SetCell(ColMarker, 1, "gridmark");
    EXPECT_EQ(FormatScoreFile(g), FileOf());
}

TEST(ScoreFile, ATableComesBackAsItWentOut)
{
    // A name with blanks (also at its ends), an empty name, 8-bit characters, a cell of the
    // longest length and a column past the five the game uses.
    TScoreGrid g = TableOf({{"  two  blanks ", 900, 3}, {"", 500, 2}, {"J\xf6rg M\xfcller \xe9\xff", 10, 1}});
    // A sixth column is added beyond the five the game fills. Its cells in other rows stay empty
    // and are written as "0  ".
    g.SetColCount(6);
    g.SetCell(5, 2, std::string(ScoreFileMaxCellLength, 'x'));
    g.SetCell(ColMarker, 1, "gridmark");
    const std::string bytes = FormatScoreFile(g);
    // "  two  blanks " is 14 bytes, so it is written as "14", a blank, those 14 bytes and a blank.
    // The blanks at its ends are kept, and the empty sixth cell follows.
    EXPECT_NE(bytes.find("\r\n8 gridmark 1 1 14   two  blanks  3 900 1 3 0  \r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n0  1 2 0  3 500 1 2 "), std::string::npos) << "an empty name is 0 and two blanks";
    // The name J, ö, r, g, blank, M, ü, l, l, e, r, blank, é, ÿ is 14 bytes in Latin-1.
    EXPECT_NE(bytes.find(" 14 J\xf6rg M\xfcller \xe9\xff "), std::string::npos) << "lengths count bytes";

    // The reader starts at the design size. Its equality with g then proves the parse resized it
    // to the file's 6 columns and 4 rows. The second round starts from 1 x 1 for the same reason.
    TScoreGrid read(DesignColCount, DesignRowCount);
    ASSERT_TRUE(ParseScoreFile(bytes, ScoreFileSignature, read));
    EXPECT_EQ(read, g);
    TScoreGrid again(1, 1);
    ASSERT_TRUE(ParseScoreFile(FormatScoreFile(read), ScoreFileSignature, again));
    EXPECT_EQ(again, g);
}

TEST(ScoreFile, TheReaderTakesFieldsAcrossAnyWhiteSpace)
{
    // Blanks, tabs, CR and LF all separate fields, and rows need not sit on their own lines. Only
    // the cell lengths mark where a cell ends, so "9 Ann Marie" still reads as one cell, and no
    // final line end is needed.
    const std::string spread = "  version1.0 \n 5\t3 10 20\r\n30 40 50 20 20 20 20 20 20 20 20 20 20 20 20\n"
                               "0  4 Rank 4 Name 5 Score 6 Levels 8 gridmark 1 1 9 Ann Marie 3 900 1 3\n"
                               "0  1 2 3 Bob 3 500 1 2 ";
    TScoreGrid read(1, 1);
    ASSERT_TRUE(ParseScoreFile(spread, ScoreFileSignature, read));
    TScoreGrid expected = TableOf({{"Ann Marie", 900, 3}, {"Bob", 500, 2}});
    expected.SetCell(ColMarker, 1, "gridmark");
    EXPECT_EQ(read, expected);
}

TEST(ScoreFile, AMalformedTableIsRefusedAndTheGridLeftAsItWas)
{
    const std::string good = FileOf();
    // The lambda takes a copy of the bytes and replaces only the first place where from occurs.
    auto replace = [](std::string bytes, const std::string& from, const std::string& to) {
        return bytes.replace(bytes.find(from), from.size(), to);
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    // good.substr(10) drops exactly "version1.0", which is 10 characters. Column counts of 4 and
    // 1001 and a row count of 1 are refused. The bounds test below shows that the limit values
    // themselves are accepted.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"signature with one character more", "version1.0x" + good.substr(10)},
        {"another signature", "version1.1" + good.substr(10)},
        {"a long first token", std::string(100000, 'v') + good.substr(10)},
        {"column count no number", FileOf("x 3")},
        {"row count no number", FileOf("5 x")},
        {"negative column count", FileOf("-1 3")},
        {"huge row count", FileOf("5 1000000000")},
        {"count beyond 32 bits", FileOf("5 99999999999")},
        {"4 columns", FileOf("4 3")},
        {"1001 columns", FileOf("1001 3")},
        {"1 row", FileOf("5 1")},
        {"a width no number", "version1.0\r\n5 3\r\n10 20 x 40 50 \r\n" + good.substr(good.find("20 20 20 20 20 20"))},
        {"the file ends in the spare numbers",
         "version1.0\r\n5 3\r\n10 20 30 40 50 \r\n20 20 20 20 20 20 20 20 20 20 20\r\n"},
        {"a cell of 100000 bytes", FileOf("5 3", "0  1 2 100000 " + std::string(100000, 'x') + " 3 500 1 2 ")},
        {"a negative cell length", FileOf("5 3", "0  1 2 -3 Bob 3 500 1 2 ")},
        {"cut inside a cell", good.substr(0, good.find("Ann Mar"))},
        {"cut before the last cell's blank", good.substr(0, good.rfind("1 2 ") + 1)},
        {"cut before the last row", good.substr(0, good.find("0  1 2"))},
        {"a score that is no number", FileOf("5 3", "0  1 2 3 Bob 3 abc 1 2 ")},
        {"a score that is no number in entry 1", replace(good, "3 900", "3 abc")},
        {"levels that are no number in entry 1", replace(good, "1 3 \r\n0 ", "1 x \r\n0 ")},
        // A cell one byte shorter than its length says takes the blank after it: a number cell
        // is then no number.
        {"entry 1's score a byte short", replace(good, "3 900", "4 900")},
        {"entry 2's score a byte short", FileOf("5 3", "0  1 2 3 Bob 4 500 1 2 ")},
        {"the last cell a byte short", FileOf("5 3", "0  1 2 3 Bob 3 500 2 2 ")},
        {"the last cell a byte short, up to the line end", FileOf("5 3", "0  1 2 3 Bob 3 500 4 2 ")},
        {"levels that are no number", FileOf("5 3", "0  1 2 3 Bob 3 500 1 x ")},
        {"an empty score", FileOf("5 3", "0  1 2 3 Bob 0  1 2 ")},
        {"a score beyond 32 bits", FileOf("5 3", "0  1 2 3 Bob 12 999999999999 1 2 ")},
    };
    // Each case starts from a one-entry table. The grid must equal its copy afterwards, which
    // proves a refused parse writes nothing into it.
    for (const Case& c : cases) {
        TScoreGrid grid = TableOf({{"kept", 1, 1}});
        const TScoreGrid before = grid;
        EXPECT_FALSE(ParseScoreFile(c.bytes, ScoreFileSignature, grid)) << c.what;
        EXPECT_EQ(grid, before) << c.what;
    }
}

TEST(ScoreFile, TheBoundsThemselvesAreTaken)
{
    // The smallest column count meets the largest row count. Every row holds the 32-bit extremes
    // in its score and levels cells.
    TScoreGrid g(ScoreFileMinCols, ScoreFileMaxRows);
    g.SetColCount(ScoreFileMinCols);
    for (int r = 1; r < g.RowCount(); ++r) {
        g.SetCell(ColScore, r, "-2147483648");
        g.SetCell(ColLevels, r, "2147483647");
    }
    TScoreGrid read(1, 1);
    ASSERT_TRUE(ParseScoreFile(FormatScoreFile(g), ScoreFileSignature, read));
    EXPECT_EQ(read, g);

    TScoreGrid wide(ScoreFileMaxCols, ScoreFileMinRows);
    // Row 1's number cells are set to "0" because an empty score is refused, as the malformed
    // cases show.
    wide.SetCell(ColScore, 1, "0");
    wide.SetCell(ColLevels, 1, "0");
    ASSERT_TRUE(ParseScoreFile(FormatScoreFile(wide), ScoreFileSignature, read));
    EXPECT_EQ(read, wide);
}

TEST(ScoreFile, TheSignatureIsTheCallersTextExactly)
{
    TScoreGrid read(1, 1);
    // The signature must match the whole first token. "version1." is refused because the file's
    // token is one character longer.
    EXPECT_TRUE(ParseScoreFile(FileOf(), "version1.0", read));
    EXPECT_FALSE(ParseScoreFile(FileOf(), "version1.", read));
    EXPECT_FALSE(ParseScoreFile(FileOf(), "", read)) << "an empty caption matches no file the game wrote";
}

TEST(ScoreFile, ReadingAndWritingPauseBeforeEveryFifthRow)
{
    // Eleven entries plus the header give twelve rows, 0 to 11. The callback runs before rows 0, 5
    // and 10: three times for the writer and three for the reader.
    TScoreGrid g = TableOf(std::vector<ScoreEntry>(11, {"x", 1, 1}));   // rows 0 to 11
    int written = 0, read = 0;
    const std::string bytes = FormatScoreFile(g, [&] { ++written; });
    TScoreGrid back(1, 1);
    ASSERT_TRUE(ParseScoreFile(bytes, ScoreFileSignature, back, [&] { ++read; }));
    EXPECT_EQ(written, 3) << "before rows 0, 5 and 10";
    EXPECT_EQ(read, 3);
}

// The insertion of a newcomer: (scores and levels of the rows, newcomer) -> its row, or -1.
TEST(ScoreGrid, TheNewcomerTakesTheFirstRowHeBeats)
{
    struct Case {
        const char* what;
        std::vector<ScoreEntry> rows;
        int score;
        int levels;
        int row;
    };
    // In the full tie, the newcomer's (500, 3) equals b, so it goes below b, and it beats c on
    // levels, giving row 3. When nothing is beaten, the result is -1.
    const std::vector<Case> cases = {
        {"a full tie stays above", {{"a", 900, 5}, {"b", 500, 3}, {"c", 500, 2}}, 500, 3, 3},
        {"more levels beat an equal score", {{"a", 900, 5}, {"b", 500, 3}}, 500, 4, 2},
        {"equal to the last with fewer levels", {{"a", 900, 5}, {"b", 500, 3}}, 500, 2, -1},
        {"below every row", {{"a", 900, 5}, {"b", 500, 3}}, 499, 99, -1},
        {"the best of all", {{"a", 900, 5}, {"b", 500, 3}}, 901, 0, 1},
        {"negative scores are numbers too", {{"a", 0, 1}, {"b", -5, 1}}, -1, 1, 2},
        {"32-bit extremes", {{"a", 2147483647, 1}, {"b", -2147483647 - 1, 1}}, -2147483647, 0, 2},
    };
    // TableOf builds each table from the case's entries. InsertionRow compares the newcomer with
    // its rows by score and then levels, and returns the row it takes, or -1.
    for (const Case& c : cases) EXPECT_EQ(InsertionRow(TableOf(c.rows), c.score, c.levels), c.row) << c.what;

    // A score cell that is no number makes InsertionRow throw Exception rather than return -1.
    TScoreGrid broken = TableOf({{"a", 900, 5}});
    broken.SetCell(ColScore, 1, "abc");
    EXPECT_THROW(InsertionRow(broken, 1, 1), Exception) << "a cell that is no number is a conversion error";
}

TEST(ScoreGrid, MakingRoomMovesTheEntriesButNotTheRanks)
{
    TScoreGrid g = TableOf({{"a", 900, 5}, {"b", 500, 3}, {"c", 500, 2}});
    g.SetColCount(6);
    g.SetCell(5, 2, "extra of b");
    g.SetCell(ColMarker, 1, "gridmark");
    // OpenRow(g, 2) copies each entry from row 2 down one row, keeps the row count at 4 and drops
    // the last entry. The rank and marker columns stay where they were.
    OpenRow(g, 2);
    EXPECT_EQ(g.RowCount(), 4);
    // Row 3 ("c") is lost: the last row's entry falls off; row 2 still holds its old entry
    // until the caller writes the newcomer into it.
    const std::vector<std::vector<std::string>> rows = {
        {"gridmark", "1", "a", "900", "5", ""},
        {"", "2", "b", "500", "3", "extra of b"},
        {"", "3", "b", "500", "3", "extra of b"},
    };
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(g.Cell(c, r), rows[static_cast<size_t>(r - 1)][static_cast<size_t>(c)]) << r << "," << c;
    EXPECT_EQ(g.Cell(ColName, 4), "") << "outside the grid a cell reads empty";
}

} // namespace
