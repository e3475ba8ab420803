// The palette's rows, hints, characters and labels, without a window.
#include <gtest/gtest.h>

#include "common/object_codes.h"
#include "editor/palette_table.h"

using namespace editor;

TEST(PaletteTable, HintsByMousePosition)
{
    struct Case {
        int column;
        int y;
        std::string hint;
    };
    const Case cases[] = {
        {1, 0, "Empty space."},
        {1, 31, "Empty space."},
        {1, 32, "Wall. Can not be shot."},
        {1, 1023, "Wolf. Produces fire darts. Can be blown up with TNT."},
        {1, 1024, "???"},
        {1, 1043, "???"},
        {1, -1, "Empty space."},  // a drag just above the column is row 0
        {1, -31, "Empty space."},
        {1, -32, "???"},
        {2, 0, "Star spread. Randomly spreads accross map."},
        {2, 6 * 32, "Death field (invisible mine). Force fields can not be edited for ZARV Quelt ST. They can be edited for ZARV Windows XP."},
        {2, 991, "Fire dart. Direction 3."},
        {2, 992, "???"},
        {2, -1, "Star spread. Randomly spreads accross map."},
        {2, -40, "???"},
    };
    for (const Case& c : cases) {
        int row = PaletteRow(c.y);
        EXPECT_EQ(c.column == 1 ? Column1Hint(row) : Column2Hint(row + Column2Base), c.hint) << c.column << " y " << c.y;
    }
}

TEST(PaletteTable, RowsBecomeMapCharacters)
{
    // Inside column 1 a row's character is '0' plus the row, e.g. row 10 gives 48 + 10 = 58, ':'.
    // Rows 32 and -1 fall outside and give '0'.
    const std::pair<int, char> column1[] = {{0, '0'}, {10, ':'}, {31, 'O'}, {32, '0'}, {-1, '0'}};
    for (const auto& [row, ch] : column1) EXPECT_EQ(Column1Char(row), ch) << row;
    // Column 2 is indexed from 32: index 42 is code 42, 'Z', index 43 jumps to code 48, '`', and
    // 62 is code 67, 's'. Indices 31 and 63 are outside it and give '0'.
    const std::pair<int, char> column2[] = {{32, 'P'}, {42, 'Z'}, {43, '`'}, {62, 's'}, {63, '0'}, {31, '0'}};
    for (const auto& [index, ch] : column2) EXPECT_EQ(Column2Char(index), ch) << index;
    // Every entry's character is its object code + 48.
    for (int r = 0; r < Column1Rows; ++r) EXPECT_EQ(Column1Char(r), Column1Entry(r).code + 48);
    for (int r = 0; r < Column2Rows; ++r) EXPECT_EQ(Column2Char(r + Column2Base), Column2Entry(r).code + 48);
}

TEST(PaletteTable, EntriesOfferCodes0To42And48To67WithTheEditorPictures)
{
    // Read in column order, the codes skip 43 to 47: 32 codes in column 1 and 31 in column 2.
    std::vector<int> codes;
    for (int r = 0; r < Column1Rows; ++r) codes.push_back(Column1Entry(r).code);
    for (int r = 0; r < Column2Rows; ++r) codes.push_back(Column2Entry(r).code);
    std::vector<int> expected;
    for (int c = 0; c <= 42; ++c) expected.push_back(c);
    for (int c = 48; c <= 67; ++c) expected.push_back(c);
    EXPECT_EQ(codes, expected);
    // Some column 2 entries show a picture numbered apart from their code: row 6 (code 38) shows
    // 43, row 7 (code 39) 68, row 11 (code 48) 44 and row 14 (code 51) 47, while rows 0 and 15
    // show the picture of their own code.
    const std::pair<int, std::string> editorPictures[] = {
        {6, "43-DeathField(forEditor).bmp"}, {7, "68-SlideFieldOmni(forEditor).bmp"},
        {11, "44-SlideRight(forEditor).bmp"}, {14, "47-SlideDown(forEditor).bmp"},
        {15, "52-LaserSet3P3.bmp"}, {0, "32-Star.bmp"},
    };
    for (const auto& [row, file] : editorPictures) EXPECT_EQ(PictureFileName(Column2Entry(row).pictureCode), file) << row;
    // In column 1 the picture number equals the row, which is also the code.
    for (int r = 0; r < Column1Rows; ++r) EXPECT_EQ(Column1Entry(r).pictureCode, r);
}

TEST(PaletteTable, LabelsShowTheCharacter)
{
    // A label is " = " and the entry's character: code 10 gives ":", code 48 (column 2 row 11)
    // gives "`" and code 67 (row 30) gives "s".
    EXPECT_EQ(PaletteLabel(Column1Entry(10).code), " = :");
    EXPECT_EQ(PaletteLabel(Column2Entry(11).code), " = `");
    EXPECT_EQ(PaletteLabel(Column2Entry(30).code), " = s");
}
