#pragma once
// What the two status boxes show of the players: the keys a lone survivor takes over and the
// status line.
#include "rules/player.h"
#include "rules/world.h"

// In a two-player game with exactly one player dead, the living one takes the dead one's keys.
void HandOverKeys(World& w);

// Brings the player's status text up to date: the shield's remaining per cent while a shield is
// on, then the item the open item menu points at ("BOMB", "LIFE" or "NOTHING").
void UpdateStatusText(TPlayer& p);
