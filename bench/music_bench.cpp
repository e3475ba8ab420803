// What the tunes cost on the real sound device (SDL's dummy driver unless SDL_AUDIODRIVER says
// otherwise): the set-up's music loading with 5 and with 64 tunes, in time and in memory, and the
// longest game-loop pass, pace wait included, in which a tune starts at the default speed.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <QApplication>
#include <QLineEdit>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game/main_form.h"
#include "game/screens/options_form.h"
#include "platform/sound.h"
#include "platform/vcl.h"
#include "support/memory_peak.h"
#include "support/sound_files.h"

namespace fs = std::filesystem;

namespace {

constexpr int DefaultSpeed = 16;  // the pace wait's 1 ms steps at the default game speed

void EnsureApp()
{
    static int argc = 1;
    static char name[] = "music_bench";
    static char* argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    static TOptionsForm* options = new TOptionsForm;
    OptionsForm = options;
}

// A scratch folder, made the current folder, whose Music/ holds n tunes: the shipped ones in
// turn, as many times over as it takes.
struct MusicFolder {
    explicit MusicFolder(int n)
    {
        fs::create_directory(scratch.Path() / "Music");
        std::vector<fs::path> shipped;
        for (const auto& e : fs::directory_iterator(fs::path(ZARV_DATA_DIR) / "Music")) shipped.push_back(e.path());
        std::sort(shipped.begin(), shipped.end());
        for (int i = 0; i < n && !shipped.empty(); ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "MIDIFILE%02d.MID", i);
            fs::copy_file(shipped[static_cast<size_t>(i) % shipped.size()], scratch.Path() / "Music" / name);
        }
    }
    ScratchFolder scratch;
};

// A main window on the real sound device, opened as the set-up's effects step opens it.
std::unique_ptr<TMainForm> FormWithSound()
{
    EnsureApp();
    UseSoundDevice(MakeSdlSoundDevice());
    auto form = std::make_unique<TMainForm>();
    InitSound();
    return form;
}

// The set-up's music step with range(0) tunes: its time, and how much the memory's peak grew.
void BM_SetUpMusic(benchmark::State& state)
{
    const int tunes = static_cast<int>(state.range(0));
    long grownMb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MusicFolder folder(tunes);
        auto form = FormWithSound();
        const MemoryPeak memory;
        state.ResumeTiming();
        const bool failed = form->LoadMusic();
        state.PauseTiming();
        // The first iteration's: memory that a later one frees stays the process's, and the
        // next iteration's synthesisers would fit in it without growing the peak.
        grownMb = std::max(grownMb, memory.GrownMb());
        if (failed || form->MidiCount != tunes) state.SkipWithError("the tunes did not load");
        form.reset();
        UseSoundDevice(nullptr);
        state.ResumeTiming();
    }
    state.counters["memory_grown_MB"] = static_cast<double>(grownMb);
}
BENCHMARK(BM_SetUpMusic)->Arg(5)->Arg(64)->Iterations(3)->Unit(benchmark::kMillisecond);

// A game at the default speed; each iteration is one pass with its pace wait, the longest is
// reported. With range(0) 1 the tune is stopped before each pass, so that the pass starts the
// next one; with 0 a tune plays on through the passes, for comparison.
void BM_GamePassAtDefaultSpeed(benchmark::State& state)
{
    const bool startsATune = state.range(0) == 1;
    MusicFolder folder(5);
    auto form = FormWithSound();
    if (form->LoadMusic() || form->MidiCount == 0) state.SkipWithError("the tunes did not load");
    form->MusicOn = 1;
    form->LevelCount = 1;
    form->WelcomeLbl->hide();
    form->MenuBox->hide();
    form->GameStopped = 0;
    form->SeedRandom(1);
    double longest = 0;
    for (auto _ : state) {
        // The tune that an earlier pass started has started sounding.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (CurrentMidi >= 0 && !Mix_PlayingMusic() && std::chrono::steady_clock::now() < deadline) SDL_Delay(1);
        if (startsATune && CurrentMidi >= 0) StopMidi(CurrentMidi);
        const auto start = std::chrono::steady_clock::now();
        if (!form->GamePass()) state.SkipWithError("the game stopped");
        for (int i = 0; i < DefaultSpeed; ++i) {
            ::ProcessMessages();
            ::Sleep(1);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        longest = std::max(longest, seconds);
        if (CurrentMidi < 0) state.SkipWithError("no tune plays after the pass");
    }
    state.counters["longest_pass_ms"] = longest * 1e3;
    form->GameStopped = 1;
    form.reset();
    UseSoundDevice(nullptr);
}
BENCHMARK(BM_GamePassAtDefaultSpeed)
    ->ArgName("starts_a_tune")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
