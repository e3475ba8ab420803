#include "editor/room_tools.h"

#include <stdexcept>

#include "common/feld_codec.h"
#include "editor/map_layout.h"

namespace editor {

namespace {

// Cells first, first + step, ... up to last.
struct CellRun {
    int first;
    int last;
    int step;
};

// The outer edge of the grid: row 0, column 59 of rows 0-35, column 0 of rows 1-35, row 35.
const CellRun BlankMapWalls[] = {
    {0, 59, 1},
    {59, 60 * 35 + 59, 60},
    {60, 60 * 34 + 60, 60},
    {2099, 2159, 1},
};

// The room borders: columns 19, 39 and 59 of rows 0-35, columns 20 and 40 of rows 0-35 with
// column 0 of rows 1-35, and the rows 11-12 and 23-24 in full.
const CellRun InnerWalls[] = {
    {19, 2159, 20},
    {20, 2140, 20},
    {659, 779, 1},
    {1380, 1500, 1},
};

void PutWalls(std::string& cells, const CellRun* runs, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        for (int c = runs[i].first; c <= runs[i].last; c += runs[i].step) cells[c] = '1';
}

std::vector<TextRun> MakeBoundaryRuns()
{
    std::vector<TextRun> runs;
    for (int row : {0, 11, 12, 23, 24, 35}) runs.push_back({CellPosition(row * FeldWidth), FeldWidth});
    for (int c = 59; c <= 2099; c += 20) {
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
