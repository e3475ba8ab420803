#pragma once
// The tile classes: what a cell of the current room is to players, enemies, bombs and bullets.
// For a cell outside the current room every class but OutsideRoom is false and nothing is read.
#include "rules/world.h"

bool OutsideRoom(const World& w, int x, int y);
bool IsEmpty(const World& w, int x, int y);
bool IsPlayerTile(const World& w, int x, int y);
bool CanPlayerEnter(const World& w, int x, int y);
bool IsSlide(const World& w, int x, int y);
bool BombCanEnter(const World& w, int x, int y);
bool CanEnemyEnter(const World& w, int x, int y);
bool IsEnemyBrick(const World& w, int x, int y);
bool IsPigProducer(const World& w, int x, int y);
bool IsEnemy(const World& w, int x, int y);
bool IsShootable(const World& w, int x, int y);
bool IsBlastable(const World& w, int x, int y);
bool IsBulletTile(const World& w, int x, int y);
bool IsLaser(const World& w, int x, int y);

// The same classes on a bare code, for rules that look at a code rather than a cell.
namespace TileCode {
bool IsEmpty(int c);
bool IsPlayerTile(int c);
bool CanPlayerEnter(int c);
bool IsSlide(int c);
bool BombCanEnter(int c);
bool CanEnemyEnter(int c);
bool IsEnemyBrick(int c);
bool IsPigProducer(int c);
bool IsEnemy(int c);
bool IsShootable(int c);
bool IsBlastable(int c);
bool IsBulletTile(int c);
bool IsLaser(int c);
} // namespace TileCode
