// What the rules of play cost: a player tick with two players walking, and a bomb whose chain
// runs through a room full of bombs.
#include <benchmark/benchmark.h>

#include <type_traits>

#include "rules/damage.h"
#include "rules/game_tick.h"
#include "rules/quiet_host.h"
#include "rules/room_map.h"
#include "support/fake_host.h"

namespace {

void StartTwoPlayers(World& w)
{
    ClearMap(w);
    SetRoom(w, 2, 2);
    w.NumPlayers = 2;
    for (int n = 1; n <= 2; ++n) {
        TPlayer& p = w.PlayerOf(n);
        p.Number = n;
        p.Life = 90;
        p.X = 1;
        p.Y = n == 1 ? 3 : 8;
        p.Direction = dirE;
        w.Cell(p.X, p.Y) = static_cast<int16_t>(n == 1 ? ocPlayer1 : ocPlayer2);
    }
}

template <typename Host>
void BM_PlayerTickTwoWalking(benchmark::State& state)
{
    World w;
    Host host;
    StartTwoPlayers(w);
    for (auto _ : state) {
        w.Tick = 4;  // a player tick without a scan
        w.Tick16 = w.Tick32 = w.Tick48 = 1;
        GameTick(w, host);
        for (TPlayer* p : {&w.Player1, &w.Player2})
            if (p->X == 1 || p->X == 18) p->Direction = p->X == 1 ? dirE : dirW;
        if constexpr (std::is_same_v<Host, FakeHost>) host.draws.clear();
        benchmark::DoNotOptimize(w.Player1.X);
    }
}

template <typename Host>
void BM_ExplodeBombChainThroughAFullRoom(benchmark::State& state)
{
    World w;
    Host host;
    ClearMap(w);
    SetRoom(w, 2, 2);
    w.Player2.Dead = 1;
    w.Player1.Dead = 1;
    for (auto _ : state) {
        state.PauseTiming();
        for (int x = 0; x < MapRoomWidth; ++x)
            for (int y = 0; y < MapRoomHeight; ++y) w.Cell(x, y) = ocBomb;
        if constexpr (std::is_same_v<Host, FakeHost>) {
            host.draws.clear();
            host.effects.clear();
        }
        state.ResumeTiming();
        ExplodeBomb(w, host, 10, 6, 1);
        benchmark::DoNotOptimize(w.Cell(19, 11));
    }
}

BENCHMARK_TEMPLATE(BM_PlayerTickTwoWalking, QuietHost);
BENCHMARK_TEMPLATE(BM_PlayerTickTwoWalking, FakeHost);
BENCHMARK_TEMPLATE(BM_ExplodeBombChainThroughAFullRoom, QuietHost);
BENCHMARK_TEMPLATE(BM_ExplodeBombChainThroughAFullRoom, FakeHost);

} // namespace
