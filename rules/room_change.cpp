#include "rules/room_change.h"

#include "rules/draw_room.h"
#include "rules/room_cells.h"
#include "rules/room_map.h"
#include "rules/tile_classes.h"

namespace {

// The players in the game as the room change treats them: player 1, and player 2 only in a
// two-player game.
int PlayersInGame(const World& w) { return w.NumPlayers == 2 ? 2 : 1; }

bool MayChange(World& w, DirectionStep s)
{
    const TPlayer& p1 = w.Player1;
    const TPlayer& p2 = w.Player2;
    for (int n = 1; n <= PlayersInGame(w); ++n)
        if (IsPresent(w.PlayerOf(n)) && w.PlayerOf(n).BombLive == 1) return false;
    if (w.NumPlayers != 2) return true;
    if (!IsPresent(p1) || !IsPresent(p2)) return true;
    bool straight = s.dx == 0 || s.dy == 0;
    if (!straight || p1.Direction != p2.Direction) return false;
    // Going up or down the players share a row; going sideways a column.
    return s.dx == 0 ? p1.Y == p2.Y : p1.X == p2.X;
}

void ClearCell(World& w, int x, int y)
{
    if (!OutsideRoom(w, x, y)) w.Cell(x, y) = ocFloor;
}

// Carries player p over to the facing edge of the new room: only the coordinate of each crossed
// edge changes; a present player's tile overwrites what stood there.
void Land(World& w, TPlayer& p, DirectionStep s)
{
    if (s.dx > 0) p.X = 0;
    if (s.dx < 0) p.X = w.RoomWidth - 1;
    if (s.dy > 0) p.Y = 0;
    if (s.dy < 0) p.Y = w.RoomHeight - 1;
    if (IsPresent(p) && !OutsideRoom(w, p.X, p.Y)) w.Cell(p.X, p.Y) = PlayerTile(w, p);
}

} // namespace

void ChangeRoom(World& w, IGameHost& host, int d)
{
    DirectionStep s = StepOf(d);
    if (s.dx == 0 && s.dy == 0) return;
    if (!MayChange(w, s)) return;
    int rx = w.RoomX + s.dx;
    int ry = w.RoomY + s.dy;
    if (rx < 0 || rx >= w.RoomCols || ry < 0 || ry >= w.RoomRows) return;

    // The old room keeps everything but the players and their flying bullets (a placed bomb stays).
    for (int n = 1; n <= PlayersInGame(w); ++n) {
        TPlayer& p = w.PlayerOf(n);
        if (p.BulletLive == 1) {
            p.BulletLive = 0;
            ClearCell(w, p.BulletX, p.BulletY);
        }
        if (IsPresent(p)) ClearCell(w, p.X, p.Y);
    }

    SetRoom(w, rx, ry);
    CopyRoom(w);
    for (int n = 1; n <= PlayersInGame(w); ++n) Land(w, w.PlayerOf(n), s);
    DrawRoom(w, host);
}
