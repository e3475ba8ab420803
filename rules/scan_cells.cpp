/*
 * Small helpers the scan rules share for pumping messages, bounding steps, vacating cells and
 * striking players.
 */
#include "rules/scan_cells.h"

#include "rules/damage.h"
#include "rules/room_cells.h"
#include "rules/tile_classes.h"

bool ScanPumpStops(World& w, IGameHost& host)
{
    host.ProcessMessages();
    return w.Stopped;
}

bool InInterior(const World& w, int x, int y)
{
    return x >= 1 && x < w.RoomWidth && y >= 1 && y < w.RoomHeight;
}

void LeaveCell(World& w, IGameHost& host, int x, int y, int16_t code)
{
    if (!OutsideRoom(w, x, y) && w.Cell(x, y) == code) PutCell(w, host, x, y, ocFloor);
}

bool StrikeKills(World& w, IGameHost& host, int32_t amount, int16_t tile)
{
    DamagePlayer(w, host, amount, tile, 1);
    // Any tile other than ocPlayer1 is read as player 2.
    return w.PlayerOf(tile == ocPlayer1 ? 1 : 2).Dead != 0;
}
