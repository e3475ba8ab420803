// The object palette in the editor window: what it shows, its hints and the fill.
#include <gtest/gtest.h>

#include <QTest>

#include "editor/map_layout.h"
#include "editor/palette_table.h"
#include "editor_fixtures.h"

using namespace editor;
using namespace fixtures;

namespace {

// True when some pixel of the label area of a row shows aqua.
bool HasLabel(const PaletteImage* image, int row)
{
    // Rows are 32 pixels high and the picture is sampled at x 16, so the label is looked for in x
    // 32 to 89 of the 90-pixel image.
    for (int y = row * 32; y < row * 32 + 32; ++y)
        for (int x = 32; x < 90; ++x)
            if (image->shownPixel(x, y) == Aqua) return true;
    return false;
}

} // namespace

TEST(Palette, ShowsEveryPictureWithItsLabelAndWhiteAsBlack)
{
    EditorWindows w;
    TMainForm* f = w.form;
    EXPECT_TRUE(w.boxes.empty());
    // The bitmaps hold 32 and 31 rows of 32 pixels, 1024 and 992 high.
    ASSERT_EQ(f->Image1->Bitmap.size(), QSize(90, 1024));
    ASSERT_EQ(f->Image2->Bitmap.size(), QSize(90, 992));
    EXPECT_EQ(f->Image1->Bitmap.format(), QImage::Format_RGB888);
    for (int r = 0; r < Column1Rows; ++r) {
        EXPECT_EQ(f->Image1->shownPixel(16, r * 32 + 16), PictureColour(r)) << "row " << r;
        // A white pixel of each picture, at WhiteX and WhiteY, must show as black.
        EXPECT_EQ(f->Image1->shownPixel(fixtures::WhiteX, r * 32 + fixtures::WhiteY), Black) << "row " << r;
        EXPECT_TRUE(HasLabel(f->Image1, r)) << "row " << r;
    }
    for (int r = 0; r < Column2Rows; ++r) {
        EXPECT_EQ(f->Image2->shownPixel(16, r * 32 + 16), PictureColour(Column2Entry(r).pictureCode)) << "row " << r;
        EXPECT_TRUE(HasLabel(f->Image2, r)) << "row " << r;
    }
    // The strip below column 1's last picture is black.
    EXPECT_EQ(f->Image1->shownPixel(16, 1030), Black);
    // Image1 is 20 pixels taller than its 1024-pixel bitmap; y 1030 falls in that strip, row 32,
    // which has no entry.
    EXPECT_EQ(f->Image1->size(), QSize(90, 1044));
    EXPECT_EQ(f->Image2->size(), QSize(90, 992));
}

TEST(Palette, AMissingPictureStopsTheDrawingButNotTheHints)
{
    // With picture 20 missing, one exception box names its file, column 1 is drawn only up to row
    // 19 and column 2 is never drawn, labels included.
    EditorWindows w({20});
    TMainForm* f = w.form;
    ASSERT_EQ(w.boxes.size(), 1u);
    EXPECT_EQ(w.boxes[0].kind, "exception");
    EXPECT_NE(w.boxes[0].text.find("20-Door.bmp"), std::string::npos);
    for (int r = 0; r < 20; ++r) EXPECT_EQ(f->Image1->shownPixel(16, r * 32 + 16), PictureColour(r)) << r;
    for (int r = 20; r < Column1Rows; ++r) {
        EXPECT_EQ(f->Image1->shownPixel(16, r * 32 + 16), Black) << r;
        EXPECT_FALSE(HasLabel(f->Image1, r)) << r;
    }
    for (int r = 0; r < Column2Rows; ++r) EXPECT_EQ(f->Image2->shownPixel(16, r * 32 + 16), Black) << r;
    // Hints and fills come from the tables, not the drawing: row 25 still hints, and y 5 on column
    // 2 is row 0, code 32, which fills the selection with 'P'.
    f->Image1MouseMove(25 * 32);
    EXPECT_EQ(f->StatusBar2->text(0), Column1Hint(25));
    f->RichEdit->setText("000");
    f->RichEdit->setSel(0, 3);
    f->Image2MouseDown(5);
    EXPECT_EQ(f->RichEdit->text(), "PPP");
}

TEST(Palette, HintsFollowTheMouse)
{
    EditorWindows w;
    TMainForm* f = w.form;
    f->show();
    // The mouse goes to x 40, over the labels; 10 * 32 + 3 is row 10 of column 1 and 11 * 32 is
    // row 11 of column 2, code 48.
    const std::tuple<PaletteImage*, int, std::string> moves[] = {
        {f->Image1, 5, "Empty space."},
        {f->Image1, 10 * 32 + 3, "Devil producer."},
        {f->Image2, 11 * 32, "Slide field right. Moves player to the right."},
    };
    for (const auto& [image, y, hint] : moves) {
        QTest::mouseMove(image, QPoint(40, y));
        EXPECT_EQ(f->StatusBar2->text(0), hint) << y;
    }
    // Rows scrolled out of view.
    f->Image1MouseMove(1030);
    // y 1030 is row 32, past column 1's last row; 990 is row 30, column 2's last.
    EXPECT_EQ(f->StatusBar2->text(0), "???");
    f->Image2MouseMove(990);
    EXPECT_EQ(f->StatusBar2->text(0), "Fire dart. Direction 3.");
    // Held after a press on the column, a position just above it is still row 0.
    f->Image2MouseMove(-20);
    // -20 / 32 truncates to row 0, while -40 gives row -1, which has no hint.
    EXPECT_EQ(f->StatusBar2->text(0), Column2Hint(32));
    f->Image1MouseMove(-40);
    EXPECT_EQ(f->StatusBar2->text(0), "???");
}

TEST(Palette, AClickFillsTheSelectionWithTheObject)
{
    EditorWindows w;
    TMainForm* f = w.form;
    f->show();
    f->RichEdit->setText("0000\r0000\r00");
    // UndoText now holds the starting text, so each click below can be checked to leave the text
    // from before it there.
    f->SaveUndoText();
    struct Case {
        PaletteImage* image;
        Qt::MouseButton button;
        int y;
        int start, length;
        std::string text;
    };
    // y 17 * 32 + 4 is row 17, 'A'; the selection from 2 of length 5 spans "00\r00", which becomes
    // "AA\rAA" with the break kept. Left, right and middle buttons all fill.
    const Case cases[] = {
        {f->Image1, Qt::LeftButton, 17 * 32 + 4, 2, 5, "00AA\rAA00\r00"},
        {f->Image1, Qt::RightButton, 10 * 32, 0, 1, ":0AA\rAA00\r00"},
        {f->Image2, Qt::MiddleButton, 11 * 32, 10, 2, ":0AA\rAA00\r``"},
        {f->Image2, Qt::LeftButton, 30 * 32 + 31, 5, 4, ":0AA\rssss\r``"},
    };
    std::string previous = f->RichEdit->text();
    for (const Case& c : cases) {
        f->RichEdit->setSel(c.start, c.length);
        QTest::mouseClick(c.image, c.button, Qt::NoModifier, QPoint(20, c.y));
        EXPECT_EQ(f->RichEdit->text(), c.text) << c.y;
        // After each fill UndoText holds the text as it was before that click.
        EXPECT_EQ(MapTextBox::BytesOf(UndoText), previous) << c.y;
        previous = c.text;
    }
    EXPECT_TRUE(w.boxes.empty());

    // The strip below the last picture fills nothing and takes no undo copy.
    std::string undo = MapTextBox::BytesOf(UndoText);
    f->RichEdit->setSel(0, 4);
    // y 1030 lies in the strip below Image1's bitmap, row 32.
    QTest::mouseClick(f->Image1, Qt::LeftButton, Qt::NoModifier, QPoint(20, 1030));
    EXPECT_EQ(f->RichEdit->text(), previous);
    EXPECT_EQ(MapTextBox::BytesOf(UndoText), undo);
    EXPECT_TRUE(w.boxes.empty());

    // Without a selection: the message, no change and no undo copy.
    f->RichEdit->setText("1111");
    f->RichEdit->setSel(2, 0);
    // With only a caret at 2 and nothing selected, the click gives one error box.
    QTest::mouseClick(f->Image1, Qt::LeftButton, Qt::NoModifier, QPoint(20, 4));
    EXPECT_EQ(f->RichEdit->text(), "1111");
    EXPECT_EQ(MapTextBox::BytesOf(UndoText), undo);
    EXPECT_EQ(w.Texts("error"), std::vector<std::string>{"Please select text to fill with this object."});
}

TEST(Palette, FillKeepsBreaksInvalidCharactersAndHasNoLengthLimit)
{
    EditorWindows w;
    TMainForm* f = w.form;
    std::string map = LayOutCells(std::string(2200, '0'));
    // Two 2,200-cell maps joined by a break, a dot, a space and a tab.
    std::string twoMaps = map + "\r. \t" + map;
    f->RichEdit->setText(twoMaps);
    f->RichEdit->setRawText(f->RichEdit->rawText() + QChar(0x0131)); // beyond Latin-1: kept as it is
    f->SelectAllBtnClick();
    f->FillSelectedText('1');
    std::string filled = f->RichEdit->text();
    ASSERT_EQ(filled.size(), twoMaps.size() + 1);
    // Only characters IsMapChar accepts become '1'; the breaks, the dot, the space and the tab
    // keep their places, and the text keeps its length.
    for (size_t i = 0; i < twoMaps.size(); ++i) EXPECT_EQ(filled[i], IsMapChar(twoMaps[i]) ? '1' : twoMaps[i]) << i;
    EXPECT_EQ(f->RichEdit->rawText().back(), QChar(0x0131));
    // Only valid characters count, 2 × 2,200 = 4,400, so the fill covered both maps; the breaks,
    // dot, space, tab and U+0131 add nothing.
    EXPECT_EQ(f->StatusBar->text(2), "Total valid text length: 4400");
}
