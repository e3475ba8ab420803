#include "rules/steered_bomb.h"

#include "rules/damage.h"
#include "rules/draw_room.h"
#include "rules/room_cells.h"
#include "rules/tile_classes.h"

namespace {

// What a bomb leaves behind that is painted on its own; anything else it covered needs the whole
// room painted again.
bool RestoredOnItsOwn(int code)
{
    return TileCode::BombCanEnter(code) || TileCode::IsPlayerTile(code);
}

} // namespace

void MoveBomb(World& w, TPlayer& p)
{
    DirectionStep s = StepOf(p.Direction);
    if (s.dx == 0 && s.dy == 0) return;
    int x = p.BombX + s.dx;
    int y = p.BombY + s.dy;
    if (BombCanEnter(w, x, y) || IsEnemy(w, x, y)) {
        p.BombX = x;
        p.BombY = y;
    }
}

void SteerBomb(World& w, IGameHost& host, TPlayer& p)
{
    int oldX = p.BombX;
    int oldY = p.BombY;
    MoveBomb(w, p);
    if (p.BombX != oldX || p.BombY != oldY) {
        auto under = static_cast<int16_t>(p.UnderBomb);
        if (RestoredOnItsOwn(under)) {
            PutCell(w, host, oldX, oldY, under);
        } else {
            if (!OutsideRoom(w, oldX, oldY)) w.Cell(oldX, oldY) = under;
            DrawRoom(w, host);
            // The owner may have set the bomb off while the room was painted.
            if (p.BombLive != 1) return;
        }
        p.UnderBomb = CodeAt(w, p.BombX, p.BombY);
    }
    if (IsEnemy(w, p.BombX, p.BombY)) {
        ExplodeBomb(w, host, p.BombX, p.BombY, 1);
        p.BombLive = 0;
        p.Status.clear();
        return;
    }
    if (BombCanEnter(w, p.BombX, p.BombY)) PutCell(w, host, p.BombX, p.BombY, ocBomb);
}
