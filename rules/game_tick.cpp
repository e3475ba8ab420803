#include "rules/game_tick.h"

void GameTick(World& w, IGameHost& host)
{
    host.ProcessMessages();
    ++w.Tick;
}
