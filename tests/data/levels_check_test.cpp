// The shipped levels: every level file matches its map text, loads, and can be played through;
// together the levels show every object a level may hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/feld_codec.h"
#include "common/level_text.h"
#include "data_files.h"
#include "level_check.h"
#include "rules/tile_classes.h"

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
        for (const std::string& failure : LevelCheckFailures(DataDir, level.number, level.values)) ADD_FAILURE() << failure;
    }
}

// A level a maker might add: every room floor inside the closed outer edge, the start marker at
// column 25, row 5 (so the players start at columns 24 and 26), the finish in the bottom right
// room, and the case's cells laid over it.
using Cells = std::vector<std::pair<std::pair<int, int>, int>>;  // (column, row) -> code

struct AddedLevel {
    const char* what;
    Cells cells;
    bool passes;
};

std::vector<int8_t> LevelOf(const AddedLevel& c)
{
    std::vector<int8_t> v(FeldSize, 0);
    for (int i = 0; i < FeldCells; ++i) {
        const int col = i % FeldWidth, row = i / FeldWidth;
        v[i] = col == 0 || row == 0 || col == FeldWidth - 1 || row == FeldHeight - 1 ? ocBrickSolid : ocFloor;
    }
    v[5 * FeldWidth + 25] = ocStart;
    v[30 * FeldWidth + 50] = ocFinish;
    for (const auto& [at, code] : c.cells) v[at.second * FeldWidth + at.first] = static_cast<int8_t>(code);
    return v;
}

// A room of the bottom row walled off from its neighbours: the room whose left column is `left`,
// its neighbour in the row on its left (`neighbourLeft`) or on its right. The wall runs in the
// edge cells of both rooms, as a room change lands the player on the facing cell whatever it
// holds: only a wall where he would step off keeps him out.
Cells WalledOff(int left, bool neighbourLeft)
{
    Cells cells;
    const int side = neighbourLeft ? left : left + MapRoomWidth - 1, beyond = neighbourLeft ? side - 1 : side + 1;
    const int top = 2 * MapRoomHeight;
    for (int row = top - 1; row < FeldHeight; ++row) {
        cells.push_back({{side, row}, ocBrickSolid});
        cells.push_back({{beyond, row}, ocBrickSolid});
    }
    for (int col = left; col < left + MapRoomWidth; ++col) {
        cells.push_back({{col, top - 1}, ocBrickSolid});
        cells.push_back({{col, top}, ocBrickSolid});
    }
    return cells;
}

TEST(LevelCheck, WhatItMakesOfAnAddedLevel)
{
    // The finish's room walled off but for a door in its left column, facing floor in the room
    // to its left; the level's one key lies in the start room.
    Cells doorOnTheEdge = WalledOff(40, true);
    doorOnTheEdge.push_back({{39, 30}, ocFloor});
    doorOnTheEdge.push_back({{40, 30}, ocDoor});
    doorOnTheEdge.push_back({{30, 8}, ocKey});
    const AddedLevel cases[] = {
        {"an open level", {}, true},
        {"a fire producer in line with the start behind a shootable wall, which crumbles at once",
         {{{30, 5}, ocFireP}, {{28, 5}, ocBrickShootable}}, false},
        {"a dart likewise", {{{30, 5}, ocFire7}, {{28, 5}, ocBrickShootable}}, false},
        {"a baby pig producer two stages from grown near the start", {{{25, 8}, ocPigP3}}, false},
        {"the finish's room walled off", WalledOff(40, true), false},
        {"the bottom left room walled off, the finish elsewhere", WalledOff(0, false), false},
        // The room change puts the player on the door, which his figure covers.
        {"the only way to the finish a door on the edge of its room", doorOnTheEdge, true},
    };
    for (const AddedLevel& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder data;
        const std::vector<int8_t> values = LevelOf(c);
        WriteLevelFile(data.Path() + "/", 0, values);
        const std::vector<std::string> failures = LevelCheckFailures(data.Path() + "/", 0, values);
        EXPECT_EQ(failures.empty(), c.passes) << (failures.empty() ? "passed" : failures.front());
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
