// Nobody is bitten while he looks around: every shipped level is started as the game starts a
// game of two, nobody presses a key, and the game's own ticks (creatures, producers, growing pig
// producers, crumbling walls, darts and lasers) run for the first 3 s at the default speed. Over
// many draws of the game's random numbers, and with the laser sets in every phase, neither player
// loses any life.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "common/feld_codec.h"
#include "creature_reach.h"
#include "rules/draw_room.h"
#include "rules/game_tick.h"
#include "rules/level_loader.h"
#include "rules/player.h"
#include "rules/room_map.h"
#include "support/fake_host.h"
#include "support/xorshift.h"

namespace fs = std::filesystem;

namespace {

const std::string DataDir = std::string(ZARV_DATA_DIR) + "/";

// Draws per level; a sanitizer build checks every cell access and plays a tenth of them.
#if defined(__SANITIZE_ADDRESS__)
constexpr int Draws = 40;
#else
constexpr int Draws = 400;
#endif

// The game ticks of the first LookAroundMs at the default speed.
constexpr int64_t LookAroundTicks = (LookAroundMs + DefaultTickMs - 1) / DefaultTickMs;

// The counters as the games before leave them: Tick a multiple of ScanPeriod, so that the
// creatures act on the level's first tick, and far enough on that every lagging counter runs;
// `phase` (0-3) chooses which laser set fires first.
void CountersOnAScanTick(World& w, int phase)
{
    w.Tick = 3 * ScanPeriod + phase * ScanPeriod;
    w.Tick16 = w.Tick - 16;
    w.Tick32 = w.Tick - 32;
    w.Tick48 = w.Tick - 48;
}

// Starts level n as a game of two starts it: the level, its start room, both players reset.
bool StartLevel(World& w, FakeHost& host, int n)
{
    if (LoadLevel(w, host, DataDir, n) || SetRoom(w, w.StartRoomX, w.StartRoomY)) return false;
    w.NumPlayers = 2;
    ResetPlayer(1, w.Player1);
    ResetPlayer(2, w.Player2);
    w.RoomX = w.StartRoomX;
    w.RoomY = w.StartRoomY;
    w.Stopped = false;
    DrawRoom(w, host);
    return true;
}

int LevelCount()
{
    int n = 0;
    while (fs::exists(FeldPath(DataDir, n))) ++n;
    return n;
}

class StandingStart : public testing::TestWithParam<int> {};

TEST_P(StandingStart, NobodyIsBittenWhileHeLooksAround)
{
    const int n = GetParam();
    XorShift seeds(0x5EED0000u + static_cast<uint64_t>(n));
    int bitten = 0;
    int64_t soonest = LookAroundTicks;
    for (int draw = 0; draw < Draws; ++draw) {
        auto w = std::make_unique<World>();
        FakeHost host;
        host.Seed(seeds.Roll(1 << 30) + 1);
        CountersOnAScanTick(*w, draw % 4);
        ASSERT_TRUE(StartLevel(*w, host, n)) << "level " << n << " does not load";
        const int32_t life[2] = {w->Player1.Life, w->Player2.Life};
        for (int64_t t = 0; t < LookAroundTicks; ++t) {
            GameTick(*w, host);
            if (w->Player1.Life != life[0] || w->Player2.Life != life[1] || w->Player1.Dead || w->Player2.Dead) {
                ++bitten;
                soonest = std::min(soonest, t);
                break;
            }
        }
    }
    EXPECT_EQ(bitten, 0) << "level " << n << ": a standing player is hurt in " << bitten << " of " << Draws
                         << " starts, the soonest after " << soonest * DefaultTickMs << " ms";
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, StandingStart, testing::Range(0, LevelCount()),
                         [](const testing::TestParamInfo<int>& info) { return "FELD" + std::to_string(info.param); });

} // namespace
