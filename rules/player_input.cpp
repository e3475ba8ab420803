// The players' controls: keys and joysticks to direction, fire and the item menu.
#include "rules/player_input.h"

#include "rules/damage.h"
#include "rules/tile_classes.h"

namespace {

constexpr int32_t FullLife = 90;
enum TItem : int32_t { itBomb = 1, itLife = 2, itNothing = 3 };

// The four direction controls in the order a key is matched against them.
enum TControl { cUp, cDown, cLeft, cRight, ControlCount };

constexpr int8_t Keep = -1;

// The direction after a direction key goes down, by key and the direction before it
// (columns: none, N, NE, E, SE, S, SW, W, NW). A diagonal stays; a straight line turns.
constexpr int8_t TurnOnPress[ControlCount][9] = {
    /* Up    */ {dirN, Keep, Keep, dirNE, Keep, Keep, Keep, dirNW, Keep},
    /* Down  */ {dirS, Keep, Keep, dirSE, Keep, Keep, Keep, dirSW, Keep},
    /* Left  */ {dirW, dirNW, Keep, Keep, Keep, dirSW, Keep, Keep, Keep},
    /* Right */ {dirE, dirNE, Keep, Keep, Keep, dirSE, Keep, Keep, Keep},
};

// The item a direction key chooses while the item menu is open and the player stands.
constexpr int8_t ItemOnPress[ControlCount] = {itLife, itLife, itBomb, itNothing};

// The direction after a direction key goes up: a diagonal keeps its other half, anything else
// stops the player.
constexpr int8_t TurnOnRelease[ControlCount][9] = {
    /* Up    */ {dirNone, dirNone, dirE, dirNone, dirNone, dirNone, dirNone, dirNone, dirW},
    /* Down  */ {dirNone, dirNone, dirNone, dirNone, dirE, dirNone, dirW, dirNone, dirNone},
    /* Left  */ {dirNone, dirNone, dirNone, dirNone, dirNone, dirNone, dirS, dirNone, dirN},
    /* Right */ {dirNone, dirNone, dirN, dirNone, dirS, dirNone, dirNone, dirNone, dirNone},
};

// The stick's directions, the first that matches wins: each axis must be pushed that way
// (-1 up or left, +1 down or right) or may be anywhere (0). With the item menu open a straight
// push chooses an item and a diagonal chooses nothing.
struct StickRule {
    int8_t x;
    int8_t y;
    int8_t direction;
    int8_t item;
};
constexpr StickRule StickRules[] = {
    {-1, -1, dirNW, Keep}, {1, -1, dirNE, Keep}, {-1, 1, dirSW, Keep}, {1, 1, dirSE, Keep},
    {0, -1, dirN, itLife}, {0, 1, dirS, itLife}, {-1, 0, dirW, itBomb}, {1, 0, dirE, itNothing},
};

int ControlOf(const TPlayer& p, int key)
{
    const int32_t keys[ControlCount] = {p.UpKey, p.DownKey, p.LeftKey, p.RightKey};
    for (int c = 0; c < ControlCount; ++c)
        if (key == keys[c]) return c;
    return -1;
}

bool OutOfPlay(const TPlayer& p) { return p.Finished || p.Dead; }

bool AxisMatches(int32_t value, int8_t way)
{
    if (way < 0) return value <= -JoyDeadZone;
    if (way > 0) return value >= JoyDeadZone;
    return true;
}

// The item menu opens (menu key released, joystick button 2 pressed) unless the player is out
// of play, the menu is already open or a bomb is being steered.
void OpenItemMenu(TPlayer& p)
{
    if (OutOfPlay(p) || p.MenuOpen || p.BombLive) return;
    p.Direction = dirNone;
    p.Firing = 0;
    p.MenuOpen = 1;
    p.MenuItem = itLife;
}

// Places a bomb on the player's cell; only a cell of the current room takes one.
void PlaceBomb(World& w, IGameHost& host, TPlayer& p)
{
    if (p.Bombs <= 0 || OutsideRoom(w, p.X, p.Y)) {
        p.Status.clear();
        return;
    }
    --p.Bombs;
    p.BombX = p.X;
    p.BombY = p.Y;
    p.UnderBomb = w.Cell(p.X, p.Y);
    w.Cell(p.X, p.Y) = ocBomb;
    host.DrawCell(p.X, p.Y, ocBomb);
    p.BombLive = 1;
}

// The fields a steered bomb leaves in place when it explodes on them: the cells a bomb may
// enter, other than floor (the death field and the slides).
bool KeptUnderBomb(int code) { return code != ocFloor && TileCode::BombCanEnter(code); }

} // namespace

void FirePress(World& w, IGameHost& host, TPlayer& p)
{
    if (!p.MenuOpen) {
        p.Firing = 1;
        return;
    }
    switch (p.MenuItem) {
    case itLife:
        if (p.HKits > 0 && p.Life < FullLife) {
            UseHealthKit(host, p);
            p.Firing = 1;
        }
        p.Status.clear();
        break;
    case itBomb:
        PlaceBomb(w, host, p);
        break;
    default:
        p.Firing = 1;
        p.Status.clear();
        break;
    }
    p.MenuOpen = 0;
}

void FireRelease(World& w, IGameHost& host, TPlayer& p)
{
    p.Firing = 0;
    if (!p.BombLive) return;
    ExplodeBomb(w, host, p.BombX, p.BombY, 1);
    p.BombLive = 0;
    p.Status.clear();
    if (KeptUnderBomb(p.UnderBomb) && !OutsideRoom(w, p.BombX, p.BombY)) {
        w.Cell(p.BombX, p.BombY) = static_cast<int16_t>(p.UnderBomb);
        host.DrawCell(p.BombX, p.BombY, static_cast<int16_t>(p.UnderBomb));
    }
}

void PlayerKeyDown(World& w, IGameHost& host, int key, TPlayer& p)
{
    if (OutOfPlay(p)) {
        p.Direction = dirNone;
        return;
    }
    int c = ControlOf(p, key);
    if (c >= 0) {
        if (p.Direction == dirNone && p.MenuOpen) {
            p.MenuItem = ItemOnPress[c];
        } else if (p.Direction >= dirNone && p.Direction <= dirNW) {
            int8_t turn = TurnOnPress[c][p.Direction];
            if (turn != Keep) p.Direction = turn;
        }
    }
    if (key == p.FireKey) FirePress(w, host, p);
}

void PlayerKeyUp(World& w, IGameHost& host, int key, TPlayer& p)
{
    int c = ControlOf(p, key);
    if (c >= 0) {
        bool known = p.Direction >= dirNone && p.Direction <= dirNW;
        p.Direction = known ? TurnOnRelease[c][p.Direction] : int32_t{dirNone};
    }
    if (key == p.FireKey) FireRelease(w, host, p);
    if (key == p.MenuKey) OpenItemMenu(p);
}

void PlayerJoystickInput(World& w, IGameHost& host, TPlayer& p)
{
    int n = p.Number == 2 ? 2 : 1;
    JoystickReading r;
    if (host.ReadJoystick(n, r) < 0) {
        host.ShowError(n == 2 ? "Error reading player2 joystick." : "Error reading player1 joystick.");
        // The stick is no longer read, so nothing it held may go on acting.
        p.UseKeyboard = 1;
        p.Direction = dirNone;
        p.Firing = 0;
        return;
    }
    if (OutOfPlay(p)) {
        p.Direction = dirNone;
        return;
    }
    const StickRule* rule = nullptr;
    for (const StickRule& s : StickRules)
        if (AxisMatches(r.JoyX, s.x) && AxisMatches(r.JoyY, s.y)) {
            rule = &s;
            break;
        }
    if (p.MenuOpen) {
        if (rule && rule->item != Keep) p.MenuItem = rule->item;
        p.Direction = dirNone;
    } else {
        p.Direction = rule ? rule->direction : int32_t{dirNone};
    }
    if (r.JoyButton1) FirePress(w, host, p);
    else FireRelease(w, host, p);
    if (r.JoyButton2) OpenItemMenu(p);
}
