#pragma once
// The play ground of the room scan's tests: PlayFixture's room (2, 2) with all eight neighbours in
// the grid and nobody in the room until placed, the tick counters set to the scan's phase, and the
// room's cells as map text (code + 48: "0" floor, "1" wall, "2" ant ... "{93}" for code 93).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "play_fixture.h"
#include "rules/room_scan.h"

struct ScanFixture : PlayFixture {
    ScanFixture() { w.Player1.Dead = 1; }

    // The counters as the game tick has them while Tick is t.
    void AtTick(int64_t t)
    {
        w.Tick = t;
        w.Tick16 = t >= 16 ? t - 15 : 1;
        w.Tick32 = t >= 32 ? t - 31 : 1;
        w.Tick48 = t >= 48 ? t - 47 : 1;
    }

    // One scan of the current room while Tick is t: 16 is a creature scan in which only laser set
    // 1's beams go, 31 a scan of laser sets 2 to 4 only, 64 a creature scan in which set 1 fires.
    void Scan(int64_t t = 16)
    {
        AtTick(t);
        RoomScan(w, host);
    }

    // Lays the current room, 12 lines of 20 cells.
    void Room(const std::vector<std::string>& lines) { SetRoomText(w, w.RoomX, w.RoomY, lines); }
    std::vector<std::string> Room() const { return RoomText(w, w.RoomX, w.RoomY); }

    // The room (dx, dy) away from the current one.
    int16_t& Neighbour(int dx, int dy, int x, int y) { return w.Map[w.RoomX + dx][w.RoomY + dy][x][y]; }

    // Queues draws of random(n), in order.
    void Draws(std::initializer_list<std::pair<int, int>> draws)
    {
        for (auto [n, value] : draws) host.Script(n, value);
    }
};

// The number of the last of the scan's own runs of the message loop before it reaches cell (x, y),
// when no chaser before that cell has run its search: 12 in CollectTargets, then one at each row's
// start (two on rows 0 and 10) and one before columns 0, 5, 10 and 15.
inline int PumpBefore(int x, int y)
{
    int n = MapRoomHeight;
    for (int r = 0; r < y; ++r) n += r % 10 == 0 ? 6 : 5;
    n += (y % 10 == 0 ? 2 : 1) + x / 5 + 1;
    return n - 1;
}

// A room of floor with a wall all round, the lines to change given as (row, text from column 0).
inline std::vector<std::string> WalledRoom(std::initializer_list<std::pair<int, std::string>> rows = {})
{
    std::vector<std::string> lines(MapRoomHeight, "10000000000000000001");
    lines.front() = lines.back() = std::string(MapRoomWidth, '1');
    for (const auto& [y, text] : rows) lines[y].replace(0, text.size(), text);
    return lines;
}

// A room of floor, no walls.
inline std::vector<std::string> OpenRoom(std::initializer_list<std::pair<int, std::string>> rows = {})
{
    std::vector<std::string> lines(MapRoomHeight, std::string(MapRoomWidth, '0'));
    for (const auto& [y, text] : rows) lines[y].replace(0, text.size(), text);
    return lines;
}
