/*
 * Scrambles level-file bytes with a ten-byte key repeated along the file, and reads the file's
 * fixed-size block. Place index uses key byte index mod 10. Decoding therefore needs the index the
 * byte was encoded at.
 */
#include "editor/feld_codec_local.h"

#include <cstdio>

namespace editor {

const uint8_t FeldKey[10] = {0x5A, 0x13, 0xC7, 0x2E, 0x91, 0x04, 0xB8, 0x6D, 0xF2, 0x3B};

int DecodeFeld(uint8_t byte, int index)
{
    // The XOR result is read as a signed byte: 0x80 gives -128, and 0x60 gives 96, which the next
    // line clamps to 78.
    int v = static_cast<int8_t>(static_cast<uint8_t>(byte ^ FeldKey[index % 10]));
    return v > 77 ? 78 : v;
}

uint8_t EncodeFeld(int value, int index)
{
    // Only the low 8 bits of value are kept: 300 (0x12C) is stored as if it were 44.
    return static_cast<uint8_t>(static_cast<uint8_t>(value & 0xFF) ^ FeldKey[index % 10]);
}

bool ReadFeldFile(const std::string& name, std::vector<uint8_t>& bytes, bool padShort)
{
    FILE* f = std::fopen(name.c_str(), "rb");
    if (!f) return false;
    // The buffer is filled with 0xFF before reading, so whatever a short read does not reach stays
    // 0xFF.
    bytes.assign(FeldSize, 0xFF);
    size_t n = std::fread(bytes.data(), 1, FeldSize, f);
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    return !failed && (padShort || n == static_cast<size_t>(FeldSize));
}

} // namespace editor
