#include "level_walk.h"

#include <map>
#include <set>
#include <utility>

#include "common/feld_codec.h"
#include "common/object_codes.h"
#include "rules/player.h"
#include "rules/tile_classes.h"
#include "rules/world.h"

namespace {

// What a cell is to a walking player who may shoot.
enum class Entry { Blocked, Walk, Slide, Door, Finish };

Entry EntryOf(int c)
{
    if (c == ocFinish) return Entry::Finish;
    if (c == ocDoor) return Entry::Door;
    if (TileCode::IsSlide(c)) return Entry::Slide;
    // A death field throws the player back and kills him.
    if (c == ocDeathField) return Entry::Blocked;
    // A baby pig producer is eaten in passing, but while its room is shown it grows into an adult
    // one, which nothing removes: no way to count on.
    if (TileCode::IsPigProducer(c)) return Entry::Blocked;
    if (TileCode::CanPlayerEnter(c)) return Entry::Walk;
    // Shot away for good: walls, creatures and producers that bullets turn into floor in the end.
    // A fire producer stops bullets unchanged; pigs and adult pig producers take no bullet.
    if (TileCode::IsShootable(c) && c != ocFireP) return Entry::Walk;
    return Entry::Blocked;
}

// The direction a slide cell sends the player on in, coming in direction d.
int SlideDirection(int c, int d)
{
    switch (c) {
    case ocSlideRight: return dirE;
    case ocSlideLeft: return dirW;
    case ocSlideUp: return dirN;
    case ocSlideDown: return dirS;
    default: return d;
    }
}

constexpr int Straight[4] = {dirN, dirE, dirS, dirW};

class Walker {
public:
    explicit Walker(const std::vector<int8_t>& cells) : cells_(cells)
    {
        for (int i = 0; i < FeldCells; ++i)
            if (cells_[i] == ocDoor) doors_.emplace(i, static_cast<int>(doors_.size()));
    }

    LevelWalk Walk(int start)
    {
        LevelWalk result;
        std::set<std::vector<bool>> seen;
        std::vector<std::vector<bool>> open{std::vector<bool>(doors_.size(), false)};
        while (!open.empty()) {
            std::vector<bool> opened = open.back();
            open.pop_back();
            if (!seen.insert(opened).second) continue;
            Region region = Explore(start, opened);
            result.FinishReached = result.FinishReached || region.finish;
            for (int i = 0; i < FeldCells; ++i)
                if (region.reached[i]) result.RoomsReached[(i % FeldWidth) / MapRoomWidth + 3 * (i / FeldWidth / MapRoomHeight)] = true;
            int spent = 0;
            for (bool o : opened) spent += o;
            if (region.keys <= spent) continue;
            for (int door : region.doorsMet) {
                std::vector<bool> next = opened;
                next[door] = true;
                open.push_back(next);
            }
        }
        return result;
    }

private:
    struct Region {
        std::vector<bool> reached = std::vector<bool>(FeldCells, false);
        std::set<int> doorsMet;
        int keys = 0;
        bool finish = false;
    };

    int Code(int col, int row) const { return cells_[row * FeldWidth + col]; }

    static bool SameRoom(int c1, int r1, int c2, int r2)
    {
        return c1 / MapRoomWidth == c2 / MapRoomWidth && r1 / MapRoomHeight == r2 / MapRoomHeight;
    }

    static bool InLevel(int col, int row) { return col >= 0 && col < FeldWidth && row >= 0 && row < FeldHeight; }

    // Where a step from (col, row) in direction d ends: the cell index, or -1 when the player
    // cannot get there; a closed door in the way is noted in doorsMet. A step over the room's
    // edge changes the room and lands the player on the facing cell whatever it holds: his figure
    // covers it (`landed`), so a door or wall there is passed and a key or the finish lost.
    int StepEnd(int col, int row, int d, const std::vector<bool>& opened, Region& region, bool& landed) const
    {
        DirectionStep s = StepOf(d);
        int nc = col + s.dx, nr = row + s.dy;
        landed = false;
        if (!InLevel(nc, nr)) return -1;
        if (!SameRoom(col, row, nc, nr)) {
            landed = true;
            return nr * FeldWidth + nc;
        }
        Entry entry = EntryOf(Code(nc, nr));
        if (entry == Entry::Slide) {
            // Carried along the slides to the first cell that is none; never out of the room.
            const int rc = nc, rr = nr;
            int examined = 0;
            while (EntryOf(Code(nc, nr)) == Entry::Slide) {
                if (++examined >= FeldSize) return -1;
                d = SlideDirection(Code(nc, nr), d);
                s = StepOf(d);
                nc += s.dx;
                nr += s.dy;
                if (!InLevel(nc, nr) || !SameRoom(rc, rr, nc, nr)) return -1;
            }
            entry = EntryOf(Code(nc, nr));
            // At the end of a slide there is no stopping to shoot.
            if (entry == Entry::Walk && !TileCode::CanPlayerEnter(Code(nc, nr))) return -1;
        }
        const int index = nr * FeldWidth + nc;
        if (entry == Entry::Blocked) return -1;
        if (entry == Entry::Door && !opened[doors_.at(index)]) {
            region.doorsMet.insert(doors_.at(index));
            return -1;
        }
        return index;
    }

    Region Explore(int start, const std::vector<bool>& opened) const
    {
        Region region;
        // The cells entered on foot, where what lies there is picked up or taken; a cell the
        // player only landed on is reached but what it held is gone.
        std::vector<bool> walked(FeldCells, false);
        std::vector<std::pair<int, bool>> queue{{start, true}};
        region.reached[start] = walked[start] = true;
        while (!queue.empty()) {
            const auto [at, onFoot] = queue.back();
            queue.pop_back();
            const int code = cells_[at];
            if (onFoot && code == ocKey) ++region.keys;
            // The finish takes the player out of the level.
            if (onFoot && code == ocFinish) {
                region.finish = true;
                continue;
            }
            for (int d : Straight) {
                bool landed = false;
                const int next = StepEnd(at % FeldWidth, at / FeldWidth, d, opened, region, landed);
                if (next < 0 || walked[next] || (landed && region.reached[next])) continue;
                region.reached[next] = true;
                walked[next] = !landed;
                queue.push_back({next, !landed});
            }
        }
        return region;
    }

    const std::vector<int8_t>& cells_;
    std::map<int, int> doors_;
};

} // namespace

LevelWalk WalkLevel(const std::vector<int8_t>& cells, int col, int row)
{
    Walker walker(cells);
    return walker.Walk(row * FeldWidth + col);
}
