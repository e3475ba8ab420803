/*
 * Checks one level's raw values and then the loaded world, and returns the problems as text lines.
 * Malformed values, an open border, a wrong number of start markers, a level that fails to load,
 * or a player placed away from the marker each end the check at once with that single line,
 * because the later checks depend on them. Other problems are collected and checking continues.
 * For each of the two players it walks the level from his start cell, then passes both start cells
 * to LevelDangers.
 */
#include "level_check.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "common/feld_codec.h"
#include "common/object_codes.h"
#include "level_dangers.h"
#include "level_walk.h"
#include "rules/level_loader.h"
#include "rules/world.h"
#include "support/fake_host.h"

namespace {

std::string At(int col, int row) { return "column " + std::to_string(col) + ", row " + std::to_string(row); }

int CountOf(const std::vector<int8_t>& values, int code)
{
    // Only the first FeldCells values are counted, because the values after them form the tail,
    // which the range check requires to be 0.
    return static_cast<int>(std::count(values.begin(), values.begin() + FeldCells, static_cast<int8_t>(code)));
}

} // namespace

std::vector<std::string> LevelCheckFailures(const std::string& dataDir, int n, const std::vector<int8_t>& v)
{
    std::vector<std::string> found;
    // A wrong size returns before any value is read, so the loops below can index up to FeldSize.
    if (v.size() != static_cast<size_t>(FeldSize)) return {"the level holds " + std::to_string(v.size()) + " values"};
    // Map cells may hold 0 to FeldMaxValue, and tail entries must be exactly 0 because their upper
    // bound is 0.
    for (int i = 0; i < FeldSize; ++i)
        if (v[i] < 0 || v[i] > (i < FeldCells ? FeldMaxValue : 0))
            return {"cell " + std::to_string(i) + " holds " + std::to_string(v[i]) + " (the tail holds 0)"};
    // Closed all round: nobody walks out into the border rooms.
    for (int i = 0; i < FeldCells; ++i) {
        const int col = i % FeldWidth, row = i / FeldWidth;
        if ((col == 0 || row == 0 || col == FeldWidth - 1 || row == FeldHeight - 1) && v[i] != ocBrickSolid)
            return {"outer edge open at " + At(col, row)};
    }
    if (CountOf(v, ocStart) != 1) return {std::to_string(CountOf(v, ocStart)) + " start markers"};
    if (CountOf(v, ocFinish) < 1) return {"no finish"};
    if (CountOf(v, ocKey) < CountOf(v, ocDoor)) found.push_back("fewer keys than doors");

    // The loader puts the players beside the marker, both inside its room on floor.
    FakeHost host;
    auto w = std::make_unique<World>();
    // A true result from LoadLevel is taken as failure, and nothing from the world is read after
    // it.
    if (LoadLevel(*w, host, dataDir, n)) return {"the level does not load"};
    if (host.levelTitle != "Level " + std::to_string(n)) found.push_back("the title reads " + host.levelTitle);
    // Exactly one ocStart exists here because of the count check above, so find gives the marker.
    const int marker = static_cast<int>(std::find(v.begin(), v.begin() + FeldCells, ocStart) - v.begin());
    // This is the marker's column inside its room. For example, level column 22 with rooms 20 wide
    // gives mx 2 and roomCol 20.
    const int mx = marker % FeldWidth % MapRoomWidth;
    // The players stand one cell left and right of the marker, so a marker in the room's first or
    // last column would push one of them out of the room.
    if (mx == 0) found.push_back("marker on the room's left side");
    if (mx == MapRoomWidth - 1) found.push_back("marker on the room's right side");
    const int roomCol = marker % FeldWidth - mx;
    std::vector<int> starts;
    for (const TPlayer* p : {&w->Player1, &w->Player2}) {
        // StartX and StartY are room-relative and StartRoomY counts from 1, so the room's first
        // row is (StartRoomY - 1) * MapRoomHeight.
        const int col = roomCol + p->StartX, row = (w->StartRoomY - 1) * MapRoomHeight + p->StartY;
        if (row != marker / FeldWidth || std::abs(col - marker % FeldWidth) != 1)
            return {"a player starts at " + At(col, row) + ", not beside the marker"};
        starts.push_back(row * FeldWidth + col);
        if (v[row * FeldWidth + col] != ocFloor)
            found.push_back("start cell at " + At(col, row) + " holds " + std::to_string(v[row * FeldWidth + col]));

        // Each player is walked separately, so a finish or room reachable from only one start cell
        // is still reported for the other.
        const LevelWalk walk = WalkLevel(v, col, row);
        if (!walk.FinishReached) found.push_back("finish out of reach from " + At(col, row));
        for (int room = 0; room < 9; ++room)
            if (!walk.RoomsReached[room]) found.push_back("room " + std::to_string(room) + " out of reach");
    }
    // What the room scan would spoil: nothing lies in wait at the start, no beam destroys what its
    // cell holds.
    for (const std::string& danger : LevelDangers(v, starts)) found.push_back(danger);
    return found;
}
