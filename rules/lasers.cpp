/*
 * Runs the laser rule for one scanned cell: LaserPartOf looks the code up in a table of the four
 * sets' producers and beams. The phase's per-set flags then decide whether a beam is cleared to
 * floor or a producer lights its beam in the cell one step right or below it.
 */
#include "rules/lasers.h"

#include "rules/room_cells.h"
#include "rules/scan_cells.h"
#include "rules/tile_classes.h"

namespace {

constexpr int32_t BeamDamage = 150;

// Every part of the laser sets.
constexpr LaserPart LaserParts[] = {
    {ocLaserSet1P3, 0, true, 1, 0, ocLaserSet1_3}, {ocLaserSet1P5, 0, true, 0, 1, ocLaserSet1_5},
    {ocLaserSet2P3, 1, true, 1, 0, ocLaserSet2_3}, {ocLaserSet2P5, 1, true, 0, 1, ocLaserSet2_5},
    {ocLaserSet3P3, 2, true, 1, 0, ocLaserSet3_3}, {ocLaserSet3P5, 2, true, 0, 1, ocLaserSet3_5},
    {ocLaserSet4P3, 3, true, 1, 0, ocLaserSet4_3}, {ocLaserSet4P5, 3, true, 0, 1, ocLaserSet4_5},
    {ocLaserSet1_3, 0, false, 0, 0, 0},            {ocLaserSet1_5, 0, false, 0, 0, 0},
    {ocLaserSet2_3, 1, false, 0, 0, 0},            {ocLaserSet2_5, 1, false, 0, 0, 0},
    {ocLaserSet3_3, 2, false, 0, 0, 0},            {ocLaserSet3_5, 2, false, 0, 0, 0},
    {ocLaserSet4_3, 3, false, 0, 0, 0},            {ocLaserSet4_5, 3, false, 0, 0, 0},
};

void Fire(World& w, IGameHost& host, const LaserPart& part, int x, int y)
{
    int bx = x + part.dx, by = y + part.dy;
    // A blocked beam cell stays unlit until the set's next firing phase tries again.
    if (OutsideRoom(w, bx, by) || LiveBombAt(w, bx, by)) return;
    // A player who lives through the hit (a shield) keeps his cell; the beam lights next time.
    if (IsPlayerTile(w, bx, by) && !StrikeKills(w, host, BeamDamage, w.Cell(bx, by))) return;
    PutCell(w, host, bx, by, part.beam);
}

} // namespace

const LaserPart* LaserPartOf(int code)
{
    for (const LaserPart& p : LaserParts)
        if (p.code == code) return &p;
    return nullptr;
}

void LaserRule(World& w, IGameHost& host, const ScanPhase& phase, int x, int y, int16_t code)
{
    const LaserPart* part = LaserPartOf(code);
    if (!part) return;
    // Each entry is either a producer or a beam, so one cell is never both cleared and fired in
    // the same call.
    if (!part->producer && phase.LaserRemove[part->set]) PutCell(w, host, x, y, ocFloor);
    if (part->producer && phase.LaserFire[part->set]) Fire(w, host, *part, x, y);
}
