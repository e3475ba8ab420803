#pragma once
// The level file ("FELD" file): 2,200 bytes, one for each cell of the level's 60 x 36 grid in row
// order, then a 40-byte tail; every byte is scrambled with a ten-byte key repeated along the file.
// The game and the editor both read level files through this codec; the editor also writes them.
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int FeldSize = 2200;
inline constexpr int FeldWidth = 60;
inline constexpr int FeldHeight = 36;
inline constexpr int FeldCells = FeldWidth * FeldHeight;
inline constexpr int FeldKeyLength = 10;

// The scrambling key, part of the file format: byte i of a file is value i XOR FeldKey[i % 10].
// Every key byte lies from 0xB2 to 0xFF, so the editor's padding byte 0xFF always decodes to a
// value from 0 to 77, a valid map character. Changing it makes every saved level unreadable.
inline constexpr uint8_t FeldKey[FeldKeyLength] = {0xB7, 0xE2, 0xC9, 0xF4, 0xBD, 0xD6, 0xEB, 0xC2, 0xFD, 0xD1};

// What the editor reads in place of each byte missing from a short file.
inline constexpr uint8_t FeldPadByte = 0xFF;

// The highest value a level reader keeps; anything larger reads as FeldClampValue.
inline constexpr int FeldMaxValue = 77;
inline constexpr int FeldClampValue = 78;

// The level folder inside the data folder.
inline constexpr char FeldsDir[] = "FELDS/";

// Decodes the byte stored at place i of a level file: unscrambled, read as a signed 8-bit number
// and clamped to 78 from above (negative values stay negative).
int8_t DecodeFeldByte(int i, uint8_t stored);

// The byte to store at place i of a level file for value v (v mod 256, scrambled).
uint8_t EncodeFeldValue(int i, int v);

// Decodes the bytes of a level file as read (byte i at place i): one value per byte, value i for
// cell i. Both programs call it on the 2,200 bytes that ReadFeldFile gives.
std::vector<int8_t> DecodeFeld(const std::vector<uint8_t>& bytes);

// Encodes values (value i of cell i, 0 to 78) into the bytes to write, byte i at place i. Used by
// the editor's save and the level generator.
std::vector<uint8_t> EncodeFeld(const std::vector<int8_t>& values);

// Reads the first FeldSize bytes of the level file `name` into `bytes`. Returns true when
// `bytes` then holds FeldSize bytes. A file that is not a regular file (a folder, a pipe, a
// device) or cannot be opened or read gives false. A file shorter than FeldSize bytes gives
// false, unless padShort is set: then each missing byte is FeldPadByte (the editor's reading);
// the game reads with padShort false. Bytes after the first FeldSize are never read.
bool ReadFeldFile(const std::string& name, std::vector<uint8_t>& bytes, bool padShort);

// The name of level n's file: "FELD.03" for n = 3, with at least two digits.
std::string FeldFileName(int n);

// Level n's file in the data folder dataDir (which ends with '/'): dataDir + "FELDS/FELD.nn".
std::string FeldPath(const std::string& dataDir, int n);
