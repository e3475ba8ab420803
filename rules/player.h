#pragma once
// A player's record and the direction numbering that players, bullets, bombs, darts and room
// changes share.
#include <cstdint>
#include <string>

class IGameHost;

// Direction of movement: up is row - 1, right is column + 1.
enum TDirection : int32_t {
    dirNone = 0,
    dirN = 1,
    dirNE = 2,
    dirE = 3,
    dirSE = 4,
    dirS = 5,
    dirSW = 6,
    dirW = 7,
    dirNW = 8,
};

// The cell step of each direction, indexed by TDirection.
struct DirectionStep {
    int dx;
    int dy;
};
inline constexpr DirectionStep DirectionSteps[9] = {
    {0, 0}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1},
};

// The step of direction d; no step for a value outside 0..8.
inline DirectionStep StepOf(int d)
{
    return d >= 0 && d <= 8 ? DirectionSteps[d] : DirectionSteps[0];
}

// One player: where he stands, what he carries, how he is steered and what his status box shows.
struct TPlayer {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t StartX = 0;
    int32_t StartY = 0;
    int32_t BulletX = 0;
    int32_t BulletY = 0;
    int32_t BombX = 0;
    int32_t BombY = 0;
    int32_t Life = 0;
    int32_t Points = 0;
    int32_t Keys = 0;
    int32_t HKits = 0;
    int32_t Bombs = 0;
    int32_t LevelsPassed = 0;
    int32_t LeftKey = 0;
    int32_t RightKey = 0;
    int32_t UpKey = 0;
    int32_t DownKey = 0;
    int32_t FireKey = 0;
    int32_t MenuKey = 0;
    int32_t MenuItem = 0;
    int32_t Number = 0;
    int32_t BulletSteps = 0;
    int32_t ShieldTime = 0;
    int32_t Direction = dirNone;
    int32_t BulletDirection = dirNone;
    int32_t UnderBomb = 0;
    uint8_t Firing = 0;
    uint8_t BombLive = 0;
    uint8_t BulletLive = 0;
    uint8_t MenuOpen = 0;
    uint8_t Dead = 0;
    uint8_t Finished = 0;
    uint8_t UseKeyboard = 1;
    std::string Status;
};

// Puts player n's record into its state for a new game: on its start cell, alive, with nothing
// carried, full life and no shield, standing still, no bullet, bomb or item menu. Key bindings,
// UseKeyboard, MenuItem and the bullet and bomb cells are left as they were. Called by the game
// start for both players once the level has been loaded.
void ResetPlayer(int n, TPlayer& p);

// Spends one health kit: life back to full (90) and the player's use-health effect. The caller
// has checked that a kit is there and that the player is hurt.
void UseHealthKit(IGameHost& host, TPlayer& p);
