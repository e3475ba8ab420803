/*
 * Writes a 44-byte RIFF WAVE header for mono 16-bit PCM, followed by the samples, with all numbers
 * little-endian. The RIFF size is 36 plus the data bytes, the byte rate is the rate times 2, and
 * the block align is 2.
 */
#include "wave_file.h"

namespace {

void Put32(std::string& s, uint32_t v)
{
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void Put16(std::string& s, uint16_t v)
{
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}

} // namespace

std::string WaveFileBytes(const std::vector<int16_t>& samples, int rate)
{
    // Two bytes per sample: 1000 samples give 2000 data bytes and a RIFF size of 2036.
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string s = "RIFF";
    Put32(s, 36 + dataBytes);
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, 1);                              // PCM
    Put16(s, 1);                              // mono
    Put32(s, static_cast<uint32_t>(rate));
    Put32(s, static_cast<uint32_t>(rate * 2));
    Put16(s, 2);
    Put16(s, 16);
    s += "data";
    Put32(s, dataBytes);
    // The cast to uint16_t keeps the two's-complement bit pattern of negative samples.
    for (int16_t v : samples) Put16(s, static_cast<uint16_t>(v));
    return s;
}
