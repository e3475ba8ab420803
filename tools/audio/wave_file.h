#pragma once
// RIFF WAVE files: PCM, 16-bit, mono; "fmt " before "data".
#include <cstdint>
#include <string>
#include <vector>

std::string WaveFileBytes(const std::vector<int16_t>& samples, int rate);
