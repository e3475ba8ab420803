#pragma once
// MP3 encoding of rendered sound, through LAME.
#include <cstdint>
#include <string>
#include <vector>

// Encodes mono 16-bit samples at rate as a constant bit rate MP3 without tags.
std::string Mp3FileBytes(const std::vector<int16_t>& samples, int rate);
