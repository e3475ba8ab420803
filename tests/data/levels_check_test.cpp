// The shipped levels: every level file matches its map text, loads, and can be played through;
// together the levels show every object a level may hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "common/feld_codec.h"
#include "common/level_text.h"
#include "level_dangers.h"
#include "level_walk.h"
#include "rules/level_loader.h"
#include "rules/tile_classes.h"
#include "support/fake_host.h"

namespace fs = std::filesystem;

namespace {

const std::string DataDir = std::string(ZARV_DATA_DIR) + "/";

struct ShippedLevel {
    int number;
    std::string source;
    std::vector<int8_t> values;  // the FeldSize values of the level file
};

// The level sources, in level order, with what the level file of each decodes to.
const std::vector<ShippedLevel>& Levels()
{
    static const std::vector<ShippedLevel> levels = [] {
        std::vector<fs::path> sources;
        for (const auto& e : fs::directory_iterator(fs::path(ZARV_SOURCE_DIR) / "data" / "levels"))
            if (e.path().extension() == ".txt" && std::isdigit(static_cast<unsigned char>(e.path().filename().string()[0]))
                && std::isdigit(static_cast<unsigned char>(e.path().filename().string()[1])))
                sources.push_back(e.path());
        std::sort(sources.begin(), sources.end());
        std::vector<ShippedLevel> out;
        for (const fs::path& p : sources) {
            ShippedLevel level{std::stoi(p.filename().string().substr(0, 2)), p.filename().string(), {}};
            std::vector<uint8_t> bytes;
            if (ReadFeldFile(FeldPath(DataDir, level.number), bytes, false)) level.values = DecodeFeld(bytes);
            out.push_back(level);
        }
        return out;
    }();
    return levels;
}

int CountOf(const std::vector<int8_t>& values, int code)
{
    return static_cast<int>(std::count(values.begin(), values.begin() + FeldCells, static_cast<int8_t>(code)));
}

TEST(ShippedLevels, FilesAreTheMapTexts)
{
    const auto& levels = Levels();
    ASSERT_GE(levels.size(), 15u);
    for (size_t n = 0; n < levels.size(); ++n) {
        const ShippedLevel& level = levels[n];
        SCOPED_TRACE(level.source);
        EXPECT_EQ(level.number, static_cast<int>(n)) << "levels are numbered from 00 without a gap";
        const std::string file = FeldPath(DataDir, level.number);
        ASSERT_TRUE(fs::exists(file));
        EXPECT_EQ(fs::file_size(file), static_cast<uintmax_t>(FeldSize));
        std::ifstream in(fs::path(ZARV_SOURCE_DIR) / "data" / "levels" / level.source, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::vector<int8_t> values;
        std::string error;
        ASSERT_TRUE(ParseLevelText(text.str(), values, error)) << error;
        EXPECT_EQ(level.values, values);
    }
    EXPECT_FALSE(fs::exists(FeldPath(DataDir, static_cast<int>(levels.size())))) << "no level file without its source";
}

TEST(ShippedLevels, EveryLevelCanBePlayedThrough)
{
    for (const ShippedLevel& level : Levels()) {
        SCOPED_TRACE(level.source);
        const std::vector<int8_t>& v = level.values;
        ASSERT_EQ(v.size(), static_cast<size_t>(FeldSize));
        for (int i = 0; i < FeldSize; ++i) {
            ASSERT_GE(v[i], 0) << "cell " << i;
            ASSERT_LE(v[i], i < FeldCells ? FeldMaxValue : 0) << "cell " << i << " (the tail holds 0)";
        }
        // Closed all round: nobody walks out into the border rooms.
        for (int i = 0; i < FeldCells; ++i) {
            const int col = i % FeldWidth, row = i / FeldWidth;
            if (col == 0 || row == 0 || col == FeldWidth - 1 || row == FeldHeight - 1) {
                ASSERT_EQ(v[i], ocBrickSolid) << "outer edge at column " << col << ", row " << row;
            }
        }

        ASSERT_EQ(CountOf(v, ocStart), 1) << "one start marker";
        ASSERT_GE(CountOf(v, ocFinish), 1) << "a finish";
        EXPECT_GE(CountOf(v, ocKey), CountOf(v, ocDoor)) << "a key for every door";

        // The loader puts the players beside the marker, both inside its room on floor.
        FakeHost host;
        World w;
        ASSERT_FALSE(LoadLevel(w, host, DataDir, level.number));
        EXPECT_EQ(host.levelTitle, "Level " + std::to_string(level.number));
        const int marker = static_cast<int>(std::find(v.begin(), v.begin() + FeldCells, ocStart) - v.begin());
        const int mx = marker % FeldWidth % MapRoomWidth;
        EXPECT_NE(mx, 0) << "marker on the room's left side";
        EXPECT_NE(mx, MapRoomWidth - 1) << "marker on the room's right side";
        const int roomCol = marker % FeldWidth - mx;
        std::vector<int> starts;
        for (const TPlayer* p : {&w.Player1, &w.Player2}) {
            const int col = roomCol + p->StartX, row = (w.StartRoomY - 1) * MapRoomHeight + p->StartY;
            starts.push_back(row * FeldWidth + col);
            ASSERT_EQ(row, marker / FeldWidth);
            ASSERT_EQ(std::abs(col - marker % FeldWidth), 1);
            EXPECT_EQ(v[row * FeldWidth + col], ocFloor) << "start cell at column " << col << " holds " << int(v[row * FeldWidth + col]);

            const LevelWalk walk = WalkLevel(v, col, row);
            EXPECT_TRUE(walk.FinishReached) << "finish out of reach from column " << col << ", row " << row;
            for (int room = 0; room < 9; ++room) EXPECT_TRUE(walk.RoomsReached[room]) << "room " << room << " out of reach";
        }
        // What the room scan would spoil: nothing lies in wait at the start, no beam destroys
        // what its cell holds.
        for (const std::string& danger : LevelDangers(v, starts)) ADD_FAILURE() << danger;
    }
}

TEST(ShippedLevels, TogetherTheyShowEveryObject)
{
    std::set<int> used;
    for (const ShippedLevel& level : Levels())
        for (int i = 0; i < FeldCells && i < static_cast<int>(level.values.size()); ++i) used.insert(level.values[i]);
    for (int c = 0; c <= FeldMaxValue; ++c) {
        // The players' figures and their bullets are no object of a level: the loader puts the
        // figures beside the marker, and bullets are only ever shots in flight.
        if (TileCode::IsPlayerTile(c) || TileCode::IsBulletTile(c)) continue;
        const bool object = c <= ocShield || (c >= ocSlideRight && c <= ocFire3);
        EXPECT_EQ(used.count(c) == 1, object) << "code " << c << (object ? " is in no level" : " names no object");
    }
}

} // namespace
