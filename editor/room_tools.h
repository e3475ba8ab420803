#pragma once
// The room tools' cells: which cells a blank map walls, which cells the inner boundaries wall,
// and which text positions the boundary highlight colours. Plain functions on map text bytes.
#include <string>
#include <vector>

namespace editor {

// The 2,200 cells of a blank map: "1" on the grid's outer edge (188 cells), "0" elsewhere,
// the tail included.
std::string BlankMapCells();

// The text after "Create inner boundaries": the text's valid characters moved to the front,
// the places after the last one as floor ("0"), walls ("1") on columns 19, 20, 39, 40 and 59 of
// every row, column 0 of rows 1 to 35 and rows 11, 12, 23 and 24, and the first 2,200 places
// laid out in the standard layout. Rows 0 and 35 keep their other cells, the tail its cells.
// A text of fewer than 2,200 characters (a break counts as one) throws std::out_of_range.
std::string InnerBoundaryText(const std::string& text);

// A run of text positions.
struct TextRun {
    int start;
    int length;
};
// The runs the boundary highlight colours, in the order it colours them: the border rows 0, 11,
// 12, 23, 24 and 35, then for each cell c = 59, 79, ... 2,099 the cells c and c + 1.
const std::vector<TextRun>& BoundaryRuns();

} // namespace editor
