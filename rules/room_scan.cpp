#include "rules/room_scan.h"

namespace {

// The counters that time the scans: Tick for the creatures and laser set 1, Tick16, Tick32 and
// Tick48 for laser sets 2 to 4.
constexpr int64_t World::*PhaseCounters[LaserSets] = {&World::Tick, &World::Tick16, &World::Tick32,
                                                      &World::Tick48};

constexpr int64_t ScanPeriod = 16;
constexpr int64_t LaserPeriod = 64;

} // namespace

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

// The room scan comes with its own rules (creatures, producers, darts, lasers); until then a scan
// changes nothing.
void RoomScan(World&, IGameHost&) {}
