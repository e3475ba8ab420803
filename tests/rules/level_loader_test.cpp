// Loading level files into the room grid: where every cell goes, the start marker and the players'
// start cells, the files that cannot be loaded, and the title.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "common/feld_codec.h"
#include "rules/level_loader.h"
#include "rules/room_map.h"
#include "support/fake_host.h"

namespace fs = std::filesystem;

namespace {

// The grid room and cell of cell i of a level file.
TMapCell GridCellOf(int i)
{
    // Splits a file place into grid row and column, then into a 1-based grid room and a cell
    // within it; with the 60-cell rows the cases below show, place 720 is row 12, column 0, so
    // room (1, 2), cell (0, 0).
    const int row = i / FeldWidth, col = i % FeldWidth;
    return {col / 20 + 1, row / 12 + 1, col % 20, row % 12};
}

// Place i of a level file for cell (x, y) of level room (lx, ly) (0-2 each).
int Place(int lx, int ly, int x, int y) { return (ly * 12 + y) * FeldWidth + lx * 20 + x; }

// Each test writes its levels into its own temporary folder, keyed by process id, which is wiped
// before and after.
class LevelLoader : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Leftovers of an earlier run under the same id are removed first, so a missing-file case
        // really finds nothing.
        dir_ = fs::path(::testing::TempDir()) / ("level_loader_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "FELDS");
        // The trailing slash matters: LoadLevel and FeldPath take the data folder as a prefix.
        dataDir_ = dir_.string() + "/";
    }
    void TearDown() override { fs::remove_all(dir_); }

    void WriteBytes(int n, const std::vector<uint8_t>& bytes)
    {
        // trunc makes a second write of the same level number replace the first rather than extend
        // it.
        std::ofstream out(FeldPath(dataDir_, n), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void WriteLevel(int n, const std::vector<int8_t>& values) { WriteBytes(n, EncodeFeld(values)); }

    // The grid a level of these values should give before the players are placed.
    static World Expected(const std::vector<int8_t>& values)
    {
        // Only the first FeldCells values are laid; the tail up to FeldSize never reaches the
        // grid, and every cell outside the level's rooms keeps what ClearMap gave it.
        World w;
        ClearMap(w);
        for (int i = 0; i < FeldCells; ++i) {
            TMapCell c = GridCellOf(i);
            w.Map[c.RoomX][c.RoomY][c.X][c.Y] = values[i];
        }
        return w;
    }

    // All zeros for the whole file, tail included.
    static std::vector<int8_t> Floor() { return std::vector<int8_t>(FeldSize, 0); }

    fs::path dir_;
    std::string dataDir_;
    FakeHost host_;
};

TEST_F(LevelLoader, EveryCellGoesToItsRoom)
{
    const struct {
        int place;
        TMapCell cell;
    } cases[] = {{0, {1, 1, 0, 0}}, {19, {1, 1, 19, 0}}, {20, {2, 1, 0, 0}}, {59, {3, 1, 19, 0}},
                 {60, {1, 1, 0, 1}}, {719, {3, 1, 19, 11}}, {720, {1, 2, 0, 0}}, {2159, {3, 3, 19, 11}}};
    for (const auto& c : cases) {
        TMapCell got = GridCellOf(c.place);
        EXPECT_EQ(got.RoomX, c.cell.RoomX) << c.place;
        EXPECT_EQ(got.RoomY, c.cell.RoomY) << c.place;
        EXPECT_EQ(got.X, c.cell.X) << c.place;
        EXPECT_EQ(got.Y, c.cell.Y) << c.place;
    }

    // A level of all different-looking cells, no marker: the whole grid is the file's layout.
    std::vector<int8_t> values(FeldSize);
    // Values stay within 0 to 77, and the next loop removes every start marker, so the players
    // fall to the no-marker start cells.
    for (int i = 0; i < FeldSize; ++i) values[i] = static_cast<int8_t>((i * 7 + i / 60) % 78);
    for (auto& v : values)
        if (v == ocStart) v = ocBrickShootable;
    WriteLevel(2, values);
    World w;
    // LoadLevel returns false when it loads and true when it fails.
    ASSERT_FALSE(LoadLevel(w, host_, dataDir_, 2));
    World expected = Expected(values);
    // With no marker the players go to row 5 of room (0, 0), columns 2 and 4.
    expected.Map[0][0][2][5] = ocPlayer1;
    expected.Map[0][0][4][5] = ocPlayer2;
    EXPECT_EQ(std::memcmp(w.Map, expected.Map, sizeof w.Map), 0);
    EXPECT_TRUE(host_.errors.empty());

    // The tail is not the game's: another tail loads the same grid.
    for (int i = FeldCells; i < FeldSize; ++i) values[i] = static_cast<int8_t>(i % 50);
    WriteLevel(2, values);
    World again;
    ASSERT_FALSE(LoadLevel(again, host_, dataDir_, 2));
    EXPECT_EQ(std::memcmp(w.Map, again.Map, sizeof w.Map), 0);
}

TEST_F(LevelLoader, KeepsNegativeAndClampedValues)
{
    const struct {
        int unscrambled;
        int16_t cell;
    } cases[] = {{0x80, -128}, {0xFF, -1}, {0xD0, -48}, {77, 77}, {78, 78}, {100, 78}, {127, 78}};
    std::vector<uint8_t> bytes = EncodeFeld(Floor());
    const int first = 100;
    for (size_t k = 0; k < std::size(cases); ++k) {
        const int place = first + static_cast<int>(k);
        // Each byte is stored XOR the key byte of its place, cycling through the key, so the
        // loader's XOR back yields the wanted value.
        bytes[place] = static_cast<uint8_t>(cases[k].unscrambled ^ FeldKey[place % FeldKeyLength]);
    }
    WriteBytes(0, bytes);
    World w;
    ASSERT_FALSE(LoadLevel(w, host_, dataDir_, 0));
    for (size_t k = 0; k < std::size(cases); ++k) {
        TMapCell cell = GridCellOf(first + static_cast<int>(k));
        EXPECT_EQ(w.Map[cell.RoomX][cell.RoomY][cell.X][cell.Y], cases[k].cell) << "byte " << cases[k].unscrambled;
    }
}

// In both two-marker cases the chosen marker is the one that comes first in the file. Player 1
// goes one column left and player 2 one right of it (marker at 5 gives 4 and 6), except at the
// room's edges, where both stay inside: column 0 gives 1 and 2, column 19 gives 17 and 18.
TEST_F(LevelLoader, StartMarkerAndStartCells)
{
    struct Marker {
        int lx, ly, x, y;
    };
    const struct {
        const char* what;
        std::vector<Marker> markers;
        TMapCell start;  // start room and row; X unused
        int p1, p2;
    } cases[] = {
        {"one marker", {{0, 0, 5, 3}}, {1, 1, 0, 3}, 4, 6},
        {"room row before room column", {{0, 1, 1, 2}, {2, 0, 3, 1}}, {3, 1, 0, 1}, 2, 4},
        {"row before column in one room", {{1, 1, 3, 7}, {1, 1, 10, 2}}, {2, 2, 0, 2}, 9, 11},
        {"no marker", {}, {0, 0, 0, 5}, 2, 4},
        {"marker in column 0", {{1, 1, 0, 4}}, {2, 2, 0, 4}, 1, 2},
        {"marker in column 19", {{2, 2, 19, 11}}, {3, 3, 0, 11}, 17, 18},
        {"marker in column 19 of the top-left room", {{0, 0, 19, 0}}, {1, 1, 0, 0}, 17, 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Walls all round every start cell, so an overwrite or a stray write shows.
        std::vector<int8_t> values(FeldSize, ocBrickSolid);
        for (const Marker& m : c.markers) values[Place(m.lx, m.ly, m.x, m.y)] = ocStart;
        WriteLevel(7, values);
        World w;
        // An impossible start column shows whether the loader wrote both.
        w.Player1.StartX = w.Player2.StartX = -9;
        ASSERT_FALSE(LoadLevel(w, host_, dataDir_, 7));

        World expected = Expected(values);
        expected.Map[c.start.RoomX][c.start.RoomY][c.p1][c.start.Y] = ocPlayer1;
        expected.Map[c.start.RoomX][c.start.RoomY][c.p2][c.start.Y] = ocPlayer2;
        // The marker cell itself keeps its ocStart.
        EXPECT_EQ(std::memcmp(w.Map, expected.Map, sizeof w.Map), 0) << "only the two start cells change";
        EXPECT_EQ(w.StartRoomX, c.start.RoomX);
        EXPECT_EQ(w.StartRoomY, c.start.RoomY);
        EXPECT_EQ(w.Player1.StartX, c.p1);
        EXPECT_EQ(w.Player2.StartX, c.p2);
        EXPECT_EQ(w.Player1.StartY, c.start.Y);
        EXPECT_EQ(w.Player2.StartY, c.start.Y);
    }
}

// The start cells overwrite a finish and a key, while the marker between them stays.
TEST_F(LevelLoader, StartCellsReplaceWhatTheyHeld)
{
    std::vector<int8_t> values = Floor();
    values[Place(0, 0, 4, 3)] = ocFinish;
    values[Place(0, 0, 6, 3)] = ocKey;
    values[Place(0, 0, 5, 3)] = ocStart;
    WriteLevel(1, values);
    World w;
    ASSERT_FALSE(LoadLevel(w, host_, dataDir_, 1));
    EXPECT_EQ(w.Map[1][1][4][3], ocPlayer1);
    EXPECT_EQ(w.Map[1][1][6][3], ocPlayer2);
    EXPECT_EQ(w.Map[1][1][5][3], ocStart);
}

TEST_F(LevelLoader, FilesThatCannotBeLoaded)
{
    // One byte short, then empty, then a folder where the file should be; level 6 is never written
    // at all.
    WriteBytes(3, std::vector<uint8_t>(FeldSize - 1, 0x11));
    WriteBytes(4, {});
    fs::create_directories(fs::path(FeldPath(dataDir_, 5)));
    for (int n : {3, 4, 5, 6}) {
        SCOPED_TRACE(n);
        FakeHost host;
        World w;
        // What a previous level left.
        for (auto& col : w.Map)
            for (auto& room : col)
                for (auto& line : room)
                    for (auto& cell : line) cell = 1;
        w.RoomX = 2;
        // Every failure gives exactly one error and leaves no title.
        EXPECT_TRUE(LoadLevel(w, host, dataDir_, n));
        ASSERT_EQ(host.errors.size(), 1u);
        EXPECT_EQ(host.errors[0], "Error loading level. Please make sure the FELD files exists and have not been corrupted.");
        EXPECT_EQ(host.levelTitle, "");
        World cleared;
        ClearMap(cleared);
        EXPECT_EQ(std::memcmp(w.Map, cleared.Map, sizeof w.Map), 0);
        EXPECT_EQ(w.RoomX, 0);
    }
}

TEST_F(LevelLoader, LongFileLoadsItsFirstBytes)
{
    std::vector<int8_t> values = Floor();
    values[Place(1, 1, 8, 8)] = ocStart;
    values[Place(2, 2, 19, 11)] = ocFinish;
    std::vector<uint8_t> bytes = EncodeFeld(values);
    WriteBytes(0, bytes);
    World exact;
    ASSERT_FALSE(LoadLevel(exact, host_, dataDir_, 0));
    // Bytes past FeldSize, here one encoding a start marker, change nothing in the grid.
    bytes.push_back(EncodeFeldValue(0, ocStart));
    bytes.push_back(0x00);
    WriteBytes(0, bytes);
    World longer;
    ASSERT_FALSE(LoadLevel(longer, host_, dataDir_, 0));
    EXPECT_EQ(std::memcmp(exact.Map, longer.Map, sizeof exact.Map), 0);
    // The last cell of level room (2, 2) lands in cell (19, 11) of grid room (3, 3).
    EXPECT_EQ(longer.Map[3][3][19][11], ocFinish);
}

TEST_F(LevelLoader, TitleNamesTheLevel)
{
    for (int n : {0, 12}) {
        WriteLevel(n, Floor());
        World w;
        ASSERT_FALSE(LoadLevel(w, host_, dataDir_, n));
        // The number is printed without zero padding, so level 0 is "Level 0".
        EXPECT_EQ(host_.levelTitle, "Level " + std::to_string(n));
    }
}

} // namespace
