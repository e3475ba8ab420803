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

int16_t PlayerTile(const World& w, const TPlayer& p) { return &p == &w.Player2 ? ocPlayer2 : ocPlayer1; }

void PlayPlayerEffect(const World& w, IGameHost& host, const TPlayer& p, int n)
{
    host.PlayEffect(&p == &w.Player2 ? n + 20 : n);
}
