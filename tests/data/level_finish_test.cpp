// Every shipped level can be finished with the whole game running: a player who knows the map
// plays it through the game tick (creatures, producers, darts and lasers included) and presses
// his keys as a player would, and reaches the finish with one of a few fixed seeds of the game's
// random numbers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/feld_codec.h"
#include "level_bot.h"

namespace {

namespace fs = std::filesystem;

const std::string DataDir = std::string(ZARV_DATA_DIR) + "/";

// The game ticks a run may take: at the default speed a tick lasts some 16 ms, so this is over
// ten minutes of play.
constexpr int64_t MaxTicks = 40000;
constexpr BotTrial Trials[] = {{1, 0}, {2, 1237}, {3, 4021}};

// The number of shipped levels: level files from FELD.00 on without a gap.
int LevelCount()
{
    int n = 0;
    while (fs::exists(FeldPath(DataDir, n))) ++n;
    return n;
}

class LevelFinish : public testing::TestWithParam<int> {};

TEST_P(LevelFinish, TheBotReachesTheFinish)
{
    const int n = GetParam();
    std::string failures;
    for (const BotTrial& trial : Trials) {
        const uint64_t seed = trial.Seed;
        const BotRun run = PlayLevelWithBot(DataDir, n, trial, MaxTicks);
        if (std::getenv("ZARV_BOT_TRACE"))
            std::printf("level %d seed %llu: %s after %lld ticks\n%s", n, static_cast<unsigned long long>(seed),
                        run.Finished ? "finished" : run.Died ? "died" : "gave up", static_cast<long long>(run.Ticks),
                        run.Story.c_str());
        if (run.Finished) return;
        failures += "seed " + std::to_string(seed) + (run.Died ? ": died" : ": out of time") + " after "
                    + std::to_string(run.Ticks) + " ticks; last moves:\n" + run.Story;
    }
    ADD_FAILURE() << "level " << n << " not finished with any seed\n" << failures;
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelFinish, testing::Range(0, LevelCount()),
                         [](const testing::TestParamInfo<int>& info) { return "FELD" + std::to_string(info.param); });

} // namespace
