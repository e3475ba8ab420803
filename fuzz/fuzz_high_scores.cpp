// The high-score file's reader on any bytes: ParseScoreFile, which LoadHighScores runs on
// "HighScores.dat". Properties: a file refused leaves the table as it was; a table taken keeps
// to the reader's bounds, and the check at a game's end finds a number in every entry; a table
// that loads, saves and loads again is the same table, saved as the same bytes; and so is the
// table after a newcomer is entered into it, as at a game's end.
#include <cstdint>
#include <string>

#include "common/high_score_file.h"
#include "fuzz/fuzz_check.h"
#include "game/screens/score_entries.h"
#include "platform/vcl.h"

namespace {

// Saves grid as the game does (the marker first), loads the bytes again and checks that they
// give the same table and save as the same bytes.
void CheckSavedAndLoaded(TScoreGrid grid)
{
    grid.SetCell(ColMarker, 1, "gridmark");
    const std::string saved = FormatScoreFile(grid);
    TScoreGrid again(DesignColCount, DesignRowCount);
    FUZZ_CHECK(ParseScoreFile(saved, ScoreFileSignature, again));
    FUZZ_CHECK(again == grid);
    FUZZ_CHECK(FormatScoreFile(again) == saved);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    TScoreGrid grid(DesignColCount, DesignRowCount);
    const TScoreGrid before = grid;
    int pauses = 0;
    if (!ParseScoreFile(bytes, ScoreFileSignature, grid, [&] { ++pauses; })) {
        FUZZ_CHECK(grid == before);
        return 0;
    }
    FUZZ_CHECK(grid.ColCount() >= ScoreFileMinCols && grid.ColCount() <= ScoreFileMaxCols);
    FUZZ_CHECK(grid.RowCount() >= ScoreFileMinRows && grid.RowCount() <= ScoreFileMaxRows);
    FUZZ_CHECK(pauses == (grid.RowCount() + 4) / 5);
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c)
            FUZZ_CHECK(grid.Cell(c, r).size() <= static_cast<size_t>(ScoreFileMaxCellLength));

    CheckSavedAndLoaded(grid);

    // A newcomer with the last entry's score and levels: every row is compared on the way down,
    // and none of them may stop the check with a conversion error.
    const int last = grid.RowCount() - 1;
    int row = -1, score = 0, levels = 0;
    try {
        score = StrToInt(grid.Cell(ColScore, last));
        levels = StrToInt(grid.Cell(ColLevels, last));
        row = InsertionRow(grid, score, levels);
    } catch (const Exception&) {
        FUZZ_CHECK(!"an entry of a loaded table holds no number");
    }
    FUZZ_CHECK(row == -1 || (row >= 1 && row <= last));
    if (row < 0) return 0;
    OpenRow(grid, row);
    grid.SetCell(ColScore, row, std::to_string(score));
    grid.SetCell(ColLevels, row, std::to_string(levels));
    grid.SetCell(ColName, row, "Player 1");
    CheckSavedAndLoaded(grid);
    return 0;
}
