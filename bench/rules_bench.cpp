// What the rules of play cost: a player tick with two players walking, a bomb whose chain runs
// through a room full of bombs, and the room scan of a busy and of a quiet room.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "rules/damage.h"
#include "rules/game_tick.h"
#include "rules/quiet_host.h"
#include "rules/room_map.h"
#include "rules/room_scan.h"
#include "support/fake_host.h"
#include "support/map_text.h"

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

// A room with every kind of creature and producer, darts of every direction, laser producers of
// every set with their beams, crumbling walls and both players; and a room of floor and walls with
// a few things to pick up.
const std::vector<std::string> BusyRoom = {
    "11111111111111111111",
    "12345678000000000O01",
    "19:;<=>U000000000001",
    "1PQRST00000F0FF00001",
    "10000000000000000001",
    "1lmnopqrs00000000001",
    "10000000000000000001",
    "1h0i0d0e0f0g0j0k0001",
    "10Y0X0{95}0{96}0{93}0{94}0{97}0{98}001",
    "100000I0000000J00001",
    "1EEE0000000000000001",
    "11111111111111111111",
};
const std::vector<std::string> QuietRoom = {
    "11111111111111111111",
    "10000000000000000001",
    "100B0000000000000B01",
    "10000011111111000001",
    "10000010000001000001",
    "0000001000C001000000",
    "00000010000001000000",
    "10000011111D11000001",
    "10000000000000000001",
    "100@00I0000000J0@001",
    "10000000000000000001",
    "11111111111111111111",
};

// One creature scan (in which laser set 1 fires) of the room, laid again before every scan, with
// both players alive in it, against the recording host with seeded draws.
void ScanRoom(benchmark::State& state, const std::vector<std::string>& room)
{
    World w;
    FakeHost host;
    host.Seed(7);
    ClearMap(w);
    SetRoom(w, 2, 2);
    SetRoomText(w, 2, 2, room);
    w.NumPlayers = 2;
    const int xs[2] = {6, 14};
    for (int n = 1; n <= 2; ++n) {
        TPlayer& p = w.PlayerOf(n);
        p.Number = n;
        p.X = xs[n - 1];
        p.Y = 9;
    }
    World start = w;
    for (auto _ : state) {
        std::memcpy(w.Map[2][2], start.Map[2][2], sizeof w.Map[2][2]);
        for (int n = 1; n <= 2; ++n) {
            TPlayer& p = w.PlayerOf(n);
            p.Life = 90;
            p.Dead = 0;
        }
        w.Tick = 64;
        w.Tick16 = 49;
        w.Tick32 = 33;
        w.Tick48 = 17;
        RoomScan(w, host);
        host.draws.clear();
        host.effects.clear();
        benchmark::DoNotOptimize(w.Map[2][2][10][6]);
    }
}

void BM_RoomScanBusyRoom(benchmark::State& state) { ScanRoom(state, BusyRoom); }
void BM_RoomScanQuietRoom(benchmark::State& state) { ScanRoom(state, QuietRoom); }

BENCHMARK(BM_RoomScanBusyRoom);
BENCHMARK(BM_RoomScanQuietRoom);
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
