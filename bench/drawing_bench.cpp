// The cost of painting the room: a whole-room paint of a full room into the screen canvas, the
// same until the screen shows it, beside its floor (a bare window that does only what such a
// paint must), and one cell.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <array>
#include <cstring>
#include <memory>

#include "game/main_form.h"
#include "platform/screen_window.h"
#include "rules/draw_room.h"

namespace {

TMainForm& Form()
{
    static std::unique_ptr<TMainForm> form = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "drawing_bench";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        auto f = std::make_unique<TMainForm>();
        for (int c = 0; c < 99; ++c) {
            if (!HasPicture(c)) continue;
            QImage img(32, 32, QImage::Format_RGB32);
            img.fill(QColor::fromHsv((c * 37) % 360, 200, 220));
            f->Pictures[c] = img;
        }
        // As in a game: the welcome text is long gone.
        f->WelcomeLbl->hide();
        // A full room: every cell holds an object with a picture.
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 20; ++x) f->W.Cell(x, y) = static_cast<int16_t>(1 + (x * 7 + y * 3) % 68);
        return f;
    }();
    return *form;
}

void BM_DrawRoom(benchmark::State& state)
{
    TMainForm& f = Form();
    f.hide();
    for (auto _ : state) DrawRoom(f.W, f);
    benchmark::DoNotOptimize(f.Canvas.constBits());
}
BENCHMARK(BM_DrawRoom)->Unit(benchmark::kMicrosecond);

// The same on the screen window, as the game shows it, until the screen shows the new room.
void BM_DrawRoomShown(benchmark::State& state)
{
    TMainForm& f = Form();
    TScreenWindow screen;
    f.setParent(screen.Pages());
    screen.AddPage(&f);
    screen.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        DrawRoom(f.W, f);
        // What the window does a few milliseconds later, at once.
        f.ShowPainted();
        QCoreApplication::processEvents();
    }
    f.hide();
    f.setParent(nullptr);
}
BENCHMARK(BM_DrawRoomShown)->Unit(benchmark::kMicrosecond);

// A bare window of 800 x 600 whose paint copies its 16-bit canvas to the screen.
class BareScreen : public QWidget {
public:
    BareScreen() : Canvas(800, 600, QImage::Format_RGB16)
    {
        Canvas.fill(Qt::black);
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(800, 600);
    }
    QImage Canvas;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        p.drawImage(e->rect(), Canvas, e->rect());
    }
};

// The floor of a shown whole-room paint: the same 240 pictures copied into the bare window's
// canvas row by row, with the message loop run at the same points (before the first row, before
// each row and at the end), then the room's rectangle repainted and shown.
void BM_DrawRoomShownFloor(benchmark::State& state)
{
    TMainForm& f = Form();
    f.hide();
    std::array<QImage, 99> tiles;
    for (int c = 0; c < 99; ++c)
        if (!f.Pictures[c].isNull()) tiles[c] = f.Pictures[c].convertToFormat(QImage::Format_RGB16);
    BareScreen screen;
    screen.show();
    QCoreApplication::processEvents();
    const QRect room(TMainForm::RoomLeft, TMainForm::RoomTop, 640, 384);
    for (auto _ : state) {
        QCoreApplication::processEvents();
        for (int y = 0; y < 12; ++y) {
            QCoreApplication::processEvents();
            for (int x = 0; x < 20; ++x) {
                const QImage& tile = tiles[f.W.Cell(x, y)];
                uchar* dst = screen.Canvas.bits() + screen.Canvas.bytesPerLine() * (room.top() + 32 * y) +
                             2 * (room.left() + 32 * x);
                for (int row = 0; row < 32; ++row, dst += screen.Canvas.bytesPerLine())
                    std::memcpy(dst, tile.constScanLine(row), 64);
            }
        }
        QCoreApplication::processEvents();
        screen.repaint(room);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_DrawRoomShownFloor)->Unit(benchmark::kMicrosecond);

void BM_DrawCell(benchmark::State& state)
{
    TMainForm& f = Form();
    f.hide();
    int i = 0;
    for (auto _ : state) {
        f.DrawCell(i % 20, (i / 20) % 12, static_cast<int16_t>(1 + i % 68));
        ++i;
    }
    benchmark::DoNotOptimize(f.Canvas.constBits());
}
BENCHMARK(BM_DrawCell);

} // namespace
