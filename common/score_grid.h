#pragma once
// The table of high scores as "HighScores.dat" holds it and the high-score window shows it: a
// grid of text cells with a column count, a row count and a width for each column. Column 0
// holds a marker that is never shown, 1 the rank text, 2 the player's name, 3 the score, 4 the
// levels passed; further columns are carried along. Row 0 is a header; rows 1 on are the
// entries, best first. Cells are bytes in the game's single-byte code page.
#include <string>
#include <vector>

class TScoreGrid {
public:
    // An empty grid of cols x rows cells; every column 64 pixels wide.
    TScoreGrid(int cols, int rows);

    int ColCount() const { return cols_; }
    int RowCount() const { return rows_; }
    // Changing a count keeps the cells that stay inside the grid; new cells are empty.
    void SetColCount(int cols);
    void SetRowCount(int rows);

    // Width of column col in pixels; 0 outside the grid.
    int ColWidth(int col) const;
    void SetColWidth(int col, int width);

    // The text of a cell; a cell outside the grid reads as empty.
    const std::string& Cell(int col, int row) const;
    // Sets a cell inside the grid; outside it nothing happens.
    void SetCell(int col, int row, std::string text);

    bool operator==(const TScoreGrid&) const = default;

private:
    int cols_;
    int rows_;
    std::vector<int> widths_;
    std::vector<std::vector<std::string>> cells_;   // [row][col]
};

// The columns of an entry.
inline constexpr int ColMarker = 0, ColRank = 1, ColName = 2, ColScore = 3, ColLevels = 4;
// The size of the grid before a table is first read.
inline constexpr int DesignColCount = 31, DesignRowCount = 20;
