/*
 * Builds the shipped high-score file. ReadEntries reads and checks the ranked entries, and
 * MakeScoreTable lays them into a TScoreGrid with a header row and one row per entry. It then
 * writes the formatted grid only when nothing is at the target path.
 */
#include "tools/pictures/score_table.h"

#include "common/high_score_file.h"
#include "tools/pictures/text_file.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace {

// The table holds exactly this many entries, below one header row.
constexpr int EntryCount = 15;
constexpr int ColumnCount = 5;
constexpr int ColumnWidths[ColumnCount] = {24, 48, 270, 175, 105};
const char* const HeaderRow[ColumnCount] = {"", "Rank", "Player Name", "Player Score", "Levels Passed"};

struct Entry {
    int score;
    int levels;
    std::string name;
};

std::vector<Entry> ReadEntries(const std::string& path)
{
    std::vector<Entry> entries;
    for (const SourceLine& source : SourceLines(path)) {
        const std::string& line = source.text;
        const std::string& where = source.where;
        std::vector<std::string> w = Words(line);
        if (w.size() < 3) throw std::runtime_error(where + ": expected <score> <levels> <name>");
        // The name is the rest of the line after the two numbers, inner blanks kept.
        size_t afterLevels = line.find_first_of(" \t", line.find_first_not_of(" \t", line.find_first_of(" \t")));
        Entry e{ParseInt(w[0], where), ParseInt(w[1], where), Trimmed(line.substr(afterLevels))};
        for (unsigned char c : e.name)
            if (c < 32 || c > 126) throw std::runtime_error(where + ": the name must be plain printable text");
        if (!entries.empty()) {
            const Entry& above = entries.back();
            // A higher score ranks first, and at equal scores more levels passed ranks first; two
            // entries equal in both are allowed.
            bool beatsAbove = e.score > above.score || (e.score == above.score && e.levels > above.levels);
            if (beatsAbove) throw std::runtime_error(where + ": entries must go from best to worst");
        }
        entries.push_back(e);
    }
    if (entries.size() != EntryCount)
        throw std::runtime_error(path + ": " + std::to_string(EntryCount) + " entries expected");
    return entries;
}

} // namespace

void MakeScoreTable(const std::string& entriesPath, const std::string& dataDir)
{
    std::vector<Entry> entries = ReadEntries(entriesPath);
    TScoreGrid grid(ColumnCount, EntryCount + 1);
    for (int c = 0; c < ColumnCount; ++c) {
        grid.SetColWidth(c, ColumnWidths[c]);
        grid.SetCell(c, 0, HeaderRow[c]);
    }
    grid.SetCell(ColMarker, 1, "gridmark");
    for (int r = 1; r <= EntryCount; ++r) {
        const Entry& e = entries[static_cast<size_t>(r - 1)];
        // Ranks are written from the row position, 1 to 15, not read from the file.
        grid.SetCell(ColRank, r, std::to_string(r));
        grid.SetCell(ColName, r, e.name);
        grid.SetCell(ColScore, r, std::to_string(e.score));
        grid.SetCell(ColLevels, r, std::to_string(e.levels));
    }
    // The table in the data folder is the players' own once the game has rewritten it: it is
    // written only where none is there yet.
    const std::string path = dataDir + "/" + HighScoresFileName;
    std::error_code ec;
    // symlink_status does not follow links, so even a dangling link counts as present; an error
    // while looking yields type none and also skips the write.
    if (std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found) return;
    WriteBytes(path, FormatScoreFile(grid));
}
