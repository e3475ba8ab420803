// The room on the screen canvas: which picture each cell gets, where it lands, what a whole-room
// paint does to the map, the repaint during a game and the one report of a drawing failure.
#include <QPaintEvent>
#include <QTest>
#include <cstring>
#include <functional>
#include <ostream>

#include "game/main_form.h"
#include "platform/screen_window.h"
#include "rules/draw_room.h"
#include "screen_fixtures.h"

namespace {

// A picture that tells its code and every one of its pixels apart, also in 16-bit colour.
QImage TestPicture(int code)
{
    QImage img(32, 32, QImage::Format_RGB32);
    for (int j = 0; j < 32; ++j)
        for (int i = 0; i < 32; ++i)
            img.setPixel(i, j, qRgb((code % 32) << 3, (((code / 32) * 16 + i % 16) << 2) & 0xfc, j << 3));
    return img;
}

class RoomDrawingTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        Fresh();
    }

    // A new window with the test pictures, a noisy canvas and a room of floor.
    void Fresh()
    {
        form = std::make_unique<TMainForm>();
        for (int c = 0; c < 99; ++c) form->Pictures[c] = HasPicture(c) ? TestPicture(c) : QImage();
        // Noise, so that a square left alone can be told from one painted.
        ASSERT_EQ(form->Canvas.format(), QImage::Format_RGB16);
        for (int y = 0; y < form->Canvas.height(); ++y) {
            auto* line = reinterpret_cast<quint16*>(form->Canvas.scanLine(y));
            for (int x = 0; x < form->Canvas.width(); ++x) line[x] = static_cast<quint16>(x * 7919 + y * 104729 + 1);
        }
        before = form->Canvas.copy();
        form->W.NumPlayers = 2;
        form->W.RoomX = 2;
        form->W.RoomY = 1;
        form->W.Player1.X = 15, form->W.Player1.Y = 10;
        form->W.Player2.X = 16, form->W.Player2.Y = 10;
    }

    // True when cell (x, y) of the canvas shows code's picture pixel for pixel.
    bool Shows(int x, int y, int code) const
    {
        QImage expected = TestPicture(code).convertToFormat(form->Canvas.format());
        for (int j = 0; j < 32; ++j)
            for (int i = 0; i < 32; ++i)
                if (form->Canvas.pixel(80 + 32 * x + i, 64 + 32 * y + j) != expected.pixel(i, j)) return false;
        return true;
    }

    // The canvas pixels outside rect are as they were before the test drew.
    bool UnchangedOutside(const QRect& rect) const
    {
        const QImage& now = form->Canvas;
        const int bpp = now.depth() / 8;
        const QRect r = rect & now.rect();
        for (int y = 0; y < now.height(); ++y) {
            const uchar* a = now.constScanLine(y);
            const uchar* b = before.constScanLine(y);
            if (r.isEmpty() || y < r.top() || y > r.bottom()) {
                if (std::memcmp(a, b, bpp * now.width()) != 0) return false;
                continue;
            }
            if (std::memcmp(a, b, bpp * r.left()) != 0) return false;
            const int right = r.right() + 1;
            if (std::memcmp(a + bpp * right, b + bpp * right, bpp * (now.width() - right)) != 0) return false;
        }
        return true;
    }

    std::unique_ptr<TMainForm> form;
    QImage before;
};

TEST_F(RoomDrawingTest, DrawCellPaintsExactlyItsSquare)
{
    form->DrawCell(3, 2, 17);
    EXPECT_TRUE(Shows(3, 2, 17));
    EXPECT_TRUE(UnchangedOutside(QRect(QPoint(176, 128), QPoint(207, 159))));
    EXPECT_EQ(form->W.Cell(3, 2), 0) << "a cell paint never touches the map";
}

TEST_F(RoomDrawingTest, DrawCellOfCodesWithoutPictureLeavesThePixels)
{
    form->Pictures[40] = QImage();   // a picture that did not load
    for (int code : {69, 75, 78, 79, -5, -32768, 99, 32767, 40}) {
        form->DrawCell(5, 5, static_cast<int16_t>(code));
        EXPECT_TRUE(UnchangedOutside(QRect())) << "code " << code;
    }
}

TEST_F(RoomDrawingTest, DrawCellClipsSquaresOffTheCanvas)
{
    form->DrawCell(-3, 0, 9);   // x from -16 to 15: only the right half is on the canvas
    QImage tile = TestPicture(9).convertToFormat(form->Canvas.format());
    for (int j = 0; j < 32; ++j)
        for (int i = 0; i < 16; ++i) ASSERT_EQ(form->Canvas.pixel(i, 64 + j), tile.pixel(16 + i, j));
    EXPECT_TRUE(UnchangedOutside(QRect(0, 64, 16, 32)));
    form->DrawCell(30, 20, 9);
    form->DrawCell(-10, -10, 9);
    EXPECT_TRUE(UnchangedOutside(QRect(0, 64, 16, 32)));
}

TEST_F(RoomDrawingTest, DrawCellFollowsAChangedPicture)
{
    form->DrawCell(0, 0, 3);
    form->Pictures[3] = TestPicture(4);
    form->DrawCell(0, 0, 3);
    EXPECT_TRUE(Shows(0, 0, 4));
}

struct RoomCase {
    const char* name;
    int16_t code;
    std::function<void(World&)> context;
    int shown;         // picture expected in the cell, -1 for none
    int16_t after;     // the cell after the paint
};

TEST_F(RoomDrawingTest, WholeRoomPaintTable)
{
    auto p1At = [](World& w) { w.Player1.X = 7, w.Player1.Y = 5; };
    auto p2At = [](World& w) { w.Player2.X = 7, w.Player2.Y = 5; };
    const RoomCase cases[] = {
        {"floor", 0, nullptr, 0, 0},
        {"start marker", 23, nullptr, 23, 23},
        {"highest of the first range", 68, nullptr, 68, 68},
        {"edge brick", 80, nullptr, 80, 80},
        {"last laser", 98, nullptr, 98, 98},
        {"living player 1", 25, p1At, 25, 25},
        {"dead player 1 at his cell", 25, [&](World& w) { p1At(w), w.Player1.Dead = 1; }, 0, 0},
        {"25 elsewhere while player 1 is dead", 25, [](World& w) { w.Player1.Dead = 1; }, 25, 25},
        {"player 2 in a one-player game", 26, [&](World& w) { p2At(w), w.NumPlayers = 1; }, 0, 0},
        {"living player 2 of two", 26, p2At, 26, 26},
        {"dead player 2 of two", 26, [&](World& w) { p2At(w), w.Player2.Dead = 1; }, 0, 0},
        {"26 away from player 2, one player", 26, [](World& w) { w.NumPlayers = 1; }, 26, 26},
        {"dead player 1's cell holding player 2", 26, [&](World& w) { p1At(w), w.Player1.Dead = 1; }, 26, 26},
        {"no object 69", 69, nullptr, -1, 69},
        {"clamped 78", 78, nullptr, -1, 78},
        {"negative", -5, nullptr, -1, -5},
        {"above the table", 99, nullptr, -1, 99},
    };
    for (const RoomCase& c : cases) {
        Fresh();
        form->W.Cell(7, 5) = c.code;
        if (c.context) c.context(form->W);
        DrawRoom(form->W, *form);
        EXPECT_EQ(form->W.Cell(7, 5), c.after) << c.name;
        if (c.shown >= 0) EXPECT_TRUE(Shows(7, 5, c.shown)) << c.name;
        else EXPECT_TRUE(UnchangedOutside(QRect(80, 64, 640, 384))) << c.name;
    }
}

TEST_F(RoomDrawingTest, WholeRoomPaintCoversEveryCellOfTheCurrentRoomOnly)
{
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x) {
            form->W.Cell(x, y) = static_cast<int16_t>((x + 20 * y) % 69);
            form->W.Map[0][0][x][y] = 1;   // another room: never shown
        }
    DrawRoom(form->W, *form);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_TRUE(Shows(x, y, (x + 20 * y) % 69)) << x << "," << y;
    EXPECT_TRUE(UnchangedOutside(QRect(80, 64, 640, 384)));
}

TEST_F(RoomDrawingTest, FormPaintPaintsOnlyWhileAGameRuns)
{
    form->W.Cell(15, 10) = 25;
    form->W.Player1.Dead = 1;
    form->GameStopped = 1;
    form->FormPaint();
    EXPECT_EQ(form->W.Cell(15, 10), 25);
    EXPECT_TRUE(UnchangedOutside(QRect()));
    form->GameStopped = 0;
    form->FormPaint();
    EXPECT_EQ(form->W.Cell(15, 10), 0);
    EXPECT_TRUE(Shows(15, 10, 0));
}

// Gathers what the paint events of a widget covered, and counts them.
class PaintSpy : public QObject {
public:
    explicit PaintSpy(QWidget* w) { w->installEventFilter(this); }
    bool Covered(const QRect& r) const { return (QRegion(r) - painted_).isEmpty(); }
    int Paints() const { return paints_; }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            painted_ += static_cast<QPaintEvent*>(e)->region();
            ++paints_;
        }
        return false;
    }

private:
    QRegion painted_;
    int paints_ = 0;
};

TEST_F(RoomDrawingTest, PaintedCellsReachTheScreen)
{
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    PaintSpy cell(form.get());
    form->DrawCell(7, 3, 9);
    QTRY_VERIFY_WITH_TIMEOUT(cell.Covered(QRect(80 + 32 * 7, 64 + 32 * 3, 32, 32)), 5000);
    PaintSpy room(form.get());
    DrawRoom(form->W, *form);
    QTRY_VERIFY_WITH_TIMEOUT(room.Covered(QRect(80, 64, 640, 384)), 5000);
}

// On the screen window a whole-room paint reaches the screen as one paint of the room alone: the
// level title above it and the status boxes below it are not painted again, nor is the screen's
// ground beneath it.
TEST_F(RoomDrawingTest, AWholeRoomReachesTheScreenInOnePaintOfTheRoomAlone)
{
    TScreenWindow screen;
    form->setParent(screen.Pages());
    screen.AddPage(form.get());
    form->WelcomeLbl->hide();
    form->LevelTitleLbl->show();
    form->Player1InfoBox->setGeometry(80, 449, 310, 105);
    form->Player1InfoBox->show();
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    auto settle = [] {
        for (int i = 0; i < 10; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(2);
        }
    };
    settle();
    PaintSpy room(form.get()), title(form->LevelTitleLbl), box(form->P1LifeLbl), ground(screen.Pages());
    DrawRoom(form->W, *form);
    settle();
    EXPECT_TRUE(room.Covered(QRect(80, 64, 640, 384)));
    EXPECT_EQ(room.Paints(), 1);
    EXPECT_EQ(title.Paints(), 0);
    EXPECT_EQ(box.Paints(), 0);
    EXPECT_EQ(ground.Paints(), 0);
    form->setParent(nullptr);
    form->hide();
}

// Where the main window is shown: a window of its own, a page of the screen window, and a page
// of the screen window scaled up as in the display mode.
enum class Shown { Alone, Page, ScaledPage };

void PrintTo(Shown s, std::ostream* os)
{
    static const char* const names[] = {"Alone", "Page", "ScaledPage"};
    *os << names[static_cast<int>(s)];
}

class RoomRepaintTest : public RoomDrawingTest, public ::testing::WithParamInterface<Shown> {};

TEST_P(RoomRepaintTest, UncoveredWindowRepaintsTheRoomOnceButOwnCellPaintsDoNot)
{
    std::unique_ptr<TScreenWindow> screen;
    if (GetParam() != Shown::Alone) {
        screen = std::make_unique<TScreenWindow>();
        form->setParent(screen->Pages());
        screen->AddPage(form.get());
        if (GetParam() == Shown::ScaledPage) screen->resize(1000, 750);
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    } else {
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    auto pump = [] {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(2);
        }
    };
    pump();
    form->W.Player1.Dead = 1;
    form->W.Cell(15, 10) = 25;   // a whole-room paint turns it into floor
    form->GameStopped = 0;

    for (int i = 0; i < 20; ++i) form->DrawCell(i, i % 12, 5);
    pump();
    EXPECT_EQ(form->W.Cell(15, 10), 25) << "the window's own cell paints must not repaint the room";

    form->repaint();   // as when another window uncovers it
    if (screen) screen->viewport()->repaint();
    pump();
    EXPECT_EQ(form->W.Cell(15, 10), 0) << "an uncovered window repaints the room";

    form->W.Cell(15, 10) = 25;
    pump();
    EXPECT_EQ(form->W.Cell(15, 10), 25) << "the repaint's own cells must not repaint the room again";

    form->CaptureScreen(form.get());
    pump();
    EXPECT_EQ(form->W.Cell(15, 10), 25) << "taking a capture is no repaint";

    form->MenuBox->show();
    pump();
    form->MenuBox->hide();
    pump();
    EXPECT_EQ(form->W.Cell(15, 10), 0) << "a panel over the room hidden repaints the room";
    form->W.Cell(15, 10) = 25;

    form->GameStopped = 1;
    form->repaint();
    pump();
    EXPECT_EQ(form->W.Cell(15, 10), 25) << "no game runs: nothing is painted";
    if (screen) {
        form->setParent(nullptr);
        form->hide();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, RoomRepaintTest, ::testing::Values(Shown::Alone, Shown::Page, Shown::ScaledPage),
                         ::testing::PrintToStringParamName());

TEST_F(RoomDrawingTest, ACellPaintFailureIsReportedOnceAndEndsTheGame)
{
    form->GameStopped = 0;
    form->Canvas = QImage();
    form->DrawCell(1, 1, 5);
    form->DrawCell(2, 1, 5);
    DrawRoom(form->W, *form);
    EXPECT_EQ(Shown(), std::vector<std::string>{"error: Error drawing to a square on the screen."});
    EXPECT_EQ(form->GameStopped, 1);

    // The next game draws again.
    form->Canvas = before.copy();
    form->GameStopped = 0;
    form->DrawCell(4, 4, 7);
    EXPECT_TRUE(Shows(4, 4, 7));
    EXPECT_EQ(form->DrawingFailed, 0);
}

TEST_F(RoomDrawingTest, AWholeRoomPaintFailureIsReportedOnceWithTheException)
{
    form->GameStopped = 0;
    form->Canvas = QImage();
    DrawRoom(form->W, *form);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].kind, "exception");
    EXPECT_EQ(Shown()[1], "error: Error drawing to screen.");
    EXPECT_EQ(form->GameStopped, 1);
}

} // namespace
