/*
 * Holds the producer table and the spawn and pass-on steps built on it. ProducerRule looks the
 * code up, lets a wandering producer take its random step, draws the producer's chance, and picks
 * the spawn: either a fixed code or a random kind. SpawnNear places the spawn beside the producer,
 * and a passing producer then copies it into the neighbouring rooms through the corner and edge
 * tables.
 */
#include "rules/producers.h"

#include "rules/edge_copies.h"
#include "rules/random_movers.h"
#include "rules/room_cells.h"
#include "rules/scan_cells.h"
#include "rules/tile_classes.h"

namespace {

// Bounds SpawnNear's draws, so a producer ringed by full cells gives up instead of drawing
// forever.
constexpr int SpawnTries = 64;

constexpr Producer Producers[] = {
    {ocAntP, false, 4, ocAnt, true},      {ocDevilP, false, 5, ocDevil, true},
    {ocCowP, false, 5, ocCow, true},      {ocFrogP, false, 6, ocFrog, false},
    {ocHorseP, false, 5, ocHorse, true},  {ocPigP5, false, 14, ocPig, true},
    {ocStar, false, 4, ocStar, true},     {ocRandomP, true, 5, 0, true},
};
// The moving producer spawns RandomSpawnFirst plus Random(RandomSpawnKinds); a draw of 2 gives
// ocAnt + 2.
constexpr int RandomSpawnFirst = ocAnt;
constexpr int RandomSpawnKinds = 5;

// The copies into the neighbouring rooms: at most one corner, then every edge, in this order.
constexpr EdgeCopy CornerCopies[] = {
    {FirstLine, FirstLine, -1, -1, AtLine(LastColumn), AtLine(LastRow)},
    {LastColumn, FirstLine, 1, -1, AtLine(FirstLine), AtLine(LastRow)},
    {LastColumn, LastRow, 1, 1, AtLine(FirstLine), AtLine(FirstLine)},
    {FirstLine, LastRow, -1, 1, AtLine(LastColumn), AtLine(FirstLine)},
};
constexpr EdgeCopy SideCopies[] = {
    {AnyLine, FirstLine, 0, -1, Beside(0), AtLine(LastRow)},
    {LastColumn, AnyLine, 1, 0, AtLine(FirstLine), Beside(0)},
    {AnyLine, LastRow, 0, 1, Beside(0), AtLine(FirstLine)},
    {FirstLine, AnyLine, -1, 0, AtLine(LastColumn), Beside(0)},
};

} // namespace

const Producer* ProducerOf(int code)
{
    for (const Producer& p : Producers)
        if (p.code == code) return &p;
    return nullptr;
}

void SpawnNear(World& w, IGameHost& host, int x, int y, int16_t code)
{
    for (int i = 0; i < SpawnTries; ++i) {
        DirectionStep s = NeighbourStep(host.Random(8));
        if (IsEmpty(w, x + s.dx, y + s.dy)) {
            PutCell(w, host, x + s.dx, y + s.dy, code);
            return;
        }
    }
}

bool PassToNeighbourRooms(World& w, int x, int y, int16_t code)
{
    bool notPlaced = true;
    // Each applying copy overwrites notPlaced, so on a corner the result is that of the last edge
    // copy in SideCopies order, not of the corner copy.
    if (const EdgeCopy* corner = FirstEdgeCopy(CornerCopies, x, y)) notPlaced = PutEdgeCopy(w, *corner, x, y, code);
    for (const EdgeCopy& side : SideCopies)
        if (EdgeCopyApplies(side, x, y)) notPlaced = PutEdgeCopy(w, side, x, y, code);
    return notPlaced;
}

void ProducerRule(World& w, IGameHost& host, int x, int y, int16_t code)
{
    const Producer* p = ProducerOf(code);
    if (!p) return;
    if (p->wanders) RandomStep(w, host, x, y, code);
    // Example: the frog producer has chance 6, so it spawns only when Random(6) returns 1; the
    // wandering step above is taken whatever this draw gives.
    if (host.Random(p->chance) != 1) return;
    int16_t spawn = p->spawns != 0 ? p->spawns : static_cast<int16_t>(RandomSpawnFirst + host.Random(RandomSpawnKinds));
    SpawnNear(w, host, x, y, spawn);
    if (p->passes) PassToNeighbourRooms(w, x, y, spawn);
}
