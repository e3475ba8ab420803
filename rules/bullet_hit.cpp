#include "rules/bullet_hit.h"

#include "rules/damage.h"
#include "rules/room_cells.h"
#include "rules/tile_classes.h"

namespace {

constexpr int EffectHeart = 8;
constexpr int32_t RevivedLife = 50;

// What else a hit does once the cell has its new code and the points are added.
enum class Extra : uint8_t {
    None,
    Scatter,  // new producers and chiggers may appear around the cell
    Heart,    // the heart rule decides the new code; the heart's effect plays
    Explode,  // the bomb goes off, with its sound
};

struct HitRule {
    int16_t code;
    int16_t becomes;
    int32_t points;
    Extra extra;
};

constexpr HitRule HitRules[] = {
    {ocAnt, ocFloor, 10, Extra::None},
    {ocDevil, ocAnt, 20, Extra::None},
    {ocCow, ocDevil, 30, Extra::None},
    {ocChigger, ocCow, 40, Extra::None},
    {ocFrog, ocFloor, 25, Extra::None},
    {ocHorse, ocFloor, 25, Extra::None},
    {ocAntP, ocFloor, 50, Extra::None},
    {ocDevilP, ocAntP, 70, Extra::None},
    {ocCowP, ocDevilP, 90, Extra::None},
    {ocFrogP, ocFloor, 75, Extra::None},
    {ocRandomP, ocFloor, 100, Extra::None},
    {ocHorseP, ocFloor, 150, Extra::Scatter},
    {ocHeart, ocHeart, 0, Extra::Heart},
    {ocBomb, ocFloor, 0, Extra::Explode},
    {ocBrickShootable, ocFloor, 0, Extra::None},
    {ocStar, ocDevil, 5, Extra::None},
    {ocPigP1, ocFloor, 3, Extra::None},
    {ocPigP2, ocFloor, 3, Extra::None},
    {ocPigP3, ocFloor, 5, Extra::None},
    {ocPigP4, ocFloor, 7, Extra::None},
};

const HitRule* HitRuleOf(int code)
{
    for (const HitRule& r : HitRules)
        if (r.code == code) return &r;
    return nullptr;
}

// What a cell around a shot horse producer may become, by a draw from 0 to 6.
constexpr int16_t ScatterCodes[7] = {ocAntP, ocDevilP, ocCowP, ocFrogP, ocHorseP, ocRandomP, ocChigger};

// The 3 x 3 block around (x, y), row by row: each cell of the room's inner part (column 0 and
// row 0 never change) that holds floor or an enemy gets a new producer or a chigger, at even odds.
void Scatter(World& w, IGameHost& host, int x, int y)
{
    for (int sy = y - 1; sy <= y + 1; ++sy)
        for (int sx = x - 1; sx <= x + 1; ++sx) {
            if (sx < 1 || sx >= w.RoomWidth || sy < 1 || sy >= w.RoomHeight) continue;
            if (host.Random(2) == 1) continue;
            if (!IsEnemy(w, sx, sy) && !IsEmpty(w, sx, sy)) continue;
            PutCell(w, host, sx, sy, ScatterCodes[host.Random(7)]);
        }
}

// A shot heart brings back a partner who died in a game of two (player 1 first) on the heart's
// cell; with nobody to bring back it becomes a chigger.
void Heart(World& w, IGameHost& host, int x, int y)
{
    if (w.NumPlayers == 2)
        for (TPlayer* p : {&w.Player1, &w.Player2}) {
            // A finished player has left the level: he is not brought back into it.
            if (!p->Dead || p->Finished) continue;
            PutCell(w, host, x, y, PlayerTile(w, *p));
            p->X = x;
            p->Y = y;
            p->Life = RevivedLife;
            p->Dead = 0;
            p->Status.clear();
            return;
        }
    PutCell(w, host, x, y, ocChigger);
}

} // namespace

void BulletHit(World& w, IGameHost& host, int32_t x, int32_t y, TPlayer& shooter)
{
    const HitRule* r = HitRuleOf(CodeAt(w, x, y));
    if (!r) return;
    if (r->extra == Extra::Heart) {
        Heart(w, host, x, y);
        PlayPlayerEffect(w, host, shooter, EffectHeart);
        return;
    }
    PutCell(w, host, x, y, r->becomes);
    shooter.Points += r->points;
    if (r->extra == Extra::Scatter) Scatter(w, host, x, y);
    if (r->extra == Extra::Explode) ExplodeBomb(w, host, x, y, 1);
}
