/*
 * Keeps the high-score table as a vector of rows, each a vector of text cells, beside a vector of
 * column widths, and resizes them together when a count changes. Negative counts become zero.
 * Every read and write checks the bounds: outside the grid a read gives empty text or width 0, and
 * a write is dropped.
 */
#include "common/score_grid.h"

#include <algorithm>

namespace {
constexpr int DefaultColWidth = 64;
} // namespace

// The counts start at 0, so the two setters build the grid from nothing. Either order ends with
// every row exactly cols wide.
TScoreGrid::TScoreGrid(int cols, int rows) : cols_(0), rows_(0)
{
    SetColCount(cols);
    SetRowCount(rows);
}

void TScoreGrid::SetColCount(int cols)
{
    cols_ = std::max(cols, 0);
    // resize keeps the widths of the columns that remain; each added column gets 64.
    widths_.resize(static_cast<size_t>(cols_), DefaultColWidth);
    for (auto& row : cells_) row.resize(static_cast<size_t>(cols_));
}

void TScoreGrid::SetRowCount(int rows)
{
    rows_ = std::max(rows, 0);
    // Added rows are created already cols_ cells wide. Kept rows were sized by SetColCount.
    cells_.resize(static_cast<size_t>(rows_), std::vector<std::string>(static_cast<size_t>(cols_)));
}

int TScoreGrid::ColWidth(int col) const
{
    if (col < 0 || col >= cols_) return 0;
    return widths_[static_cast<size_t>(col)];
}

void TScoreGrid::SetColWidth(int col, int width)
{
    if (col >= 0 && col < cols_) widths_[static_cast<size_t>(col)] = width;
}

const std::string& TScoreGrid::Cell(int col, int row) const
{
    // A function-local static, so the returned reference stays valid after the call for any
    // out-of-range cell.
    static const std::string empty;
    if (col < 0 || col >= cols_ || row < 0 || row >= rows_) return empty;
    return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

void TScoreGrid::SetCell(int col, int row, std::string text)
{
    if (col < 0 || col >= cols_ || row < 0 || row >= rows_) return;
    cells_[static_cast<size_t>(row)][static_cast<size_t>(col)] = std::move(text);
}
