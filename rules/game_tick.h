#pragma once
// One tick of the game: players every fourth tick, bullets every tick, the room scan at its phases.
#include "rules/game_host.h"
#include "rules/world.h"

// The three parts a tick runs; the game uses PlayersTick, BulletsTick and RoomScan, a test may
// put recorders in their place.
struct TickSteps {
    void (*Players)(World&, IGameHost&);
    void (*Bullets)(World&, IGameHost&);
    void (*Scan)(World&, IGameHost&);
};

// The game's own steps.
extern const TickSteps GameTickSteps;

// Runs one tick; called once per pass of the game loop. The message loop runs first; the players
// step when Tick is a multiple of 4; the bullets move; the room is scanned when Tick, Tick16,
// Tick32 or Tick48 is a multiple of 16; then the counters advance (Tick16 from Tick 16 on, Tick32
// from 32, Tick48 from 48, Tick always). The counters are never reset.
void GameTick(World& w, IGameHost& host);

// The same tick with the given parts in place of the game's own.
void GameTick(World& w, IGameHost& host, const TickSteps& steps);
