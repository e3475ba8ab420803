// What the rules of play cost: a player tick with two players walking, and a bomb whose chain
// runs through a room full of bombs.
#include <benchmark/benchmark.h>

#include <type_traits>

#include "rules/damage.h"
#include "rules/game_tick.h"
#include "rules/room_map.h"
#include "support/fake_host.h"

namespace {

// A host that paints, plays and pumps nothing.
class QuietHost : public IGameHost {
public:
    void DrawCell(int, int, int16_t) override {}
    void RefreshCanvas() override {}
    void ProcessMessages() override {}
    void PlayEffect(int) override {}
    int Random(int) override { return 0; }
    int ReadJoystick(int, JoystickReading&) override { return 0; }
    void SetLevelTitle(const char*) override {}
    void ShowError(const char*) override {}
};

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

// A recording host forgets what it logged, so that a long run does not grow its logs.
template <typename Host>
void ForgetLogs(Host& host)
{
    if constexpr (std::is_same_v<Host, FakeHost>) {
        host.draws.clear();
        host.effects.clear();
    }
}

// Two players in a room of floor; a recording host draws from a seeded generator.
template <typename Host>
void StartShooting(World& w, Host& host)
{
    if constexpr (std::is_same_v<Host, FakeHost>) host.Seed(7);
    StartTwoPlayers(w);
}

// A bullet tick: both players hold fire facing right, so each of their bullets crosses the room
// and the next one starts as soon as it stops at the edge.
template <typename Host>
void BM_BulletTickBothFlying(benchmark::State& state)
{
    World w;
    Host host;
    StartShooting(w, host);
    for (TPlayer* p : {&w.Player1, &w.Player2}) p->Firing = 1;
    for (auto _ : state) {
        w.Tick = 5;  // no player step, no scan
        w.Tick16 = w.Tick32 = w.Tick48 = 1;
        GameTick(w, host);
        ForgetLogs(host);
        benchmark::DoNotOptimize(w.Player1.BulletX);
    }
}

// The tick in which player 1's bullet hits a horse producer among ants: every cell around it
// may get a new producer. The block and the bullet are laid again before each tick.
template <typename Host>
void BM_BulletTickHitsAHorseProducer(benchmark::State& state)
{
    World w;
    Host host;
    StartShooting(w, host);
    TPlayer& p = w.Player1;
    p.Direction = dirNone;
    w.Player2.Direction = dirNone;
    for (auto _ : state) {
        for (int x = 9; x <= 11; ++x)
            for (int y = 2; y <= 4; ++y) w.Cell(x, y) = ocAnt;
        w.Cell(10, 3) = ocHorseP;
        w.Cell(9, 3) = ocP1Bullet3;
        p.BulletLive = 1;
        p.BulletDirection = dirE;
        p.BulletX = 9;
        p.BulletY = 3;
        p.BulletSteps = 7;
        p.Points = 0;
        w.Tick = 5;
        w.Tick16 = w.Tick32 = w.Tick48 = 1;
        GameTick(w, host);
        ForgetLogs(host);
        benchmark::DoNotOptimize(w.Cell(10, 3));
    }
}

BENCHMARK_TEMPLATE(BM_BulletTickBothFlying, QuietHost);
BENCHMARK_TEMPLATE(BM_BulletTickBothFlying, FakeHost);
BENCHMARK_TEMPLATE(BM_BulletTickHitsAHorseProducer, QuietHost);
BENCHMARK_TEMPLATE(BM_BulletTickHitsAHorseProducer, FakeHost);

} // namespace
