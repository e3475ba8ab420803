// The high-score table that ships with the game, read the way the game reads it, and the
// players' table that the build leaves alone.
#include "data_files.h"
#include "level_bot.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

// Reads the score file as the game does: blank- and line-separated tokens, then each cell as a
// length, one dropped character, and that many bytes taken as they stand.
class ScoreFileReader {
public:
    explicit ScoreFileReader(std::string bytes) : bytes_(std::move(bytes)) {}

    std::string Token()
    {
        SkipSpace();
        size_t start = at_;
        while (at_ < bytes_.size() && !IsSpace(bytes_[at_])) ++at_;
        return bytes_.substr(start, at_ - start);
    }

    long long Number()
    {
        std::string t = Token();
        EXPECT_TRUE(IsDecimal(t)) << '"' << t << '"';
        return IsDecimal(t) ? std::stoll(t) : -1;
    }

    std::string Cell()
    {
        long long length = Number();
        if (length < 0 || at_ >= bytes_.size()) {
            ADD_FAILURE() << "cell length missing";
            return {};
        }
        EXPECT_EQ(bytes_[at_], ' ') << "a blank follows each length";
        ++at_;
        EXPECT_LE(at_ + static_cast<size_t>(length), bytes_.size());
        std::string text = bytes_.substr(at_, static_cast<size_t>(length));
        at_ += static_cast<size_t>(length);
        return text;
    }

    bool AtEnd()
    {
        SkipSpace();
        return at_ == bytes_.size();
    }

    static bool IsDecimal(const std::string& t)
    {
        size_t i = (!t.empty() && t[0] == '-') ? 1 : 0;
        if (i == t.size()) return false;
        for (; i < t.size(); ++i)
            if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
        return true;
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\r' || c == '\n'; }
    void SkipSpace()
    {
        while (at_ < bytes_.size() && IsSpace(bytes_[at_])) ++at_;
    }

    std::string bytes_;
    size_t at_ = 0;
};

// The lines of the file, split at CR LF; false when a line ends in a bare LF or CR.
bool CrLfLines(const std::string& bytes, std::vector<std::string>& lines)
{
    size_t start = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
            return false;
        if (bytes[i] == '\r') {
            lines.push_back(bytes.substr(start, i - start));
            start = i + 2;
            ++i;
        }
    }
    return start == bytes.size();
}

bool Fits32Bits(const std::string& t)
{
    return ScoreFileReader::IsDecimal(t) && t.size() <= 11 && std::stoll(t) >= INT_MIN && std::stoll(t) <= INT_MAX;
}

// The shipped table as the generator makes it in a fresh data folder.
std::string ShippedTable()
{
    TempFolder data;
    EXPECT_EQ(RunGenerator(ZARV_MAKE_PICTURES, std::string(ZARV_SOURCE_DIR) + "/data", data.Path()), 0);
    return FileBytes(data.Path() + "/HighScores.dat");
}

// The table's cells, row by row, read as the game reads them.
std::vector<std::vector<std::string>> TableCells(const std::string& bytes)
{
    ScoreFileReader in(bytes);
    EXPECT_EQ(in.Token(), "version1.0");
    const long long columns = in.Number(), rows = in.Number();
    if (columns < 0 || columns > 1000 || rows < 0 || rows > 1000) {
        ADD_FAILURE() << columns << " columns, " << rows << " rows";
        return {};
    }
    for (long long c = 0; c < columns; ++c) EXPECT_GT(in.Number(), 0) << "width of column " << c;
    for (int i = 0; i < 12; ++i) in.Number();
    std::vector<std::vector<std::string>> grid(static_cast<size_t>(rows));
    for (auto& row : grid)
        for (long long c = 0; c < columns; ++c) row.push_back(in.Cell());
    EXPECT_TRUE(in.AtEnd());
    return grid;
}

} // namespace

TEST(HighScoreFile, HasTheGamesLayoutAndFifteenEntriesBestFirst)
{
    // A fresh run of the generator: the data folder's table is the players' own.
    const std::string bytes = ShippedTable();
    ASSERT_FALSE(bytes.empty());

    std::vector<std::string> lines;
    ASSERT_TRUE(CrLfLines(bytes, lines)) << "every line ends in CR LF";
    ASSERT_GE(lines.size(), 4u + 16u);
    EXPECT_EQ(lines[0], "version1.0");
    EXPECT_EQ(lines[1], "5 16");
    EXPECT_EQ(lines[2].back(), ' ') << "each width is followed by a blank";
    EXPECT_EQ(lines[3], "20 20 20 20 20 20 20 20 20 20 20 20");

    const std::vector<std::vector<std::string>> grid = TableCells(bytes);
    const long long rows = static_cast<long long>(grid.size());
    ASSERT_EQ(rows, 16);
    ASSERT_EQ(grid[0].size(), 5u);

    EXPECT_EQ(grid[1][0], "gridmark");
    std::set<std::string> names;
    for (int r = 1; r < rows; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        EXPECT_EQ(grid[r][1], std::to_string(r));
        EXPECT_FALSE(grid[r][2].empty());
        names.insert(grid[r][2]);
        ASSERT_TRUE(Fits32Bits(grid[r][3])) << grid[r][3];
        ASSERT_TRUE(Fits32Bits(grid[r][4])) << grid[r][4];
        if (r > 1) {
            long long score = std::stoll(grid[r][3]), above = std::stoll(grid[r - 1][3]);
            long long levels = std::stoll(grid[r][4]), levelsAbove = std::stoll(grid[r - 1][4]);
            EXPECT_TRUE(score < above || (score == above && levels <= levelsAbove))
                << "no entry beats the one above it";
        }
    }
    EXPECT_EQ(names.size(), 15u) << "fifteen different players";
}

TEST(HighScoreFile, TheBuildLeavesThePlayersTableAlone)
{
    TempFolder data;
    const std::string played = "version1.0\r\nthe players' own table\r\n";
    {
        std::ofstream out(data.Path() + "/HighScores.dat", std::ios::binary);
        out << played;
    }
    ASSERT_EQ(RunGenerator(ZARV_MAKE_PICTURES, std::string(ZARV_SOURCE_DIR) + "/data", data.Path()), 0);
    EXPECT_EQ(FileBytes(data.Path() + "/HighScores.dat"), played);
    EXPECT_FALSE(FileBytes(data.Path() + "/Help/Credits.jpg").empty()) << "the rest is made as always";
}

// A new player's first game enters the shipped table when he finishes level 0: the points of a
// player who plays level 0 through to its finish, with one level passed, beat its last entry as
// the game compares them. The top stays far off: it took fifteen levels or more.
TEST(HighScoreFile, AFirstFinishedLevelEntersAndTheTopTakesManyLevels)
{
    const std::vector<std::vector<std::string>> grid = TableCells(ShippedTable());
    ASSERT_EQ(grid.size(), 16u);
    BotRun run;
    for (const BotTrial trial : {BotTrial{1, 0}, BotTrial{2, 1237}, BotTrial{3, 4021}}) {
        run = PlayLevelWithBot(std::string(ZARV_DATA_DIR) + "/", 0, trial, 40000);
        if (run.Finished) break;
    }
    ASSERT_TRUE(run.Finished) << run.Story;
    const long long lastScore = std::stoll(grid[15][3]), lastLevels = std::stoll(grid[15][4]);
    EXPECT_TRUE(lastScore < run.Points || (lastScore == run.Points && lastLevels < 1))
        << "level 0 finished with " << run.Points << " points; the last entry holds " << lastScore << " with "
        << lastLevels << " levels";
    EXPECT_GE(std::stoll(grid[1][4]), 15) << "levels passed at the top";
}
