#include "common/feld_codec.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

int8_t DecodeFeldByte(int i, uint8_t stored)
{
    auto v = static_cast<int8_t>(stored ^ FeldKey[static_cast<unsigned>(i) % FeldKeyLength]);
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
    // Only a regular file: a folder would open and read as nothing, a pipe would block.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(name, ec)) return false;
    std::ifstream in(name, std::ios::binary);
    if (!in) return false;
    std::vector<uint8_t> read(FeldSize, FeldPadByte);
    in.read(reinterpret_cast<char*>(read.data()), FeldSize);
    if (in.bad()) return false;
    if (in.gcount() < FeldSize && !padShort) return false;
    bytes = std::move(read);
    return true;
}

std::string FeldFileName(int n)
{
    char name[32];
    std::snprintf(name, sizeof name, "FELD.%02d", n);
    return name;
}

std::string FeldPath(const std::string& dataDir, int n) { return dataDir + FeldsDir + FeldFileName(n); }
