#include "rules/damage.h"

#include <algorithm>
#include <limits>

#include "rules/room_cells.h"
#include "rules/tile_classes.h"

namespace {

constexpr int32_t ShieldPiercing = 200;
constexpr int32_t BlastDamage = 250;
constexpr int EffectLoseLife = 5;
constexpr int EffectDie = 6;
constexpr int EffectExplosion = 11;

// The ring of a blast: the 5 x 5 square around the centre without the centre and its corners,
// row by row from the top.
struct RingCell {
    int dx;
    int dy;
};
constexpr RingCell BlastRing[20] = {
    {-1, -2}, {0, -2}, {1, -2},
    {-2, -1}, {-1, -1}, {0, -1}, {1, -1}, {2, -1},
    {-2, 0}, {-1, 0}, {1, 0}, {2, 0},
    {-2, 1}, {-1, 1}, {0, 1}, {1, 1}, {2, 1},
    {-1, 2}, {0, 2}, {1, 2},
};

// Player p stands at (x, y) when that is his cell and he is really there: his tile is in the
// cell, or the bomb he placed under himself still covers it.
bool StandsAt(const World& w, const TPlayer& p, int x, int y)
{
    if (!IsPresent(p) || !InGame(w, p) || p.X != x || p.Y != y) return false;
    int16_t tile = PlayerTile(w, p);
    bool ownBombOverHim = p.BombLive == 1 && p.BombX == x && p.BombY == y && p.UnderBomb == tile;
    return CodeAt(w, x, y) == tile || ownBombOverHim;
}

} // namespace

namespace {

void Damage(World& w, IGameHost& host, int32_t amount, int32_t playerCode, uint8_t withSound)
{
    TPlayer& p = playerCode == ocPlayer1 ? w.Player1 : w.Player2;
    if (p.ShieldTime <= 0 || amount >= ShieldPiercing) {
        // Life only ever falls far below 0 on a player hit again and again after his death; keep it
        // from wrapping round.
        int64_t life = static_cast<int64_t>(p.Life) - amount;
        p.Life = static_cast<int32_t>(std::clamp<int64_t>(life, std::numeric_limits<int32_t>::min(),
                                                          std::numeric_limits<int32_t>::max()));
    }
    bool wasDead = p.Dead != 0;
    if (p.Life < 0) {
        p.Direction = dirNone;
        p.ShieldTime = 0;
        p.BombLive = 0;
        p.MenuOpen = 0;
        if (!wasDead) {
            PutCell(w, host, p.X, p.Y, ocFloor);
            PlayPlayerEffect(w, host, p, EffectDie);
        }
        p.Dead = 1;
        if (!wasDead) return;
    }
    if (withSound == 1) PlayPlayerEffect(w, host, p, EffectLoseLife);
}

} // namespace

void DamagePlayer(World& w, IGameHost& host, int32_t amount, int32_t playerCode, uint8_t withSound)
{
    // An error on the way is shown and the hit ends there; the player keeps what it changed.
    try {
        Damage(w, host, amount, playerCode, withSound);
    } catch (const std::exception& e) {
        host.ShowException(e);
    }
}

void ExplodeBomb(World& w, IGameHost& host, int32_t x, int32_t y, uint8_t withSound)
{
    if (withSound != 0) host.PlayEffect(EffectExplosion);

    // The centre: whoever stands on the bomb is hit; the cell keeps only a survivor's tile.
    TPlayer* players[2] = {&w.Player1, &w.Player2};
    bool standing[2] = {StandsAt(w, w.Player1, x, y), StandsAt(w, w.Player2, x, y)};
    for (int i = 0; i < 2; ++i)
        if (standing[i]) DamagePlayer(w, host, BlastDamage, PlayerTile(w, *players[i]), 1);
    int16_t centre = ocFloor;
    for (int i = 0; i < 2; ++i)
        if (standing[i] && !players[i]->Dead) centre = PlayerTile(w, *players[i]);
    PutCell(w, host, x, y, centre);

    // The owner's bomb ends, told by the bomb cell he stored.
    for (TPlayer* p : players)
        if (p->BombX == x && p->BombY == y) {
            p->BombLive = 0;
            p->Status.clear();
        }

    // The ring; column 0 and row 0 are never blasted. A chain runs to its end before the next cell.
    for (const RingCell& r : BlastRing) {
        int bx = x + r.dx;
        int by = y + r.dy;
        if (bx < 1 || bx >= w.RoomWidth || by < 1 || by >= w.RoomHeight) continue;
        if (IsBlastable(w, bx, by)) BlastCell(w, host, bx, by);
    }
}

void BlastCell(World& w, IGameHost& host, int32_t x, int32_t y)
{
    if (OutsideRoom(w, x, y)) return;
    int16_t code = w.Cell(x, y);
    if (code == ocBomb) {
        PutCell(w, host, x, y, ocFloor);
        ExplodeBomb(w, host, x, y, 0);
    } else if (code == ocPlayer1 || code == ocPlayer2) {
        DamagePlayer(w, host, BlastDamage, code, 1);
        if (w.PlayerOf(code == ocPlayer1 ? 1 : 2).Dead) PutCell(w, host, x, y, ocFloor);
    } else {
        PutCell(w, host, x, y, ocFloor);
    }
}
