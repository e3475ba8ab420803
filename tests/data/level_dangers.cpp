#include "level_dangers.h"

#include <algorithm>

#include "common/feld_codec.h"
#include "common/object_codes.h"
#include "creature_reach.h"
#include "rules/fire_darts.h"
#include "rules/lasers.h"
#include "rules/player.h"
#include "rules/tile_classes.h"
#include "rules/world.h"
#include "wall_crumbling.h"

namespace {

std::string At(int col, int row) { return "column " + std::to_string(col) + ", row " + std::to_string(row); }

bool SameRoom(int c1, int r1, int c2, int r2)
{
    return c1 / MapRoomWidth == c2 / MapRoomWidth && r1 / MapRoomHeight == r2 / MapRoomHeight;
}

bool InLevel(int col, int row) { return col >= 0 && col < FeldWidth && row >= 0 && row < FeldHeight; }

// A cell a dart flies on across, now or once what moves there has moved on: floor, creatures and
// producers (a dart destroys them) but the fire producer, bullets, laser beams (dark three
// quarters of the time) and other darts.
bool DartFliesOver(int c)
{
    if (c == ocFireP) return false;
    return TileCode::IsEmpty(c) || TileCode::IsEnemy(c) || TileCode::IsBulletTile(c) || TileCode::IsLaser(c)
           || DartDirection(c) != dirNone;
}

class Checker {
public:
    Checker(const std::vector<int8_t>& cells, const std::vector<int>& starts) : cells_(cells), starts_(starts)
    {
        crumbles_.fill(NeverCrumbles);
        if (starts_.empty()) return;
        left_ = starts_.front() % FeldWidth / MapRoomWidth * MapRoomWidth;
        top_ = starts_.front() / FeldWidth / MapRoomHeight * MapRoomHeight;
        RoomCodes room;
        for (int y = 0; y < MapRoomHeight; ++y)
            for (int x = 0; x < MapRoomWidth; ++x) room[y * MapRoomWidth + x] = Code(left_ + x, top_ + y);
        crumbles_ = WallCrumbleScans(room);
    }

    std::vector<std::string> Run()
    {
        for (int i = 0; i < FeldCells; ++i) {
            const int col = i % FeldWidth, row = i / FeldWidth, c = cells_[i];
            if (TileCode::IsPlayerTile(c)) found_.push_back("a player's tile at " + At(col, row));
            if (TileCode::IsBulletTile(c)) found_.push_back("a player's bullet at " + At(col, row));
            if (const LaserPart* part = LaserPartOf(c); part && part->producer) CheckBeam(*part, col, row);
            if (c == ocFireP)
                for (int d = dirN; d <= dirNW; ++d) CheckShot(col, row, d);
            if (int d = DartDirection(c); d != dirNone) CheckLine(col, row, d, "a dart", false);
        }
        for (const CreatureReach& r : CreaturesReachingStart(cells_, starts_))
            if (r.Steps < SafeCreatureSteps)
                found_.push_back("code " + std::to_string(r.Code) + " at " + At(r.Col, r.Row) + " can reach the start cell at "
                                 + At(r.StartCell % FeldWidth, r.StartCell / FeldWidth) + " in "
                                 + std::to_string(r.Steps) + " creature steps, fewer than "
                                 + std::to_string(SafeCreatureSteps));
        return found_;
    }

private:
    int Code(int col, int row) const { return cells_[row * FeldWidth + col]; }
    bool IsStart(int col, int row) const
    {
        return std::find(starts_.begin(), starts_.end(), row * FeldWidth + col) != starts_.end();
    }

    void CheckBeam(const LaserPart& part, int col, int row)
    {
        const int bc = col + part.dx, br = row + part.dy;
        const std::string where = "the laser at " + At(col, row);
        if (!InLevel(bc, br) || !SameRoom(col, row, bc, br)) {
            found_.push_back(where + " lights outside its room");
            return;
        }
        if (bc == 0 || br == 0 || bc == FeldWidth - 1 || br == FeldHeight - 1)
            found_.push_back(where + " lights on the level's outer edge");
        if (IsStart(bc, br)) found_.push_back(where + " lights on a start cell");
        const LaserPart* there = LaserPartOf(Code(bc, br));
        const bool ownSetsBeam = there && !there->producer && there->set == part.set;
        if (Code(bc, br) != ocFloor && !ownSetsBeam)
            found_.push_back(where + " lights over code " + std::to_string(Code(bc, br)));
    }

    // A fire producer's shot in direction d: placed in its room's interior, on a cell it may find
    // empty, then flying on.
    void CheckShot(int col, int row, int d)
    {
        DirectionStep s = StepOf(d);
        const int c = col + s.dx, r = row + s.dy;
        if (!InLevel(c, r) || !SameRoom(col, row, c, r) || c % MapRoomWidth == 0 || r % MapRoomHeight == 0) return;
        CheckLine(col, row, d, "the fire producer at " + At(col, row), true);
    }

    // True when a dart that comes to (col, row) at creature scan `scan` (any scan when `anyTime`)
    // finds a shootable wall there already crumbled: only in the start room, the room that lives.
    bool CrumbledBy(int col, int row, int scan, bool anyTime) const
    {
        if (Code(col, row) != ocBrickShootable || !SameRoom(col, row, left_, top_)) return false;
        const int at = crumbles_[(row - top_) * MapRoomWidth + col - left_];
        return at != NeverCrumbles && (anyTime || scan >= at);
    }

    // A dart flying in direction d from (col, row) through its room, one cell a creature scan
    // from the first one on; a fire producer's darts may start at any scan (`anyTime`). A
    // shootable wall in its way crumbles in the scan the room scan's erosion gives it; a dart
    // that comes in that scan may find it gone already.
    void CheckLine(int col, int row, int d, const std::string& who, bool anyTime)
    {
        DirectionStep s = StepOf(d);
        int c = col + s.dx, r = row + s.dy;
        for (int scan = 1; InLevel(c, r) && SameRoom(col, row, c, r); ++scan) {
            if (!DartFliesOver(Code(c, r)) && !CrumbledBy(c, r, scan, anyTime)) return;
            if (IsStart(c, r)) {
                found_.push_back(who + " has a clear line of darts to the start cell at " + At(c, r));
                return;
            }
            c += s.dx;
            r += s.dy;
        }
    }

    const std::vector<int8_t>& cells_;
    const std::vector<int>& starts_;
    int left_ = 0, top_ = 0;  // the start room's first cell in the level
    RoomScans crumbles_;      // when its shootable walls crumble
    std::vector<std::string> found_;
};

} // namespace

std::vector<std::string> LevelDangers(const std::vector<int8_t>& cells, const std::vector<int>& startCells)
{
    return Checker(cells, startCells).Run();
}
