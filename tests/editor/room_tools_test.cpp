// The room tools' cells and text positions, without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "common/feld_codec.h"
#include "editor/map_layout.h"
#include "editor/room_tools.h"

using namespace editor;

namespace {

bool OnRoomBorder(int cell)
{
    // Rooms are 20 columns by 12 rows of the 60-column grid; a cell is on a border in its room's
    // first or last row or column, e.g. cell 739 is row 12, column 19.
    int r = cell / 60, c = cell % 60;
    return r % 12 == 0 || r % 12 == 11 || c % 20 == 0 || c % 20 == 19;
}

// The cells of a laid-out text (breaks removed).
std::string CellsOf(const std::string& text)
{
    std::string cells;
    // Drops breaks only; any other separator stays in the result.
    for (char c : text)
        if (c != '\r') cells += c;
    return cells;
}

} // namespace

TEST(RoomTools, BlankMapWallsTheOuterEdgeOnly)
{
    std::string cells = BlankMapCells();
    ASSERT_EQ(cells.size(), static_cast<size_t>(FeldSize));
    // The 60 × 36 grid's edge has 2 × 60 + 2 × 34 = 188 cells; the other 1,972 grid cells and the
    // 40 cells past FeldCells are floor, 2,012 in all.
    EXPECT_EQ(std::count(cells.begin(), cells.end(), '1'), 188);
    EXPECT_EQ(std::count(cells.begin(), cells.end(), '0'), 2012);
    for (int i = 0; i < FeldSize; ++i) {
        int r = i / 60, c = i % 60;
        bool edge = i < FeldCells && (r == 0 || r == 35 || c == 0 || c == 59);
        EXPECT_EQ(cells[i], edge ? '1' : '0') << "cell " << i;
    }
    // The laid-out text is 36 characters longer than its 2,200 cells.
    EXPECT_EQ(LayOutCells(cells).size(), 2236u);
}

TEST(RoomTools, InnerBoundariesOnABlankMapWallEveryRoom)
{
    std::string text = InnerBoundaryText(LayOutCells(BlankMapCells()));
    // The result is already in standard layout: laying out its own cells gives it back.
    EXPECT_EQ(text, LayOutCells(CellsOf(text)));
    std::string cells = CellsOf(text);
    ASSERT_EQ(cells.size(), static_cast<size_t>(FeldSize));
    for (int i = 0; i < FeldCells; ++i) EXPECT_EQ(cells[i], OnRoomBorder(i) ? '1' : '0') << "cell " << i;
    EXPECT_EQ(cells.substr(FeldCells), std::string(40, '0'));
}

TEST(RoomTools, InnerBoundariesWrite431CellsAndKeepRows0And35)
{
    std::string all2(FeldSize, '2');
    std::string cells = CellsOf(InnerBoundaryText(LayOutCells(all2)));
    std::set<int> written;
    for (int i = 0; i < FeldSize; ++i)
        if (cells[i] == '1') written.insert(i);
    // Of the 540 room border cells, row 0 keeps 55 and row 35 keeps 54, so 540 - 109 = 431 are
    // written.
    EXPECT_EQ(written.size(), 431u);
    for (int i : written) EXPECT_TRUE(OnRoomBorder(i)) << i;
    // Rows 0 and 35 keep their cells outside the walled columns, and cell 0 stays.
    for (int row : {0, 35})
        for (int c = 0; c < 60; ++c) {
            // Row 0 is written only at columns 19, 20, 39, 40 and 59; row 35 at those and column
            // 0.
            bool walled = c == 19 || c == 20 || c == 39 || c == 40 || c == 59 || (c == 0 && row == 35);
            EXPECT_EQ(cells[row * 60 + c], walled ? '1' : '2') << "row " << row << " column " << c;
        }
    // The 40 cells past the grid are never written.
    EXPECT_EQ(cells.substr(FeldCells), std::string(40, '2'));
}

TEST(RoomTools, InnerBoundariesReLayAnyLayout)
{
    std::string cells = BlankMapCells();
    cells[500] = 'A';
    std::string expected = InnerBoundaryText(LayOutCells(cells));
    std::string spaced;
    for (char c : cells) spaced += std::string(" \t") + c;
    // Cells with no separators, cells each after a space and a tab, and the standard layout
    // followed by 50 more characters all give the same result, so characters past the 2,200th cell
    // are dropped.
    const std::string layouts[] = {cells, spaced, LayOutCells(cells) + "\r" + std::string(50, '9')};
    for (const std::string& text : layouts) EXPECT_EQ(InnerBoundaryText(text), expected);
}

TEST(RoomTools, InnerBoundariesRefuseAShortTextAndFloorMissingCells)
{
    // Fewer than 2,200 characters, valid or not, throw std::out_of_range.
    EXPECT_THROW(InnerBoundaryText(std::string(2199, '2')), std::out_of_range);
    EXPECT_THROW(InnerBoundaryText(""), std::out_of_range);
    // 2,200 characters with only 1,000 valid ones: the missing cells are floor, never the old
    // breaks and blanks.
    std::string text = std::string(1000, '2') + std::string(1200, ' ');
    EXPECT_EQ(InnerBoundaryText(text), InnerBoundaryText(std::string(1000, '2') + std::string(1200, '0')));
    std::string shortMap = LayOutCells(std::string(1000, '2'));
    // Padded with breaks to 2,200 characters, the text passes the length check while holding 1,000
    // cells; the missing ones, up to the last, come back floor.
    shortMap += std::string(2200 - shortMap.size(), '\r');
    std::string cells = CellsOf(InnerBoundaryText(shortMap));
    EXPECT_EQ(cells.size(), static_cast<size_t>(FeldSize));
    EXPECT_EQ(cells[2199], '0');
}

TEST(RoomTools, HighlightRunsCoverThe540BorderCellsOfTheStandardLayout)
{
    std::set<int> positions;
    for (const TextRun& run : BoundaryRuns())
        for (int p = run.start; p < run.start + run.length; ++p) positions.insert(p);
    std::set<int> expected;
    for (int i = 0; i < FeldCells; ++i) {
        int r = i / 60, c = i % 60;
        bool border = r == 0 || r == 11 || r == 12 || r == 23 || r == 24 || r == 35 || c == 0 || c == 19 || c == 20 ||
                      c == 39 || c == 40 || c == 59;
        // CellPosition gives a cell's place in the laid-out text; six full rows of 60 and six
        // columns in each of the other 30 rows make 540.
        if (border) expected.insert(CellPosition(i));
    }
    EXPECT_EQ(expected.size(), 540u);
    EXPECT_EQ(positions, expected);
    EXPECT_EQ(BoundaryRuns().size(), 6u + 206u);
    // Row 35 starts at cell 2,100, which sits at text position 2,135 after 35 breaks; the last run
    // starts there.
    EXPECT_EQ(BoundaryRuns().back().start, 2135);
}
