#pragma once
// The object codes: what stands in a cell of a level, and the picture each one is drawn with.
#include <cstdint>
#include <string>

// The number of what stands in a map cell. Codes 69 to 79 name no object; 78 is what the level
// readers make of any larger file value; 80 to 98 are made only by the game.
enum TObjectCode : int16_t {
    ocFloor = 0,
    ocBrickSolid = 1,
    ocAnt = 2,
    ocDevil = 3,
    ocCow = 4,
    ocChigger = 5,
    ocFrog = 6,
    ocHorse = 7,
    ocPig = 8,
    ocAntP = 9,
    ocDevilP = 10,
    ocCowP = 11,
    ocFrogP = 12,
    ocRandomP = 13,
    ocHorseP = 14,
    ocHeart = 15,
    ocHealth = 16,
    ocBomb = 17,
    ocMoney = 18,
    ocKey = 19,
    ocDoor = 20,
    ocBrickEnemyTrans = 21,
    ocBrickShootable = 22,
    ocStart = 23,
    ocFinish = 24,
    ocPlayer1 = 25,
    ocPlayer2 = 26,
    ocP1Bullet4 = 27,
    ocP1Bullet2 = 28,
    ocP1Bullet1 = 29,
    ocP1Bullet3 = 30,
    ocFireP = 31,
    ocStar = 32,
    ocPigP1 = 33,
    ocPigP2 = 34,
    ocPigP3 = 35,
    ocPigP4 = 36,
    ocPigP5 = 37,
    ocDeathField = 38,
    ocSlideFieldOmni = 39,
    ocLaserSet1_5 = 40,
    ocLaserSet1_3 = 41,
    ocShield = 42,
    ocDeathFieldForEditor = 43,
    ocSlideRightForEditor = 44,
    ocSlideLeftForEditor = 45,
    ocSlideUpForEditor = 46,
    ocSlideDownForEditor = 47,
    ocSlideRight = 48,
    ocSlideLeft = 49,
    ocSlideUp = 50,
    ocSlideDown = 51,
    ocLaserSet3P3 = 52,
    ocLaserSet3P5 = 53,
    ocLaserSet2P3 = 54,
    ocLaserSet2P5 = 55,
    ocLaserSet1P3 = 56,
    ocLaserSet1P5 = 57,
    ocLaserSet4P3 = 58,
    ocLaserSet4P5 = 59,
    ocFire8 = 60,
    ocFire2 = 61,
    ocFire1 = 62,
    ocFire7 = 63,
    ocFire4 = 64,
    ocFire6 = 65,
    ocFire5 = 66,
    ocFire3 = 67,
    ocSlideFieldOmniForEditor = 68,
    ocClamped = 78,
    ocBrickEdge = 80,
    ocP1Bullet5 = 81,
    ocP1Bullet6 = 82,
    ocP1Bullet7 = 83,
    ocP1Bullet8 = 84,
    ocP2Bullet1 = 85,
    ocP2Bullet2 = 86,
    ocP2Bullet3 = 87,
    ocP2Bullet4 = 88,
    ocP2Bullet5 = 89,
    ocP2Bullet6 = 90,
    ocP2Bullet7 = 91,
    ocP2Bullet8 = 92,
    ocLaserSet2_3 = 93,
    ocLaserSet2_5 = 94,
    ocLaserSet3_3 = 95,
    ocLaserSet3_5 = 96,
    ocLaserSet4_3 = 97,
    ocLaserSet4_5 = 98,
};

// The highest object code, and the number of codes that have a picture (0-68 and 80-98).
constexpr int MaxObjectCode = 98;
constexpr int PictureCount = 88;

// True when code c has a picture in Objects/ (0 to 68 and 80 to 98).
bool HasPicture(int c);

// The picture file name of code c ("00-Floor.bmp"), or an empty string for a code without one.
std::string PictureFileName(int c);

// The name of the hidden picture control that holds code c's picture ("A00" ... "A98").
std::string PictureControlName(int c);

// The codes that have a picture, in the order the game loads them (0-68, then 80-98).
const int* PictureCodes();
