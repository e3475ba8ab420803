#include "editor/palette_table.h"

namespace editor {

namespace {

// Each entry's position is its row in the drawn column, so inserting an entry moves every hint and
// fill below it.
const PaletteEntry Column1[Column1Rows] = {
    {0, 0, "Empty space."},
    {1, 1, "Wall. Can not be shot."},
    {2, 2, "Ant enemy."},
    {3, 3, "Devil enemy."},
    {4, 4, "Cow enemy."},
    {5, 5, "Chigger enemy."},
    {6, 6, "Frog enemy."},
    {7, 7, "Horse enemy."},
    {8, 8, "Pig enemy."},
    {9, 9, "Ant producer."},
    {10, 10, "Devil producer."},
    {11, 11, "Cow producer."},
    {12, 12, "Frog producer."},
    {13, 13, "Random producer."},
    {14, 14, "Horse producer."},
    {15, 15, "Heart. Brings player back to life with 50% health."},
    {16, 16, "Health kit. Restores player health to 90% when used."},
    {17, 17, "Bomb. Can be used to destroy enemies behind walls (including pig enemy, but not pig producer)."},
    {18, 18, "Gold money bag (increases player points)."},
    {19, 19, "Key to open doors."},
    {20, 20, "Door (needs a key to open)."},
    {21, 21, "Enemy transport wall. Enemies can move through these."},
    {22, 22, "Shootable wall. Disappears if there are less than 2 neighboring walls of any kind."},
    {23, 23, "Player start marker. Player one is placed to the left and player 2 is placed to the right."},
    {24, 24, "End of map. Warps player to next map."},
    {25, 25, "Player 1. Enemies will attack closest player object."},
    {26, 26, "Player 2. Enemies will attack closest player object."},
    {27, 27, "Player bullet. (In Windows XP: Player 1 bullet direction 4)"},
    {28, 28, "Player bullet. (In Windows XP: Player 1 bullet direction 2)"},
    {29, 29, "Player bullet. (In Windows XP: Player 1 bullet direction 1)"},
    {30, 30, "Player bullet. (In Windows XP: Player 1 bullet direction 3)"},
    {31, 31, "Wolf. Produces fire darts. Can be blown up with TNT."},
};

// Some entries here pair two different codes, such as 38 and 43, so the picture drawn and the
// character filled can come from different codes.
const PaletteEntry Column2[Column2Rows] = {
    {32, 32, "Star spread. Randomly spreads accross map."},
    {33, 33, "Pig producer baby 1. Grows into baby 2. Can be shot or grabbed by player."},
    {34, 34, "Pig producer baby 2. Grows into baby 3. Can be shot or grabbed by player."},
    {35, 35, "Pig producer baby 3. Grows into baby 4. Can be shot or grabbed by player."},
    {36, 36, "Pig producer baby 4. Grows into baby 5. Can be shot or grabbed by player."},
    {37, 37, "Pig producer fully matured. Can NOT be shot or blown up by TNT (unless a 'bug' in the game is used)."},
    {38, 43, "Death field (invisible mine). Force fields can not be edited for ZARV Quelt ST. They can be edited for ZARV Windows XP."},
    {39, 68, "Slide field (all directions). Transports player to the opposite side entered."},
    {40, 40, "Laser set 1. Direction 5."},
    {41, 41, "Laser set 1. Direction 3."},
    {42, 42, "Shield. Gives player invincibility for a short time."},
    {48, 44, "Slide field right. Moves player to the right."},
    {49, 45, "Slide field left. Moves player to the left."},
    {50, 46, "Slide field up. Moves player up."},
    {51, 47, "Slide field down. Moves player down."},
    {52, 52, "Laser set 3. Direction 3."},
    {53, 53, "Laser set 3. Direction 5."},
    {54, 54, "Laser set 2. Direction 3."},
    {55, 55, "Laser set 2. Direction 5."},
    {56, 56, "Laser set 1. Direction 3."},
    {57, 57, "Laser set 1. Direction 5."},
    {58, 58, "Laser set 4. Direction 3."},
    {59, 59, "Laser set 4. Direction 5."},
    {60, 60, "Fire dart. Direction 8."},
    {61, 61, "Fire dart. Direction 2."},
    {62, 62, "Fire dart. Direction 1."},
    {63, 63, "Fire dart. Direction 7."},
    {64, 64, "Fire dart. Direction 4."},
    {65, 65, "Fire dart. Direction 6."},
    {66, 66, "Fire dart. Direction 5."},
    {67, 67, "Fire dart. Direction 3."},
};

// fillFromPalette compares hints against this exact text to skip clicks below the last row.
const char* const UnknownHint = "???";

// The map character of an object code: the code + 48.
char MapCharOf(int code) { return static_cast<char>(code + 48); }

} // namespace

// No bounds check here: row must be from 0 to the column's row count minus 1.
const PaletteEntry& Column1Entry(int row) { return Column1[row]; }
const PaletteEntry& Column2Entry(int row) { return Column2[row]; }

// Integer division: a y of two and a half row heights gives row 2.
int PaletteRow(int y) { return y / PaletteRowHeight; }

std::string Column1Hint(int row)
{
    return row >= 0 && row < Column1Rows ? Column1[row].hint : UnknownHint;
}

std::string Column2Hint(int index)
{
    // Index 0 of column two is Column2Base, so the mouse handlers add it to the row before
    // calling.
    int row = index - Column2Base;
    return row >= 0 && row < Column2Rows ? Column2[row].hint : UnknownHint;
}

// Outside the column the fill character is '0', the character of code 0.
char Column1Char(int row) { return row >= 0 && row < Column1Rows ? MapCharOf(Column1[row].code) : '0'; }

char Column2Char(int index)
{
    int row = index - Column2Base;
    return row >= 0 && row < Column2Rows ? MapCharOf(Column2[row].code) : '0';
}

// Code 17 gives " = A", since 17 + 48 is 65.
std::string PaletteLabel(int code) { return std::string(" = ") + MapCharOf(code); }

} // namespace editor
