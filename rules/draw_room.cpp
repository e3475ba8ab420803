/*
 * Repaints the current room after clearing stale player tiles from it.
 */
#include "rules/draw_room.h"

void DrawRoom(World& w, IGameHost& host)
{
    host.RefreshCanvas();
    host.ProcessMessages();
    for (int y = 0; y < w.RoomHeight; ++y) {
        host.ProcessMessages();
        for (int x = 0; x < w.RoomWidth; ++x) {
            int16_t& c = w.Cell(x, y);
            // The floor is written into the room itself, not only painted, so later rules also see
            // the cell empty.
            if (c == ocPlayer1 && w.Player1.Dead && x == w.Player1.X && y == w.Player1.Y) c = ocFloor;
            if (c == ocPlayer2 && (w.NumPlayers != 2 || w.Player2.Dead) && x == w.Player2.X && y == w.Player2.Y)
                c = ocFloor;
            if (HasPicture(c)) host.DrawCell(x, y, c);
        }
    }
    host.ProcessMessages();
}
