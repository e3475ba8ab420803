#pragma once
// The scan of the current room: creatures, producers, stars, crumbling walls, fire darts and the
// four laser sets act at the phases of the tick counters.
#include <cstdint>

#include "rules/game_host.h"
#include "rules/world.h"

inline constexpr int LaserSets = 4;

// The room is scanned when a counter is a multiple of this many ticks: the creatures act on one
// game tick in ScanPeriod.
inline constexpr int64_t ScanPeriod = 16;

// The rule a code follows in a creature scan: one of ChaserRule, RandomStep, ProducerRule,
// GrowPigProducer, ErodeWall, FireProducerRule, DartRule; null for a code that does nothing there.
using CreatureRule = void (*)(World&, IGameHost&, int x, int y, int16_t code);
CreatureRule CreatureRuleOf(int16_t code);

// Which rules act in a scan, read from the tick counters: the creature rules (with the fire
// darts) when Tick is a multiple of 16; laser set k (1..4, index k - 1) by its own counter (Tick,
// Tick16, Tick32, Tick48): its beams go when the counter is a multiple of 16, it fires when the
// counter is a multiple of 64.
struct ScanPhase {
    bool Creatures = false;
    bool LaserRemove[LaserSets] = {};
    bool LaserFire[LaserSets] = {};
};

// The phase of a scan made now.
ScanPhase ScanPhaseOf(const World& w);

// True when the game tick is to scan the room on this tick: one of the four counters is a
// multiple of 16.
bool ScanDue(const World& w);

// One scan of the current room in the phase the counters give. A copy of the room taken at its
// start chooses each cell's rule; every test and write goes to the live map and is painted at
// once. The message loop runs at fixed points between the cells; once the game has stopped there,
// the scan ends. Called by the game tick when ScanDue holds.
void RoomScan(World& w, IGameHost& host);
