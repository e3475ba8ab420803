#include "creature_reach.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <queue>
#include <utility>

#include "chaser_step.h"
#include "common/feld_codec.h"
#include "common/object_codes.h"
#include "rules/chasers.h"
#include "rules/fire_darts.h"
#include "rules/player.h"
#include "rules/producers.h"
#include "rules/random_movers.h"
#include "rules/tile_classes.h"
#include "rules/world.h"
#include "wall_crumbling.h"

namespace {

constexpr int Never = NeverCrumbles;
constexpr int RoomCells = MapRoomWidth * MapRoomHeight;

// A code that takes steps of its own in a creature scan: the chasers, the frog and the moving
// producer.
bool Moves(int code)
{
    const CreatureRule rule = CreatureRuleOf(static_cast<int16_t>(code));
    if (rule == ChaserRule || rule == RandomStep) return true;
    const Producer* p = ProducerOf(code);
    return p && p->wanders;
}

// What a producer code spawns that moves (0 for none), and how many creature scans pass before
// its first spawn can come: none for a producer (its chance, 1 in 4 to 1 in 14 a scan, may come
// at once), for a baby pig producer the stages it has still to grow, one scan a stage at the
// soonest (each stage is a draw that may come at once). The moving producer counts as a mover
// itself: its spawns start beside it, no sooner than it can step there itself.
int MovingSpawnOf(int code, int& scansBefore)
{
    scansBefore = 0;
    if (TileCode::IsPigProducer(code)) {
        scansBefore = ocPigP5 - code;
        code = ocPigP5;
    }
    const Producer* p = ProducerOf(code);
    if (!p || p->wanders || !Moves(p->spawns)) return 0;
    return p->spawns;
}

class StartRoom {
public:
    StartRoom(const std::vector<int8_t>& cells, const std::vector<int>& starts)
        : left_(starts.front() % FeldWidth / MapRoomWidth * MapRoomWidth),
          top_(starts.front() / FeldWidth / MapRoomHeight * MapRoomHeight)
    {
        for (int y = 0; y < MapRoomHeight; ++y)
            for (int x = 0; x < MapRoomWidth; ++x) code_[Index(x, y)] = cells[(top_ + y) * FeldWidth + left_ + x];
        for (int s : starts) {
            const int x = s % FeldWidth - left_, y = s / FeldWidth - top_;
            if (InRoom(x, y)) start_[Index(x, y)] = true;
        }
        FindFreeCells();
    }

    std::vector<CreatureReach> Run() const
    {
        std::vector<CreatureReach> found;
        for (int y = 0; y < MapRoomHeight; ++y)
            for (int x = 0; x < MapRoomWidth; ++x) {
                const int code = code_[Index(x, y)];
                int scansBefore = 0;
                int reached = -1, steps = Never;
                if (Moves(code)) steps = Reach({{0, Index(x, y)}}, reached);
                else if (MovingSpawnOf(code, scansBefore) != 0) steps = Reach(SpawnCells(x, y, scansBefore), reached);
                if (steps == Never) continue;
                const int cell = (top_ + reached / MapRoomWidth) * FeldWidth + left_ + reached % MapRoomWidth;
                found.push_back({left_ + x, top_ + y, code, cell, steps});
            }
        return found;
    }

private:
    using Arrival = std::pair<int, int>;  // (creature scan, cell index)

    static int Index(int x, int y) { return y * MapRoomWidth + x; }
    static bool InRoom(int x, int y) { return x >= 0 && x < MapRoomWidth && y >= 0 && y < MapRoomHeight; }

    // From which creature scan on a cell may be entered: floor and the players' start cells at
    // once; where a creature, a laser beam or a dart stands from the first scan, when it has moved
    // on or gone dark; a shootable wall from the scan it crumbles in. Enemy walls are crossed, not
    // entered.
    void FindFreeCells()
    {
        RoomCodes room;
        std::copy(std::begin(code_), std::end(code_), room.begin());
        const RoomScans crumbles = WallCrumbleScans(room);
        for (int i = 0; i < RoomCells; ++i) {
            const int c = code_[i];
            free_[i] = crumbles[i];
            if (start_[i] || TileCode::IsEmpty(c)) free_[i] = 0;
            else if (Moves(c) || TileCode::IsLaser(c) || DartDirection(c) != dirNone) free_[i] = 1;
            brick_[i] = TileCode::IsEnemyBrick(c);
        }
    }

    // Where a producer's first spawn can stand, and from which scan: a neighbour that is floor by
    // then (a player's start cell is no floor while he stands on it).
    std::vector<Arrival> SpawnCells(int x, int y, int scansBefore) const
    {
        std::vector<Arrival> cells;
        for (int d = dirN; d <= dirNW; ++d) {
            const DirectionStep s = StepOf(d);
            const int nx = x + s.dx, ny = y + s.dy;
            if (!InRoom(nx, ny) || start_[Index(nx, ny)] || free_[Index(nx, ny)] == Never) continue;
            cells.push_back({std::max(scansBefore + 1, free_[Index(nx, ny)]), Index(nx, ny)});
        }
        return cells;
    }

    // The soonest creature scan in which a creature standing on the given cells from the given
    // scans on steps onto a start cell (Never when it cannot), with that cell in `reached`.
    int Reach(const std::vector<Arrival>& from, int& reached) const
    {
        auto isBrick = [this](int x, int y) { return brick_[Index(x, y)]; };
        std::vector<int> at(RoomCells, Never);
        std::priority_queue<Arrival, std::vector<Arrival>, std::greater<>> open;
        for (const Arrival& a : from)
            if (a.first < at[a.second]) {
                at[a.second] = a.first;
                open.push(a);
            }
        while (!open.empty()) {
            const auto [scan, cell] = open.top();
            open.pop();
            if (scan > at[cell]) continue;
            if (start_[cell]) {
                reached = cell;
                return scan;
            }
            for (int end : ChaserStepEnds(cell % MapRoomWidth, cell / MapRoomWidth, isBrick)) {
                if (free_[end] == Never) continue;
                const int arrival = std::max(scan + 1, free_[end]);
                if (arrival < at[end]) {
                    at[end] = arrival;
                    open.push({arrival, end});
                }
            }
        }
        return Never;
    }

    const int left_, top_;  // the start room's first cell in the level
    int code_[RoomCells] = {};
    bool start_[RoomCells] = {};
    bool brick_[RoomCells] = {};
    int free_[RoomCells] = {};
};

} // namespace

std::vector<CreatureReach> CreaturesReachingStart(const std::vector<int8_t>& cells, const std::vector<int>& startCells)
{
    if (startCells.empty()) return {};
    return StartRoom(cells, startCells).Run();
}
