// The tile classes against the list of codes each class holds, over every value a cell can get
// from a level file or from the game.
#include <gtest/gtest.h>

#include <set>

#include "rules/room_map.h"
#include "rules/tile_classes.h"

namespace {

using CellClass = bool (*)(const World&, int, int);

// Both ends are included; a above b gives an empty set.
std::set<int> Range(int a, int b)
{
    std::set<int> s;
    for (int i = a; i <= b; ++i) s.insert(i);
    return s;
}

std::set<int> Join(std::initializer_list<std::set<int>> parts)
{
    std::set<int> s;
    for (auto& p : parts) s.insert(p.begin(), p.end());
    return s;
}

// codes lists the values for which fn must be true; for every other value it must be false.
struct ClassCase {
    const char* name;
    CellClass fn;
    std::set<int> codes;
};

std::vector<ClassCase> Cases()
{
    return {
        {"IsEmpty", IsEmpty, {0}},
        {"IsPlayerTile", IsPlayerTile, {25, 26}},
        {"CanPlayerEnter", CanPlayerEnter,
         Join({{0}, Range(16, 20), {24}, Range(33, 36), Range(38, 42), Range(48, 51), Range(93, 98)})},
        {"IsSlide", IsSlide, Join({{39}, Range(48, 51)})},
        {"BombCanEnter", BombCanEnter, Join({{0, 38, 39}, Range(48, 51)})},
        {"CanEnemyEnter", CanEnemyEnter, {0, 21, 25, 26}},
        {"IsEnemyBrick", IsEnemyBrick, {21}},
        {"IsPigProducer", IsPigProducer, Range(33, 36)},
        {"IsEnemy", IsEnemy, Join({Range(2, 14), Range(31, 37)})},
        {"IsShootable", IsShootable, Join({Range(2, 7), Range(9, 15), {17, 22}, Range(31, 36)})},
        {"IsBlastable", IsBlastable, Join({Range(2, 14), {17, 25, 26, 31, 32}})},
        {"IsBulletTile", IsBulletTile, Join({Range(27, 30), Range(81, 92)})},
        {"IsLaser", IsLaser, Join({{40, 41}, Range(93, 98)})},
    };
}

TEST(TileClasses, EveryCellValueAgainstTheClassLists)
{
    World w;
    ClearMap(w);
    w.RoomX = 2;
    w.RoomY = 2;
    for (const auto& c : Cases()) {
        // All values -128 to 127 are tried, negatives and codes outside every class included.
        for (int v = -128; v <= 127; ++v) {
            // Cell (7, 4) of room (2, 2) lies well inside the room, so only its value decides.
            w.Cell(7, 4) = static_cast<int16_t>(v);
            EXPECT_EQ(c.fn(w, 7, 4), c.codes.count(v) == 1) << c.name << " of " << v;
        }
    }
}

TEST(TileClasses, OutsideTheRoomOnlyOutsideRoomHolds)
{
    World w;
    ClearMap(w);
    w.RoomX = 2;
    w.RoomY = 2;
    // Fill the neighbouring rooms with floor and player tiles, so a read past the room would show.
    for (int rx = 1; rx <= 3; ++rx)
        for (int ry = 1; ry <= 3; ++ry)
            for (int x = 0; x < 20; ++x)
                for (int y = 0; y < 12; ++y)
                    if (rx != 2 || ry != 2) w.Map[rx][ry][x][y] = ((x + y) % 2) ? ocFloor : ocPlayer1;
    // One step past each edge, and (19, 12) just below the last column.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{20, 5}, {-1, 0}, {0, 12}, {0, -1}, {19, 12}}) {
        EXPECT_TRUE(OutsideRoom(w, x, y)) << x << "," << y;
        // Outside the room every class is false, whatever the neighbouring rooms hold.
        for (const auto& c : Cases()) EXPECT_FALSE(c.fn(w, x, y)) << c.name << " at " << x << "," << y;
    }
    // The corner cells still count as inside.
    EXPECT_FALSE(OutsideRoom(w, 19, 11));
    EXPECT_FALSE(OutsideRoom(w, 0, 0));
}

} // namespace
