#pragma once
// The four laser sets: each set's producers flash a one-cell beam to their right or below them
// when the set's counter is a multiple of 64; the beams go again when it is a multiple of 16.
#include <cstdint>

#include "rules/game_host.h"
#include "rules/room_scan.h"
#include "rules/world.h"

// A part of a laser set: a beam, or a producer with the step to its beam cell (right or down)
// and the beam it lights there. Sets are counted from 0: set 1 runs by Tick, 2 by Tick16, 3 by
// Tick32, 4 by Tick48.
struct LaserPart {
    int16_t code;
    int8_t set;
    bool producer;
    int8_t dx, dy;
    int16_t beam;
};

// The laser part of code (producers 52-59, beams 40, 41, 93-98), or null for any other code.
const LaserPart* LaserPartOf(int code);

// The laser rule for the cell (x, y) holding code at the scan's start, in the scan's phase: a
// beam of a set whose beams go becomes floor; a producer of a set that fires hits a player in its
// beam cell (150) and lights the beam there, over whatever it held. A beam cell outside the room
// stays dark; a beam is not lit over a player who lives through the hit, nor over a placed bomb
// that a player still steers.
void LaserRule(World& w, IGameHost& host, const ScanPhase& phase, int x, int y, int16_t code);
