/*
 * Reads and writes cells of the current room, and maps a player to his tile and effects by
 * comparing his address with Player2; any other player counts as player 1.
 */
#include "rules/room_cells.h"

#include "rules/tile_classes.h"

int16_t CodeAt(const World& w, int x, int y)
{
    return OutsideRoom(w, x, y) ? static_cast<int16_t>(ocBrickEdge) : w.Cell(x, y);
}

void PutCell(World& w, IGameHost& host, int x, int y, int16_t code)
{
    if (OutsideRoom(w, x, y)) return;
    w.Cell(x, y) = code;
    host.DrawCell(x, y, code);
}

bool LiveBombAt(const World& w, int x, int y)
{
    for (const TPlayer* p : {&w.Player1, &w.Player2})
        if (p->BombLive == 1 && p->BombX == x && p->BombY == y) return true;
    return false;
}

int16_t PlayerTile(const World& w, const TPlayer& p) { return &p == &w.Player2 ? ocPlayer2 : ocPlayer1; }

void PlayPlayerEffect(const World& w, IGameHost& host, const TPlayer& p, int n)
{
    // Example: effect 3 plays as 23 for player 2.
    host.PlayEffect(&p == &w.Player2 ? n + 20 : n);
}
