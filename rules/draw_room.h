#pragma once
// The whole-room paint: every cell of the current room through the host, with the message loop
// run at its fixed points.
#include "rules/game_host.h"
#include "rules/world.h"

// Paints all 240 cells of the current room. A dead player's tile at his cell, and player 2's tile
// at his cell in a one-player game, become floor first. Codes without a picture paint nothing.
void DrawRoom(World& w, IGameHost& host);
