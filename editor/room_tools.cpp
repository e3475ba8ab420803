#include "editor/room_tools.h"

#include <stdexcept>

#include "common/feld_codec.h"
#include "common/room_geometry.h"
#include "editor/map_layout.h"

namespace editor {

namespace {

// The level's rooms across and down.
constexpr int LevelRoomCols = FeldWidth / MapRoomWidth;
constexpr int LevelRoomRows = FeldHeight / MapRoomHeight;
static_assert(LevelRoomCols * MapRoomWidth == FeldWidth && LevelRoomRows * MapRoomHeight == FeldHeight);

constexpr int LastRow = FeldHeight - 1;
constexpr int LastColumn = FeldWidth - 1;

// The cell in a row and column of the grid.
constexpr int Cell(int row, int column) { return row * FeldWidth + column; }

// Cells first, first + step, ... up to last.
struct CellRun {
    int first;
    int last;
    int step;
};

// A row of the grid in full.
constexpr CellRun Row(int row) { return {Cell(row, 0), Cell(row, LastColumn), 1}; }
// A column of the grid from one row down to another.
constexpr CellRun Column(int column, int fromRow, int toRow) { return {Cell(fromRow, column), Cell(toRow, column), FeldWidth}; }

// The outer edge of the grid.
const CellRun BlankMapWalls[] = {
    Row(0),
    Column(LastColumn, 0, LastRow),
    Column(0, 1, LastRow),
    Row(LastRow),
};

// The room borders: every room's right and left column, but the level's top left corner, and
// the rows where two rooms meet, above and below; the level's top and bottom rows keep their
// other cells.
const CellRun InnerWalls[] = {
    Column(MapRoomWidth - 1, 0, LastRow),
    Column(2 * MapRoomWidth - 1, 0, LastRow),
    Column(LastColumn, 0, LastRow),
    Column(0, 1, LastRow),
    Column(MapRoomWidth, 0, LastRow),
    Column(2 * MapRoomWidth, 0, LastRow),
    Row(MapRoomHeight - 1),
    Row(MapRoomHeight),
    Row(2 * MapRoomHeight - 1),
    Row(2 * MapRoomHeight),
};

void PutWalls(std::string& cells, const CellRun* runs, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        for (int c = runs[i].first; c <= runs[i].last; c += runs[i].step) cells[c] = '1';
}

// The border rows in full, top to bottom; then, along the grid, each room's right column and the
// cell after it (the left column of the room beside it, or of the next row's first room), up to
// the last row's first cell.
std::vector<TextRun> MakeBoundaryRuns()
{
    std::vector<TextRun> runs;
    for (int room = 0; room < LevelRoomRows; ++room)
        for (int row : {room * MapRoomHeight, (room + 1) * MapRoomHeight - 1})
            runs.push_back({CellPosition(Cell(row, 0)), FeldWidth});
    for (int c = Cell(0, LastColumn); c < Cell(LastRow, 0); c += MapRoomWidth) {
        runs.push_back({CellPosition(c), 1});
        runs.push_back({CellPosition(c + 1), 1});
    }
    return runs;
}

} // namespace

std::string BlankMapCells()
{
    std::string cells(FeldSize, '0');
    PutWalls(cells, BlankMapWalls, std::size(BlankMapWalls));
    return cells;
}

std::string InnerBoundaryText(const std::string& text)
{
    if (text.size() < static_cast<size_t>(FeldSize)) throw std::out_of_range("Range check error");
    std::string w = text;
    size_t k = 0;
    for (char c : text)
        if (IsMapChar(c)) w[k++] = c;
    for (; k < static_cast<size_t>(FeldSize); ++k) w[k] = '0';
    PutWalls(w, InnerWalls, std::size(InnerWalls));
    return LayOutCells(w.substr(0, FeldSize));
}

const std::vector<TextRun>& BoundaryRuns()
{
    static const std::vector<TextRun> runs = MakeBoundaryRuns();
    return runs;
}

} // namespace editor
