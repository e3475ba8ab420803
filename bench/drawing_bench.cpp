// The cost of painting the room: a whole-room paint of a full room into the screen canvas, and
// one cell.
#include <benchmark/benchmark.h>

#include <QApplication>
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
        f.repaint(TMainForm::RoomLeft, TMainForm::RoomTop, 640, 384);
        QCoreApplication::processEvents();
    }
    f.hide();
    f.setParent(nullptr);
}
BENCHMARK(BM_DrawRoomShown)->Unit(benchmark::kMicrosecond);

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
