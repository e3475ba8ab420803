/*
 * Keeps the status boxes current: a dead partner's keys pass to the survivor, and an open menu's
 * item replaces the shield text; with neither, the text stays unchanged.
 */
#include "rules/player_status.h"

#include <string>

void HandOverKeys(World& w)
{
    if (w.NumPlayers != 2) return;
    bool dead1 = w.Player1.Dead != 0, dead2 = w.Player2.Dead != 0;
    if (dead1 == dead2) return;
    TPlayer& living = dead1 ? w.Player2 : w.Player1;
    TPlayer& dead = dead1 ? w.Player1 : w.Player2;
    living.Keys += dead.Keys;
    dead.Keys = 0;
}

void UpdateStatusText(TPlayer& p)
{
    if (p.ShieldTime > 0) p.Status = "Shield On - " + std::to_string(p.ShieldTime) + "%";
    if (p.MenuOpen) p.Status = p.MenuItem == 2 ? "LIFE" : p.MenuItem == 1 ? "BOMB" : "NOTHING";
}
