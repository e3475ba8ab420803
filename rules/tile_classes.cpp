/*
 * Sorts cell codes into the classes the rules test. The TileCode functions judge a bare code, and
 * the World overloads apply the same test to a cell of the current room through OnCell, answering
 * false for any cell outside it. The enter tests give players, bombs and enemies each their own
 * set of cells.
 */
#include "rules/tile_classes.h"

namespace TileCode {

// Each class is built from the others as the game defines it, so the tests' list of codes per
// class checks these definitions rather than restating them.
bool IsEmpty(int c) { return c == ocFloor; }
bool IsPlayerTile(int c) { return c == ocPlayer1 || c == ocPlayer2; }
// Set 1 counts as a laser only for ocLaserSet1_5 and ocLaserSet1_3; sets 2 to 4 are the whole
// range from ocLaserSet2_3 to ocLaserSet4_5.
bool IsLaser(int c) { return c == ocLaserSet1_5 || c == ocLaserSet1_3 || (c >= ocLaserSet2_3 && c <= ocLaserSet4_5); }
bool IsPigProducer(int c) { return c >= ocPigP1 && c <= ocPigP4; }
bool IsSlide(int c) { return c == ocSlideFieldOmni || (c >= ocSlideRight && c <= ocSlideDown); }
bool IsEnemyBrick(int c) { return c == ocBrickEnemyTrans; }

bool CanPlayerEnter(int c)
{
    switch (c) {
    case ocHealth: case ocBomb: case ocMoney: case ocKey: case ocDoor: case ocFinish:
    case ocDeathField: case ocShield:
        return true;
    default:
        // Lasers, pig producers and slides are open to players too, so a walking step may land on
        // any of them.
        return IsEmpty(c) || IsLaser(c) || IsPigProducer(c) || IsSlide(c);
    }
}

bool BombCanEnter(int c)
{
    // The same slides as IsSlide, plus floor and the death field; an enemy is not in this set, so
    // MoveBomb tests IsEnemy separately.
    return IsEmpty(c) || c == ocDeathField || c == ocSlideFieldOmni || (c >= ocSlideRight && c <= ocSlideDown);
}

bool CanEnemyEnter(int c) { return IsEmpty(c) || IsPlayerTile(c) || IsEnemyBrick(c); }

bool IsEnemy(int c)
{
    return IsPigProducer(c) || (c >= ocAnt && c <= ocHorseP) || c == ocFireP || c == ocStar || c == ocPigP5;
}

bool IsShootable(int c)
{
    // ocPig and ocPigP5 are ruled out first, so ocPigP5 is never shootable even though IsEnemy
    // holds for it.
    if (c == ocPig || c == ocPigP5) return false;
    return IsEnemy(c) || c == ocHeart || c == ocBomb || c == ocBrickShootable;
}

bool IsBlastable(int c)
{
    // Floor and every pig producer code, ocPigP1 to ocPigP4 and ocPigP5, are never blasted; bombs,
    // player tiles and ocFireP always are.
    if (c == ocFloor || IsPigProducer(c) || c == ocPigP5) return false;
    if (c == ocBomb || IsPlayerTile(c) || c == ocFireP) return true;
    return IsEnemy(c);
}

bool IsBulletTile(int c) { return (c >= ocP1Bullet4 && c <= ocP1Bullet3) || (c >= ocP1Bullet5 && c <= ocP2Bullet8); }

} // namespace TileCode

bool OutsideRoom(const World& w, int x, int y)
{
    return x < 0 || x >= w.RoomWidth || y < 0 || y >= w.RoomHeight;
}

namespace {

// Applies a code class to a cell of the current room; false outside the room.
template <bool (*Class)(int)>
bool OnCell(const World& w, int x, int y)
{
    return !OutsideRoom(w, x, y) && Class(w.Cell(x, y));
}

} // namespace

bool IsEmpty(const World& w, int x, int y) { return OnCell<TileCode::IsEmpty>(w, x, y); }
bool IsPlayerTile(const World& w, int x, int y) { return OnCell<TileCode::IsPlayerTile>(w, x, y); }
bool CanPlayerEnter(const World& w, int x, int y) { return OnCell<TileCode::CanPlayerEnter>(w, x, y); }
bool IsSlide(const World& w, int x, int y) { return OnCell<TileCode::IsSlide>(w, x, y); }
bool BombCanEnter(const World& w, int x, int y) { return OnCell<TileCode::BombCanEnter>(w, x, y); }
bool CanEnemyEnter(const World& w, int x, int y) { return OnCell<TileCode::CanEnemyEnter>(w, x, y); }
bool IsEnemyBrick(const World& w, int x, int y) { return OnCell<TileCode::IsEnemyBrick>(w, x, y); }
bool IsPigProducer(const World& w, int x, int y) { return OnCell<TileCode::IsPigProducer>(w, x, y); }
bool IsEnemy(const World& w, int x, int y) { return OnCell<TileCode::IsEnemy>(w, x, y); }
bool IsShootable(const World& w, int x, int y) { return OnCell<TileCode::IsShootable>(w, x, y); }
bool IsBlastable(const World& w, int x, int y) { return OnCell<TileCode::IsBlastable>(w, x, y); }
bool IsBulletTile(const World& w, int x, int y) { return OnCell<TileCode::IsBulletTile>(w, x, y); }
bool IsLaser(const World& w, int x, int y) { return OnCell<TileCode::IsLaser>(w, x, y); }
