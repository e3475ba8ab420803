// The level editor's heavy commands: opening a level (read, decode, lay out, highlight), saving
// it, and rendering the whole map preview from the object pictures.
#include <benchmark/benchmark.h>

#include "editor/editor_fixtures.h"
#include "editor/room_tools.h"
#include "editor/map_layout.h"

namespace {

// A level with something in every room: walls, floor and a few objects.
std::vector<int> BusyLevel()
{
    std::vector<int> values = fixtures::StandardLevel();
    for (int i = 0; i < FeldCells; i += 7) values[i] = (i / 7) % 68;
    return values;
}

void BM_OpenLevel(benchmark::State& state)
{
    fixtures::EditorWindows w;
    fixtures::WriteLevel(w.Path("FELD.00"), BusyLevel());
    for (auto _ : state) {
        w.form->WMDropFiles(w.Path("FELD.00"));
        benchmark::DoNotOptimize(w.form->RichEdit->textLength());
    }
    if (w.boxes.size() != static_cast<size_t>(state.iterations())) state.SkipWithError("the open failed");
}
BENCHMARK(BM_OpenLevel)->Unit(benchmark::kMillisecond);

void BM_SaveLevel(benchmark::State& state)
{
    fixtures::EditorWindows w;
    w.form->RichEdit->setText(editor::MapTextOfValues(BusyLevel()));
    for (auto _ : state) {
        w.files.push_back(w.Path("saved"));
        w.form->SaveFileBtnClick();
    }
    if (w.Texts("information").size() != static_cast<size_t>(state.iterations())) state.SkipWithError("the save failed");
}
BENCHMARK(BM_SaveLevel)->Unit(benchmark::kMillisecond);

void BM_RenderPreview(benchmark::State& state)
{
    fixtures::EditorWindows w;
    w.form->RichEdit->setText(editor::MapTextOfValues(BusyLevel()));
    for (auto _ : state) {
        w.preview->RenderPreview();
        benchmark::DoNotOptimize(w.preview->Bitmap.constBits());
    }
    if (!w.boxes.empty()) state.SkipWithError("the rendering failed");
}
BENCHMARK(BM_RenderPreview)->Unit(benchmark::kMillisecond);

} // namespace
