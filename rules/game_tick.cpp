/*
 * Drives one game tick: messages first, players every fourth tick, bullets each tick, the scan
 * when ScanDue allows, then the counters.
 */
#include "rules/game_tick.h"

#include "rules/bullets.h"
#include "rules/player_step.h"
#include "rules/room_scan.h"

const TickSteps GameTickSteps = {PlayersTick, BulletsTick, RoomScan};

void GameTick(World& w, IGameHost& host) { GameTick(w, host, GameTickSteps); }

void GameTick(World& w, IGameHost& host, const TickSteps& steps)
{
    host.ProcessMessages();
    if (w.Tick % 4 == 0) steps.Players(w, host);
    steps.Bullets(w, host);
    if (ScanDue(w)) steps.Scan(w, host);
    // During tick t of 16 or more, Tick16 holds t - 16; Tick32 and Tick48 lag Tick by 32 and 48
    // likewise.
    if (w.Tick >= 16) ++w.Tick16;
    if (w.Tick >= 32) ++w.Tick32;
    if (w.Tick >= 48) ++w.Tick48;
    ++w.Tick;
}
