// The level editor's heavy commands: opening a level (read, decode, lay out, highlight), saving
// it, and rendering the whole map preview from the object pictures. The open is measured beside
// its floor: the same text in the same colours put into a bare text box in one batch.
#include <benchmark/benchmark.h>

#include <QPlainTextEdit>
#include <QTextCursor>

#include "editor/editor_fixtures.h"
#include "editor/map_layout.h"
#include "editor/map_text_box.h"
#include "editor/room_tools.h"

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

// The floor of an open: the opened level's text with its red room borders put into a bare text
// box of the same font and wrapping, in one edit, each run of one colour inserted at once.
void BM_OpenLevelFloor(benchmark::State& state)
{
    fixtures::App();
    editor::MapTextBox reference;
    QPlainTextEdit box;
    box.setFont(reference.font());
    box.setLineWrapMode(QPlainTextEdit::NoWrap);
    const QString text = editor::MapTextBox::RawOf(editor::MapTextOfValues(BusyLevel()));
    std::vector<bool> red(static_cast<size_t>(text.size()), false);
    for (const editor::TextRun& run : editor::BoundaryRuns())
        for (int p = run.start; p < run.start + run.length; ++p) red[static_cast<size_t>(p)] = true;
    QTextCharFormat black, redFormat;
    black.setForeground(Qt::black);
    redFormat.setForeground(Qt::red);
    for (auto _ : state) {
        QTextCursor c(box.document());
        c.beginEditBlock();
        c.select(QTextCursor::Document);
        c.removeSelectedText();
        for (qsizetype from = 0; from < text.size();) {
            qsizetype to = from;
            while (to < text.size() && red[static_cast<size_t>(to)] == red[static_cast<size_t>(from)]) ++to;
            c.insertText(text.mid(from, to - from), red[static_cast<size_t>(from)] ? redFormat : black);
            from = to;
        }
        c.endEditBlock();
        benchmark::DoNotOptimize(box.document()->characterCount());
    }
    if (box.toPlainText().size() != text.size()) state.SkipWithError("the floor's text is wrong");
}
BENCHMARK(BM_OpenLevelFloor)->Unit(benchmark::kMillisecond);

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
