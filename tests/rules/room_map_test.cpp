// The room grid: clearing it, choosing the current room, copying it and placing into any room.
#include <gtest/gtest.h>

#include <cstring>

#include "rules/room_map.h"

namespace {

// A grid full of one value, with the other fields off their cleared values.
void Scramble(World& w, int16_t value)
{
    // Every cell of every room gets value, so ClearMap must rewrite each one to pass.
    for (auto& col : w.Map)
        for (auto& room : col)
            for (auto& line : room)
                for (auto& cell : line) cell = value;
    // RoomCopy gets 9 so the test can see that ClearMap leaves it alone.
    for (auto& line : w.RoomCopy)
        for (auto& cell : line) cell = 9;
    // Counts and positions are set off the values ClearMap gives them (5, 5, 20, 12, 0 and 0).
    w.RoomCols = w.RoomRows = 3;
    w.RoomWidth = w.RoomHeight = 7;
    w.TargetCount = 5;
    w.RoomX = w.RoomY = w.StartRoomX = w.StartRoomY = 3;
}

TEST(RoomMap, ClearMapLeavesFloorInsideEdgeBrick)
{
    World w;
    Scramble(w, 7);
    ClearMap(w);
    EXPECT_EQ(w.RoomCols, 5);
    EXPECT_EQ(w.RoomRows, 5);
    EXPECT_EQ(w.RoomWidth, 20);
    EXPECT_EQ(w.RoomHeight, 12);
    EXPECT_EQ(w.TargetCount, 0);
    EXPECT_EQ(w.RoomX, 0);
    EXPECT_EQ(w.RoomY, 0);
    EXPECT_EQ(w.StartRoomX, 0);
    EXPECT_EQ(w.StartRoomY, 0);
    int edge = 0;
    for (int rx = 0; rx < MapRoomCols; ++rx)
        for (int ry = 0; ry < MapRoomRows; ++ry)
            for (int x = 0; x < MapRoomWidth; ++x)
                for (int y = 0; y < MapRoomHeight; ++y) {
                    const int gx = rx * MapRoomWidth + x;
                    const int gy = ry * MapRoomHeight + y;
                    // outer is the border of the whole grid, not of each room: 5 rooms of 20 by 12
                    // make 100 by 60 cells, so gx runs 0 to 99 and gy 0 to 59.
                    const bool outer = gx == 0 || gy == 0 || gx == 5 * MapRoomWidth - 1 || gy == 5 * MapRoomHeight - 1;
                    ASSERT_EQ(w.Map[rx][ry][x][y], outer ? ocBrickEdge : ocFloor) << rx << ry << " " << x << "," << y;
                    edge += outer;
                }
    // The border of a 100 by 60 grid has 2*100 + 2*60 - 4 = 316 cells, the corners counted once.
    EXPECT_EQ(edge, 316);
    for (auto& line : w.RoomCopy)
        for (auto cell : line) ASSERT_EQ(cell, 9) << "RoomCopy is left as it was";
}

TEST(RoomMap, SetRoomRefusesRoomsOutsideTheGrid)
{
    // refused is what SetRoom returns: true means the room was not taken; only 0 to 4 on each axis
    // is taken.
    const struct {
        int x, y;
        bool refused;
    } cases[] = {{4, 4, false}, {0, 0, false}, {1, 3, false}, {5, 0, true}, {0, 5, true},
                 {5, 5, true}, {-1, 0, true}, {0, -1, true}, {-3, -3, true}};
    for (const auto& c : cases) {
        World w;
        ClearMap(w);
        // A room other than every case's target, so a refused call is seen to leave it.
        w.RoomX = 2;
        w.RoomY = 3;
        EXPECT_EQ(SetRoom(w, c.x, c.y), c.refused) << c.x << "," << c.y;
        EXPECT_EQ(w.RoomX, c.refused ? 2 : c.x);
        EXPECT_EQ(w.RoomY, c.refused ? 3 : c.y);
    }
}

TEST(RoomMap, CopyRoomTakesTheCurrentRoomOnly)
{
    World w;
    ClearMap(w);
    for (int x = 0; x < MapRoomWidth; ++x)
        for (int y = 0; y < MapRoomHeight; ++y) {
            // Each cell of room (3, 2) gets its own value, e.g. x 1, y 2 gives -86; room (2, 3),
            // the same numbers in the other order, gets 5, so a copy that swapped them would show.
            w.Map[3][2][x][y] = static_cast<int16_t>(x * 12 + y - 100);
            w.Map[2][3][x][y] = 5;
        }
    // SetRoom returns false when it takes the room.
    ASSERT_FALSE(SetRoom(w, 3, 2));
    CopyRoom(w);
    for (int x = 0; x < MapRoomWidth; ++x)
        for (int y = 0; y < MapRoomHeight; ++y) ASSERT_EQ(w.RoomCopy[x][y], x * 12 + y - 100) << x << "," << y;
}

TEST(RoomMap, PutInRoomWritesOnlyOntoFloorInsideTheGrid)
{
    const struct {
        const char* what;
        int rx, ry, x, y;
        int16_t before;
        bool refused;
    } cases[] = {
        {"onto floor", 1, 2, 5, 6, ocFloor, false},
        {"onto the last cell of the grid", 4, 4, 19, 11, ocFloor, false},
        {"onto a bomb", 1, 2, 5, 6, ocBomb, true},
        {"onto a negative cell", 1, 2, 5, 6, -1, true},
        {"into room column -1", -1, 2, 5, 6, ocFloor, true},
        {"into room column 5", 5, 2, 5, 6, ocFloor, true},
        {"into room row -1", 1, -1, 5, 6, ocFloor, true},
        {"into room row 5", 1, 5, 5, 6, ocFloor, true},
        {"into column -1", 1, 2, -1, 6, ocFloor, true},
        {"into column 20", 1, 2, 20, 6, ocFloor, true},
        {"into row -1", 1, 2, 5, -1, ocFloor, true},
        {"into row 12", 1, 2, 5, 12, ocFloor, true},
    };
    for (const auto& c : cases) {
        World w;
        ClearMap(w);
        // Only cells inside the grid are preset, since the cases with indexes outside it would
        // write past Map.
        const bool inside = c.rx >= 0 && c.rx < 5 && c.ry >= 0 && c.ry < 5 && c.x >= 0 && c.x < 20 && c.y >= 0 && c.y < 12;
        if (inside) w.Map[c.rx][c.ry][c.x][c.y] = c.before;
        // A copy of the whole world, so every cell can be compared after the call.
        World before = w;
        EXPECT_EQ(PutInRoom(w, c.rx, c.ry, c.x, c.y, ocAnt), c.refused) << c.what;
        if (!c.refused) {
            EXPECT_EQ(w.Map[c.rx][c.ry][c.x][c.y], ocAnt) << c.what;
            // The one expected write is made in the copy too, so the comparison below checks that
            // nothing else changed.
            before.Map[c.rx][c.ry][c.x][c.y] = ocAnt;
        }
        EXPECT_EQ(std::memcmp(w.Map, before.Map, sizeof w.Map), 0) << c.what << ": no other cell changes";
    }
}

} // namespace
