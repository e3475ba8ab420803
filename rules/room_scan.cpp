#include "rules/room_scan.h"

#include "rules/chasers.h"
#include "rules/fire_darts.h"
#include "rules/growth_and_erosion.h"
#include "rules/lasers.h"
#include "rules/producers.h"
#include "rules/random_movers.h"
#include "rules/room_map.h"
#include "rules/scan_cells.h"

namespace {

// The counters that time the scans: Tick for the creatures and laser set 1, Tick16, Tick32 and
// Tick48 for laser sets 2 to 4.
constexpr int64_t World::*PhaseCounters[LaserSets] = {&World::Tick, &World::Tick16, &World::Tick32,
                                                      &World::Tick48};

constexpr int64_t LaserPeriod = 64;

// The rows on which the scan runs the message loop a second time (multiples of 10), and the
// columns before which it runs it (multiples of 5).
constexpr int ExtraPumpRows = 10;
constexpr int PumpColumns = 5;

// The rule each code follows in a creature scan; the laser sets have theirs in every scan.
struct CreatureRules {
    int16_t first;
    int16_t last;
    CreatureRule rule;
};
constexpr CreatureRules CreatureRuleTable[] = {
    {ocAnt, ocChigger, ChaserRule},
    {ocFrog, ocFrog, RandomStep},
    {ocHorse, ocPig, ChaserRule},
    {ocAntP, ocHorseP, ProducerRule},
    {ocBrickShootable, ocBrickShootable, ErodeWall},
    {ocFireP, ocFireP, FireProducerRule},
    {ocStar, ocStar, ProducerRule},
    {ocPigP1, ocPigP4, GrowPigProducer},
    {ocPigP5, ocPigP5, ProducerRule},
    {ocFire8, ocFire3, DartRule},
};

// Applies the rule of the code the cell held when the scan began; every test and write of the
// rule goes to the live map.
void ScanCell(World& w, IGameHost& host, const ScanPhase& phase, int x, int y)
{
    const int16_t code = w.RoomCopy[x][y];
    if (code == ocFloor || code == ocBrickSolid) return;
    if (LaserPartOf(code)) {
        LaserRule(w, host, phase, x, y, code);
    } else if (phase.Creatures) {
        if (CreatureRule rule = CreatureRuleOf(code)) rule(w, host, x, y, code);
    }
}

} // namespace

CreatureRule CreatureRuleOf(int16_t code)
{
    for (const CreatureRules& r : CreatureRuleTable)
        if (code >= r.first && code <= r.last) return r.rule;
    return nullptr;
}

ScanPhase ScanPhaseOf(const World& w)
{
    ScanPhase phase;
    phase.Creatures = w.Tick % ScanPeriod == 0;
    for (int k = 0; k < LaserSets; ++k) {
        int64_t counter = w.*PhaseCounters[k];
        phase.LaserRemove[k] = counter % ScanPeriod == 0;
        phase.LaserFire[k] = counter % LaserPeriod == 0;
    }
    return phase;
}

bool ScanDue(const World& w)
{
    for (auto counter : PhaseCounters)
        if (w.*counter % ScanPeriod == 0) return true;
    return false;
}

void RoomScan(World& w, IGameHost& host)
{
    if (w.Stopped) return;
    const ScanPhase phase = ScanPhaseOf(w);
    CopyRoom(w);
    w.TargetCount = CollectTargets(w, host);
    if (w.Stopped) return;
    for (int y = 0; y < w.RoomHeight; ++y) {
        if (ScanPumpStops(w, host)) return;
        if (y % ExtraPumpRows == 0 && ScanPumpStops(w, host)) return;
        for (int x = 0; x < w.RoomWidth; ++x) {
            if (x % PumpColumns == 0 && ScanPumpStops(w, host)) return;
            ScanCell(w, host, phase, x, y);
            if (w.Stopped) return;
        }
    }
}
