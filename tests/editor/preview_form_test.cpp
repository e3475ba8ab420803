// The map preview window: the rendered cells, the progress, the room borders, the clipboard and
// a rendering that fails.
#include <gtest/gtest.h>

#include <QClipboard>

#include "editor/map_layout.h"
#include "editor/preview_layout.h"
#include "editor/room_tools.h"
#include "editor_fixtures.h"

using namespace editor;
using namespace fixtures;

namespace {

// The grid is 60 cells of 32 pixels across, so cell 61 centres at (48, 48); OR-ing in full alpha
// lets the pixel equal the opaque colour constants.
QRgb CellCentre(const QImage& image, int cell) { return image.pixel((cell % 60) * 32 + 16, (cell / 60) * 32 + 16) | 0xFF000000u; }

// Every value 0 to 78 somewhere in the grid, and the tail full of walls.
std::string AllValuesText()
{
    std::string cells(FeldSize, '0');
    // 7 and 79 share no factor, so over any 79 cells in a row (i * 7) % 79 takes every value 0 to
    // 78 once; e.g. cell 12 gives 84 % 79 = 5, '5'.
    for (int i = 0; i < FeldCells; ++i) cells[i] = static_cast<char>(48 + (i * 7) % 79);
    for (int i = FeldCells; i < FeldSize; ++i) cells[i] = '1';
    return cells;
}

// The panel 0 texts set while a rendering runs.
struct ProgressLog {
    explicit ProgressLog(TMainForm* f)
    {
        // Logs only panel 0 texts, but OnText runs after a text is set on any panel, so a test can
        // act partway through a rendering.
        QObject::connect(f->StatusBar, &StatusPanels::textSet, [this](int panel, const QString& text) {
            if (panel == 0) texts.push_back(text.toStdString());
            if (OnText) OnText();
        });
    }
    std::vector<std::string> texts;
    std::function<void()> OnText;
};

} // namespace

TEST(Preview, EveryCellShowsItsObjectPictureAndTheRestStaysWhite)
{
    EditorWindows w;
    std::string cells = AllValuesText();
    w.form->RichEdit->setText(LayOutCells(cells));
    w.form->PreviewBtnClick();
    const QImage& image = w.preview->Bitmap;
    // 60 × 36 cells of 32 pixels give 1920 × 1152.
    ASSERT_EQ(image.size(), QSize(1920, 1152));
    EXPECT_EQ(image.format(), QImage::Format_RGB888);
    for (int i = 0; i < FeldCells; ++i) {
        // A cell's value is its character minus 48, so 'A' is 17.
        int v = cells[i] - 48;
        // Codes 38, 39 and 48-51 show the game's pictures here; 69-78 ("u" to "~") nothing.
        EXPECT_EQ(CellCentre(image, i), v <= 68 ? PictureColour(v) : White) << "cell " << i << " value " << v;
    }
    EXPECT_TRUE(w.boxes.empty());
    // The preview ends shown and maximised, with the cursor back to default.
    EXPECT_TRUE(w.preview->isVisible());
    EXPECT_TRUE(w.preview->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(ScreenCursor(), crDefault);
}

TEST(Preview, LayoutDoesNotMatterAndMissingCellsAreFloor)
{
    EditorWindows w;
    std::string cells = AllValuesText();
    w.form->RichEdit->setText(LayOutCells(cells));
    w.preview->RenderPreview();
    QImage standard = w.preview->Bitmap.copy();
    std::string spaced;
    // Each cell preceded by a space: characters that are not cells are skipped, so the picture
    // matches.
    for (char c : cells) spaced += std::string(" ") + c;
    w.form->RichEdit->setText(spaced);
    w.preview->RenderPreview();
    EXPECT_EQ(w.preview->Bitmap, standard);

    // '~' is 126 - 48 = 78, past 68, so cell 0 stays white; 'A' is 17 and 'V' is 38, and the cells
    // past the text's end draw as floor, code 0.
    w.form->RichEdit->setText("~AV");
    w.preview->RenderPreview();
    EXPECT_EQ(CellCentre(w.preview->Bitmap, 0), White);
    EXPECT_EQ(CellCentre(w.preview->Bitmap, 1), PictureColour(17));
    EXPECT_EQ(CellCentre(w.preview->Bitmap, 2), PictureColour(38));
    for (int i : {3, 100, 2159}) EXPECT_EQ(CellCentre(w.preview->Bitmap, i), PictureColour(0)) << i;
}

TEST(Preview, ProgressRunsRowByRowUnderTheHourglassAndASecondPreviewIsIgnored)
{
    EditorWindows w;
    w.form->RichEdit->setText(LayOutCells(BlankMapCells()));
    ProgressLog log(w.form);
    std::vector<TCursor> cursors;
    log.OnText = [&] {
        cursors.push_back(ScreenCursor());
        // A second preview chosen at the fifth progress text still leaves exactly 36 texts, one
        // per row, so no second rendering runs inside the first.
        if (log.texts.size() == 5) w.form->PreviewBtnClick(); // chosen again while rendering
    };
    w.form->PreviewBtnClick();
    std::vector<std::string> expected;
    for (int r = 0; r < 36; ++r) expected.push_back(ProgressText(r));
    EXPECT_EQ(log.texts, expected);
    EXPECT_EQ(log.texts.back(), "100% of map rendered.");
    // Each progress text is set under the hourglass, and the default cursor comes back at the end.
    EXPECT_EQ(cursors, std::vector<TCursor>(36, crHourGlass));
    EXPECT_EQ(ScreenCursor(), crDefault);
    EXPECT_EQ(w.form->StatusBar->text(0), "100% of map rendered.");
}

TEST(Preview, AMissingPictureStopsAtTheFirstCellThatNeedsIt)
{
    EditorWindows w({17});
    // The palette reported the missing picture 17 when the window was made.
    w.boxes.clear(); // the palette's own box at start
    std::string cells = BlankMapCells();
    // Cell 200 is row 3, column 20: 200 / 60 = 3, 200 % 60 = 20.
    cells[200] = 'A'; // a bomb in row 3
    cells[300] = 'A';
    w.form->RichEdit->setText(LayOutCells(cells));
    w.form->PreviewBtnClick();
    // One exception box names the missing file, then one general error box; the later bomb at 300
    // adds none.
    ASSERT_EQ(w.boxes.size(), 2u);
    EXPECT_EQ(w.boxes[0].kind, "exception");
    EXPECT_NE(w.boxes[0].text.find("17-Bomb.bmp"), std::string::npos);
    EXPECT_EQ(w.boxes[1].text, "Error rendering preview.");
    // Cells before 200 are drawn: 199 is floor and 180, row 3 column 0, is edge wall. From cell
    // 200 on nothing is drawn.
    EXPECT_EQ(CellCentre(w.preview->Bitmap, 199), PictureColour(0));
    EXPECT_EQ(CellCentre(w.preview->Bitmap, 180), PictureColour(1));
    for (int i : {200, 201, 300, 2159}) EXPECT_EQ(CellCentre(w.preview->Bitmap, i), White) << i;
    // The status keeps row 3's progress text, the row where drawing stopped.
    EXPECT_EQ(w.form->StatusBar->text(0), ProgressText(3));
    EXPECT_EQ(ScreenCursor(), crDefault);
    EXPECT_TRUE(w.preview->isVisible());
    // A later preview renders again.
    w.form->RichEdit->setText(LayOutCells(BlankMapCells()));
    w.boxes.clear();
    w.form->PreviewBtnClick();
    EXPECT_TRUE(w.boxes.empty());
    // Cell 2159, the bottom-right corner, is a wall again after a full rendering.
    EXPECT_EQ(CellCentre(w.preview->Bitmap, 2159), PictureColour(1));
}

TEST(Preview, RoomBordersAndTheClipboard)
{
    EditorWindows w;
    w.form->RichEdit->setText(LayOutCells(BlankMapCells()));
    w.preview->RenderPreview();
    QImage plain = w.preview->Bitmap.copy();
    w.preview->DrawBordersBtnClick();
    QImage bordered = w.preview->Bitmap.copy();
    // Rooms are 20 × 12 cells, 640 × 384 pixels, so inner borders lie at x 639-640 and 1279-1280
    // and y 383-384 and 767-768, with a frame on the image's four edges; (643, 100) and (300, 300)
    // are off every border and keep the plain pixel.
    const std::tuple<int, int, bool> probes[] = {
        {640, 100, true}, {639, 100, true}, {643, 100, false}, {1280, 900, true}, {300, 384, true},
        {300, 768, true}, {0, 600, true},   {1919, 600, true}, {900, 0, true},    {900, 1151, true},
        {300, 300, false}, {1919, 1151, true},
    };
    for (const auto& [x, y, aqua] : probes) {
        QRgb p = bordered.pixel(x, y) | 0xFF000000u;
        if (aqua) EXPECT_EQ(p, Aqua) << x << "," << y;
        else EXPECT_EQ(p, plain.pixel(x, y) | 0xFF000000u) << x << "," << y;
    }
    w.preview->DrawBordersBtnClick();
    // Drawing the borders a second time changes nothing, and rendering again removes them.
    EXPECT_EQ(w.preview->Bitmap, bordered);
    w.preview->RenderPreview();
    EXPECT_EQ(w.preview->Bitmap, plain);

    w.preview->CopyBtnClick();
    QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(1920, 1152));
    // The copy is the whole picture; (16, 16) is the centre of cell 0, an edge wall.
    EXPECT_EQ(copied.pixel(16, 16) | 0xFF000000u, PictureColour(1));
    EXPECT_EQ(w.Texts("information"), std::vector<std::string>{"Picture copied to clipboard."});
    w.preview->ShowPreview();
    w.preview->CloseBtnClick();
    EXPECT_FALSE(w.preview->isVisible());
    EXPECT_EQ(w.preview->windowTitle(), "Preview map");
}
