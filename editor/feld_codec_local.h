#pragma once
// The level file codec, kept here only until the shared one in common/ is in place; it has the
// same interface, inside the editor's namespace so that the two can never clash.
#include <cstdint>
#include <string>
#include <vector>

namespace editor {

inline constexpr int FeldSize = 2200;
inline constexpr int FeldWidth = 60;
inline constexpr int FeldHeight = 36;
inline constexpr int FeldCells = FeldWidth * FeldHeight;
extern const uint8_t FeldKey[10];

// The value of the stored byte at place index: unscrambled, read as signed, clamped to 78.
int DecodeFeld(uint8_t byte, int index);
// The byte to store at place index for a cell value.
uint8_t EncodeFeld(int value, int index);
// Reads the first FeldSize bytes of a level file; with padShort a short file is padded with
// 0xFF. False when the file cannot be opened or read (or is short without padShort).
bool ReadFeldFile(const std::string& name, std::vector<uint8_t>& bytes, bool padShort);

} // namespace editor
