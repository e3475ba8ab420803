/*
 * Scrambles and unscrambles level bytes with the repeating key, reads level files with optional
 * padding, and builds their names and paths. The vector codecs pass each place mod the key length
 * to the per-byte functions.
 */
#include "common/feld_codec.h"

#include <cstdio>

#include "common/file_access.h"

int8_t DecodeFeldByte(int i, uint8_t stored)
{
    auto v = static_cast<int8_t>(stored ^ FeldKey[static_cast<unsigned>(i) % FeldKeyLength]);
    // Values from 78 to 127 read as 78; a value that decodes to 128 or more is negative as int8_t
    // and passes unchanged.
    return v > FeldMaxValue ? static_cast<int8_t>(FeldClampValue) : v;
}

uint8_t EncodeFeldValue(int i, int v)
{
    return static_cast<uint8_t>(static_cast<uint8_t>(v & 0xFF) ^ FeldKey[static_cast<unsigned>(i) % FeldKeyLength]);
}

std::vector<int8_t> DecodeFeld(const std::vector<uint8_t>& bytes)
{
    std::vector<int8_t> values(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) values[i] = DecodeFeldByte(static_cast<int>(i % FeldKeyLength), bytes[i]);
    return values;
}

std::vector<uint8_t> EncodeFeld(const std::vector<int8_t>& values)
{
    std::vector<uint8_t> bytes(values.size());
    for (size_t i = 0; i < values.size(); ++i) bytes[i] = EncodeFeldValue(static_cast<int>(i % FeldKeyLength), values[i]);
    return bytes;
}

bool ReadFeldFile(const std::string& name, std::vector<uint8_t>& bytes, bool padShort)
{
    bytes.clear();
    std::string read;
    if (!ReadRegularFile(name, read, FeldSize)) return false;
    if (read.size() < static_cast<size_t>(FeldSize) && !padShort) return false;
    bytes.assign(read.begin(), read.end());
    // Changes nothing after a full read; a short read that padShort permits is filled with
    // FeldPadByte up to FeldSize.
    bytes.resize(FeldSize, FeldPadByte);
    return true;
}

std::string FeldFileName(int n)
{
    char name[32];
    std::snprintf(name, sizeof name, "FELD.%02d", n);
    return name;
}

std::string FeldPath(const std::string& dataDir, int n) { return dataDir + FeldsDir + FeldFileName(n); }
