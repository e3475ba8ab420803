// The game loop's cost: the work of one pass without its pace wait (message loop, tick of a
// typical room, drawing) on the real main window and, for the tick alone, on the recording host;
// and the share of one core the whole game takes at the default speed, pace wait included.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <memory>

#include "game/main_form.h"
#include "game/screens/options_form.h"
#include "platform/vcl.h"
#include "rules/game_tick.h"
#include "rules/room_map.h"
#include "support/fake_host.h"
#include "support/map_text.h"

namespace {

void EnsureApp()
{
    static int argc = 1;
    static char name[] = "game_loop_bench";
    static char* argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    static TOptionsForm* options = new TOptionsForm;
    OptionsForm = options;
}

// A busy room: walls, creatures and their producers, treasure, a key and a door, both players.
void LayTypicalRoom(World& w)
{
    ClearMap(w);
    SetRoomText(w, 1, 1,
                {
                    "11111111111111111111",
                    "1I000020000300000001",
                    "10111000000000011101",
                    "10000009000:00000001",
                    "10200000000000000201",
                    "100000BB00BB00000001",
                    "10000000000000000001",
                    "1000300000000030000D",
                    "10111000000000011101",
                    "1000000C0000000000J1",
                    "10000000020000000H01",
                    "11111111111111111111",
                });
    w.StartRoomX = w.StartRoomY = 1;
    w.RoomX = w.RoomY = 1;
    w.NumPlayers = 2;
    for (TPlayer* p : {&w.Player1, &w.Player2}) {
        ResetPlayer(p == &w.Player1 ? 1 : 2, *p);
        p->UseKeyboard = 1;
    }
    w.Player1.X = 1;
    w.Player1.Y = 1;
    w.Player2.X = 18;
    w.Player2.Y = 9;
    w.Player1.Direction = dirE;
}

std::unique_ptr<TMainForm> RunningForm(const char* speed)
{
    EnsureApp();
    auto form = std::make_unique<TMainForm>();
    form->WelcomeLbl->hide();
    form->LevelCount = 1;
    form->LevelSource = [f = form.get()](int) {
        LayTypicalRoom(f->W);
        return false;
    };
    form->NumPlayersLbl->setText("2");
    OptionsForm->GameSpeedEdit->setText(speed);
    return form;
}

// One pass's work on the real window: the message loop, the tick and what it draws.
void BM_GamePassWork(benchmark::State& state)
{
    auto form = RunningForm("16");
    LayTypicalRoom(form->W);
    form->SeedRandom(1);
    form->GameStopped = 0;
    form->MenuBox->hide();
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (!form->GamePass()) state.SkipWithError("the game stopped");
        // Keep the room as busy as it was and both players in it: a pass must not thin it out,
        // nor end the game, over the run.
        if (form->W.Tick % 1024 == 0) {
            LayTypicalRoom(form->W);
            form->WarpTimer->SetInterval(0);
            form->GameOverTimer->SetInterval(0);
        }
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    form->GameStopped = 1;
    // The pass's work against the 16 ms that the default speed's pace wait adds to it.
    state.counters["percent_of_16ms"] = 100.0 * seconds / static_cast<double>(state.iterations()) / 16e-3;
}
BENCHMARK(BM_GamePassWork)->Unit(benchmark::kMicrosecond);

// The tick of the typical room alone, against the recording host.
void BM_GameTickRecordingHost(benchmark::State& state)
{
    World w;
    LayTypicalRoom(w);
    FakeHost host;
    host.Seed(1);
    for (auto _ : state) {
        GameTick(w, host);
        if (w.Tick % 1024 == 0) {
            LayTypicalRoom(w);
            host = FakeHost();
            host.Seed(w.Tick);
        }
        if (host.draws.size() > 100000) host.draws.clear();
    }
}
BENCHMARK(BM_GameTickRecordingHost)->Unit(benchmark::kMicrosecond);

double CpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// A whole game at the default speed for two seconds of wall time: the share of one core used.
void BM_GameAtDefaultSpeedCpuShare(benchmark::State& state)
{
    for (auto _ : state) {
        auto form = RunningForm("16");
        QTimer::singleShot(2000, form.get(), [f = form.get()] { f->EndGame(); });
        auto wall0 = std::chrono::steady_clock::now();
        double cpu0 = CpuSeconds();
        int64_t tick0 = form->W.Tick;
        form->StartChosenGame();
        double cpu = CpuSeconds() - cpu0;
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        state.counters["cpu_share_of_one_core"] = cpu / wall;
        state.counters["passes_per_second"] = (form->W.Tick - tick0) / wall;
    }
}
BENCHMARK(BM_GameAtDefaultSpeedCpuShare)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
