// Every shipped level can be finished with the whole game running: a player who knows the map
// plays it through the game tick (creatures, producers, darts and lasers included), pressing his
// keys as a player would, and reaches the finish in one of a few fixed tries. Small levels show
// that the same player is turned back where a level really is lost.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/feld_codec.h"
#include "common/object_codes.h"
#include "data_files.h"
#include "level_bot.h"

namespace {

namespace fs = std::filesystem;

const std::string DataDir = std::string(ZARV_DATA_DIR) + "/";

// The game ticks a try may take: at the default speed a tick lasts some 16 ms, so this is over
// ten minutes of play, where the player needs one or two.
constexpr int64_t MaxTicks = 40000;

// The tries: the seeds of the game's random numbers, and the ticks of earlier games, which set
// the phases of the lasers.
constexpr BotTrial Trials[] = {{1, 0}, {2, 1237}, {3, 4021}};

// The number of shipped levels: level files from FELD.00 on without a gap.
int LevelCount()
{
    int n = 0;
    while (fs::exists(FeldPath(DataDir, n))) ++n;
    return n;
}

std::string Outcome(const BotRun& run)
{
    return std::string(run.Finished ? "finished" : run.Died ? "died" : "out of time") + " after "
           + std::to_string(run.Ticks) + " ticks";
}

class LevelFinish : public testing::TestWithParam<int> {};

TEST_P(LevelFinish, ThePlayerReachesTheFinish)
{
    const int n = GetParam();
    std::string failures;
    for (const BotTrial& trial : Trials) {
        const BotRun run = PlayLevelWithBot(DataDir, n, trial, MaxTicks);
        if (run.Finished) return;
        failures += "seed " + std::to_string(trial.Seed) + ": " + Outcome(run) + "; his last moves:\n" + run.Story;
    }
    ADD_FAILURE() << "level " << n << " not finished in any try\n" << failures;
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelFinish, testing::Range(0, LevelCount()),
                         [](const testing::TestParamInfo<int>& info) { return "FELD" + std::to_string(info.param); });

// A level laid as map text (code + 48) from its top-left cell: rows of 20 characters fill its
// top-left room, of 40 the two rooms of its top row; every other cell of the level is solid wall.
// Written as FELD.00 into the data folder `dir`.
void WriteLevel(const std::string& dir, const std::vector<std::string>& rows)
{
    std::vector<int8_t> values(FeldSize, 0);
    for (int i = 0; i < FeldCells; ++i) values[i] = ocBrickSolid;
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x) values[y * FeldWidth + x] = static_cast<int8_t>(rows[y][x] - 48);
    WriteLevelFile(dir, 0, values);
}

// The start marker G stands at (3, 5), so the player starts at (4, 5); the finish H is at
// (15, 5), beyond a wall in column 9.
const std::vector<std::string> LaserGate = {
    "11111111111111111111", "10000000010000000001", "10000000010000000001", "10000000010000000001",
    "100000000i0000000001",  // a laser producer of set 1 shooting down into the gap below it
    "100G00000000000H0001", "10000000010000000001", "10000000010000000001",
    "10000000010000000001", "10000000010000000001", "10000000010000000001", "11111111111111111111",
};
const std::vector<std::string> KeyUnderABeam = {
    "11111111111111111111", "10000000010000000001", "10000000010000000001", "10000000010000000001",
    "10000000010000000001",
    "100G00000D00000H0001",  // a door in the gap
    "10000000010000000001", "10000000010000000001",
    "1000hC00010000000001",  // the only key, in the beam cell of a producer of set 1 shooting right
    "10000000010000000001", "10000000010000000001", "11111111111111111111",
};
const std::vector<std::string> FinishInADeathField = {
    "11111111111111111111", "10000000000000000001", "10000000000000000001", "10000000000000000001",
    "100000000000000VVV01", "100G00000000000VHV01", "100000000000000VVV01", "10000000000000000001",
    "10000000000000000001", "10000000000000000001", "10000000000000000001", "11111111111111111111",
};

// The only way on is a door in the west wall of the second room, with no key in the level: he
// walks off the first room's east side, and the room change puts him on the door.
const std::vector<std::string> DoorOnTheRoomsEdge = [] {
    const std::string wall(40, '1');
    const std::string rooms = "1" + std::string(18, '0') + "11" + std::string(18, '0') + "1";
    std::vector<std::string> rows(12, rooms);
    rows[0] = rows[11] = wall;
    rows[5] = "100G" + std::string(16, '0') + "D" + std::string(14, '0') + "H0001";
    return rows;
}();

TEST(LevelFinish, IsWonOrLostAsTheGameDecides)
{
    struct Case {
        const char* name;
        const std::vector<std::string>* rows;
        BotTrial trial;
        bool finishes;
    };
    const Case cases[] = {
        // The beam is dark as he passes.
        {"a laser gate, dark", &LaserGate, {1, 0}, true},
        // It lights (tick 64) as he comes up to it: he waits for it to go out.
        {"a laser gate, lit", &LaserGate, {1, 48}, true},
        // He takes the key long before the beam lights over it at tick 64.
        {"a key in a beam cell, taken in time", &KeyUnderABeam, {1, 0}, true},
        // The beam lights on the first tick and destroys the key: the door stays shut.
        {"a key in a beam cell, lost at once", &KeyUnderABeam, {1, 63}, false},
        // Nothing leads in but a death field, which he does not walk into.
        {"a finish inside a death field", &FinishInADeathField, {1, 0}, false},
        // His figure covers the door as he comes into the room: no key needed.
        {"a door on a room's edge", &DoorOnTheRoomsEdge, {1, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder data;
        WriteLevel(data.Path() + "/", *c.rows);
        const BotRun run = PlayLevelWithBot(data.Path() + "/", 0, c.trial, 2000);
        EXPECT_EQ(run.Finished, c.finishes) << Outcome(run) << "\n" << run.Story;
        EXPECT_FALSE(run.Died) << run.Story;
        EXPECT_EQ(run.Effects.count(5), 0u) << "he was hurt";
    }
}

} // namespace
