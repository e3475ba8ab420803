/*
 * Scans the score grid top to bottom for the first weaker entry, and shifts entries down from the
 * bottom to free a row for a newcomer.
 */
#include "game/screens/score_entries.h"

#include "platform/vcl.h"

int InsertionRow(const TScoreGrid& grid, int score, int levels)
{
    // Row 0 is never compared; the scan starts at row 1.
    for (int row = 1; row < grid.RowCount(); ++row) {
        const int rowScore = StrToInt(grid.Cell(ColScore, row));
        if (rowScore < score || (rowScore == score && StrToInt(grid.Cell(ColLevels, row)) < levels)) return row;
    }
    return -1;
}

void OpenRow(TScoreGrid& grid, int row)
{
    // Copying runs bottom-up, so each row is read before it is overwritten; the opened row itself
    // keeps its old entry until the caller fills it.
    for (int r = grid.RowCount() - 1; r > row; --r)
        for (int c = ColName; c < grid.ColCount(); ++c) grid.SetCell(c, r, grid.Cell(c, r - 1));
}
