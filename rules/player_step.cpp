#include "rules/player_step.h"

#include <limits>

#include "rules/damage.h"
#include "rules/room_cells.h"
#include "rules/room_change.h"
#include "rules/steered_bomb.h"
#include "rules/tile_classes.h"

#include "rules/player_input.h"

namespace {

constexpr int32_t ShieldSteps = 100;
constexpr int32_t EnteredCellDamage = 250;
constexpr int EffectWarp = 9;

// What a player's step does with the cell he has entered.
enum class Entry : uint8_t {
    Gain,    // a field of his record grows (pick-ups, pig producers), with his effect
    Door,    // passes with a key, which it uses up; else he is turned back silently
    Finish,  // he leaves the room: finished
    Deadly,  // he is turned back and takes a deadly hit (death field, beams)
    Shield,  // the shield is on for 100 steps
};

struct EnteredCell {
    int16_t first;
    int16_t last;
    Entry entry;
    int32_t TPlayer::*field;
    int32_t amount;
    int effect;  // player 1's effect number, -1 for none
};

constexpr EnteredCell EnteredCells[] = {
    {ocHealth, ocHealth, Entry::Gain, &TPlayer::HKits, 1, 1},
    {ocBomb, ocBomb, Entry::Gain, &TPlayer::Bombs, 1, 4},
    {ocMoney, ocMoney, Entry::Gain, &TPlayer::Points, 100, 2},
    {ocKey, ocKey, Entry::Gain, &TPlayer::Keys, 1, 3},
    {ocDoor, ocDoor, Entry::Door, &TPlayer::Keys, -1, 7},
    {ocFinish, ocFinish, Entry::Finish, nullptr, 0, EffectWarp},
    {ocDeathField, ocDeathField, Entry::Deadly, nullptr, 0, -1},
    {ocLaserSet1_5, ocLaserSet1_3, Entry::Deadly, nullptr, 0, -1},
    {ocLaserSet2_3, ocLaserSet4_5, Entry::Deadly, nullptr, 0, -1},
    {ocPigP1, ocPigP4, Entry::Gain, &TPlayer::Points, 8, 12},
    {ocShield, ocShield, Entry::Shield, &TPlayer::ShieldTime, ShieldSteps, -1},
};

const EnteredCell* EnteredCellOf(int code)
{
    for (const EnteredCell& e : EnteredCells)
        if (code >= e.first && code <= e.last) return &e;
    return nullptr;
}

// The direction whose step is (dx, dy), each -1, 0 or 1.
int DirectionOf(int dx, int dy)
{
    for (int d = dirN; d <= dirNW; ++d)
        if (DirectionSteps[d].dx == dx && DirectionSteps[d].dy == dy) return d;
    return dirNone;
}

// The direction a slide field sends a rider on; the omni slide keeps his direction.
struct SlideTurn {
    int16_t code;
    int direction;
};
constexpr SlideTurn SlideTurns[] = {
    {ocSlideRight, dirE}, {ocSlideLeft, dirW}, {ocSlideUp, dirN}, {ocSlideDown, dirS},
};


// Applies the entered cell's rule to player p, who walked from (oldX, oldY). Returns false when
// his tile is not to be put into the cell he stands on.
bool Enter(World& w, IGameHost& host, TPlayer& p, int oldX, int oldY)
{
    const EnteredCell* e = EnteredCellOf(CodeAt(w, p.X, p.Y));
    if (!e) return true;
    switch (e->entry) {
    case Entry::Gain:
        p.*(e->field) += e->amount;
        PlayPlayerEffect(w, host, p, e->effect);
        return true;
    case Entry::Door:
        if (p.Keys > 0) {
            p.*(e->field) += e->amount;
            PlayPlayerEffect(w, host, p, e->effect);
        } else {
            p.X = oldX;
            p.Y = oldY;
        }
        return true;
    case Entry::Finish:
        p.X = oldX;
        p.Y = oldY;
        PlayPlayerEffect(w, host, p, e->effect);
        PutCell(w, host, oldX, oldY, ocFloor);
        p.Finished = 1;
        p.Direction = dirNone;
        return false;
    case Entry::Deadly:
        p.X = oldX;
        p.Y = oldY;
        DamagePlayer(w, host, EnteredCellDamage, PlayerTile(w, p), 1);
        return false;
    case Entry::Shield:
        p.*(e->field) = e->amount;
        p.Status = "Shield On - 100%";
        return true;
    }
    return true;
}

} // namespace

int SlideDirection(int code, int d)
{
    for (const SlideTurn& t : SlideTurns)
        if (t.code == code) return t.direction;
    return d;
}

bool PlayerCanEnter(const World& w, int x, int y)
{
    return CanPlayerEnter(w, x, y) && !LiveBombAt(w, x, y);
}

void MovePlayer(World& w, IGameHost& host, TPlayer& p)
{
    DirectionStep s = StepOf(p.Direction);
    if (s.dx == 0 && s.dy == 0) return;
    int x = p.X + s.dx;
    int y = p.Y + s.dy;
    if (!OutsideRoom(w, x, y)) {
        if (PlayerCanEnter(w, x, y)) {
            p.X = x;
            p.Y = y;
        }
        return;
    }
    // Only the edges the step really crosses count: a diagonal step beside a corner goes into the
    // straight neighbour.
    int cx = x < 0 || x >= w.RoomWidth ? s.dx : 0;
    int cy = y < 0 || y >= w.RoomHeight ? s.dy : 0;
    ChangeRoom(w, host, DirectionOf(cx, cy));
}

bool FollowSlide(const World& w, TPlayer& p)
{
    int x = p.X;
    int y = p.Y;
    int d = p.Direction;
    int examined = 0;
    while (!OutsideRoom(w, x, y) && examined < SlideRideLimit) {
        int code = w.Cell(x, y);
        ++examined;
        if (!TileCode::IsSlide(code)) break;
        d = SlideDirection(code, d);
        x += StepOf(d).dx;
        y += StepOf(d).dy;
    }
    if (OutsideRoom(w, x, y) || examined >= SlideRideLimit || !PlayerCanEnter(w, x, y)) return true;
    p.X = x;
    p.Y = y;
    return false;
}

void PlayerStep(World& w, IGameHost& host, TPlayer& p)
{
    if (p.Dead) return;
    if (p.ShieldTime == 1) p.Status.clear();
    if (p.ShieldTime > std::numeric_limits<int32_t>::min()) --p.ShieldTime;

    host.ProcessMessages();

    if (p.Direction == dirNone || p.Firing != 0 || p.BombLive == 1) {
        if (p.BombLive == 1) SteerBomb(w, host, p);
        return;
    }

    int oldX = p.X;
    int oldY = p.Y;
    int oldRoomX = w.RoomX;
    int oldRoomY = w.RoomY;
    MovePlayer(w, host, p);
    // A room change has put his tile on the new room's edge and painted the room; what the message
    // loop did meanwhile (a bomb placed, a blast) stands.
    if (w.RoomX != oldRoomX || w.RoomY != oldRoomY) return;
    if (IsSlide(w, p.X, p.Y) && FollowSlide(w, p)) {
        p.X = oldX;
        p.Y = oldY;
    }
    bool tile = Enter(w, host, p, oldX, oldY);

    if (p.X == oldX && p.Y == oldY) return;
    PutCell(w, host, oldX, oldY, ocFloor);
    if (tile) PutCell(w, host, p.X, p.Y, PlayerTile(w, p));
}

void PlayersTick(World& w, IGameHost& host)
{
    if (!w.Player1.UseKeyboard) PlayerJoystickInput(w, host, w.Player1);
    PlayerStep(w, host, w.Player1);
    if (w.NumPlayers == 2 && !w.Player2.UseKeyboard) PlayerJoystickInput(w, host, w.Player2);
    PlayerStep(w, host, w.Player2);
}
