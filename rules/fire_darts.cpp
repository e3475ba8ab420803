#include "rules/fire_darts.h"

#include "rules/edge_copies.h"
#include "rules/room_cells.h"
#include "rules/scan_cells.h"
#include "rules/tile_classes.h"

namespace {

constexpr int ShotChance = 2;
constexpr int ShotAttempts = 15;
constexpr int32_t DartDamage = 150;

// Each dart: the direction it flies in (the digit of its name), whether a fire producer looks
// two cells ahead before shooting it (the darts going right, down-right, down and down-left are
// not placed right behind a dart of their own kind), and the copies it leaves in the
// neighbouring rooms when it stands on an exit line (of a diagonal dart's three, only the first
// that applies).
struct Dart {
    int16_t code;
    int8_t direction;
    bool looksAhead;
    EdgeCopy copies[3];
    int copyCount;
};
constexpr Dart Darts[] = {
    {ocFire1, dirN, false, {{AnyLine, FirstLine, 0, -1, Beside(0), AtLine(LastRow)}}, 1},
    {ocFire5, dirS, true, {{AnyLine, LastRow, 0, 1, Beside(0), AtLine(FirstLine)}}, 1},
    {ocFire7, dirW, false, {{FirstLine, AnyLine, -1, 0, AtLine(LastColumn), Beside(0)}}, 1},
    {ocFire3, dirE, true, {{LastColumn, AnyLine, 1, 0, AtLine(FirstLine), Beside(0)}}, 1},
    {ocFire8, dirNW, false,
     {{FirstLine, FirstLine, -1, -1, AtLine(LastColumn), AtLine(LastRow)},
      {FirstLine, AnyLine, -1, 0, AtLine(LastColumn), Beside(-1)},
      {AnyLine, FirstLine, 0, -1, Beside(-1), AtLine(LastRow)}},
     3},
    {ocFire2, dirNE, false,
     {{LastColumn, FirstLine, 1, -1, AtLine(FirstLine), AtLine(LastRow)},
      {AnyLine, FirstLine, 0, -1, Beside(1), AtLine(LastRow)},
      {LastColumn, AnyLine, 1, 0, AtLine(FirstLine), Beside(-1)}},
     3},
    {ocFire4, dirSE, true,
     {{LastColumn, LastRow, 1, 1, AtLine(FirstLine), AtLine(FirstLine)},
      {AnyLine, LastRow, 0, 1, Beside(1), AtLine(FirstLine)},
      {LastColumn, AnyLine, 1, 0, AtLine(FirstLine), Beside(1)}},
     3},
    {ocFire6, dirSW, true,
     {{FirstLine, LastRow, -1, 1, AtLine(LastColumn), AtLine(FirstLine)},
      {FirstLine, AnyLine, -1, 0, AtLine(LastColumn), Beside(1)},
      {AnyLine, LastRow, 0, 1, Beside(-1), AtLine(FirstLine)}},
     3},
};

// The direction of the dart a fire producer shoots on its draw d: up-left first, then clockwise.
constexpr int8_t ShotDirections[8] = {dirNW, dirN, dirNE, dirE, dirSE, dirS, dirSW, dirW};

const Dart& DartFlying(int direction)
{
    for (const Dart& d : Darts)
        if (d.direction == direction) return d;
    return Darts[0];
}

const Dart* DartOf(int code)
{
    for (const Dart& d : Darts)
        if (d.code == code) return &d;
    return nullptr;
}

// What a dart does with the cell it flies into: it takes floor, enemies but the fire producer,
// and bullets.
bool DartTakes(const World& w, int x, int y)
{
    if (CodeAt(w, x, y) == ocFireP) return false;
    return IsEmpty(w, x, y) || IsEnemy(w, x, y) || IsBulletTile(w, x, y);
}

} // namespace

int DartDirection(int code)
{
    const Dart* dart = DartOf(code);
    return dart ? dart->direction : int{dirNone};
}

void FireProducerRule(World& w, IGameHost& host, int x, int y, int16_t)
{
    if (host.Random(ShotChance) != 0) return;
    for (int i = 0; i < ShotAttempts; ++i) {
        const Dart& dart = DartFlying(ShotDirections[host.Random(8)]);
        DirectionStep s = StepOf(dart.direction);
        int cx = x + s.dx, cy = y + s.dy;
        if (!InInterior(w, cx, cy) || !IsEmpty(w, cx, cy)) continue;
        // Outside the room the look-ahead finds the edge brick, never a dart.
        if (dart.looksAhead && CodeAt(w, cx + s.dx, cy + s.dy) == dart.code) continue;
        PutCell(w, host, cx, cy, dart.code);
        return;
    }
}

void DartRule(World& w, IGameHost& host, int x, int y, int16_t code)
{
    const Dart* dart = DartOf(code);
    if (!dart) return;
    LeaveCell(w, host, x, y, code);
    DirectionStep s = StepOf(dart->direction);
    int nx = x + s.dx, ny = y + s.dy;
    if (IsPlayerTile(w, nx, ny)) {
        // A player who lives through the hit (a shield) keeps his cell and the dart is gone.
        if (StrikeKills(w, host, DartDamage, w.Cell(nx, ny))) PutCell(w, host, nx, ny, code);
    } else if (DartTakes(w, nx, ny)) {
        PutCell(w, host, nx, ny, code);
    }
    if (const EdgeCopy* copy = FirstEdgeCopy({dart->copies, static_cast<size_t>(dart->copyCount)}, x, y))
        PutEdgeCopy(w, *copy, x, y, code);
}
