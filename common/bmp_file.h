#pragma once
// Windows bitmap files of 24 bits per pixel, uncompressed: the game's screen captures and the
// object pictures that the data tools draw are written as these.
#include <cstddef>
#include <cstdint>
#include <string>

// The resolution the object pictures give in their header: 72 dots per inch.
inline constexpr uint32_t PictureDotsPerMetre = 2835;

// The bytes of a 24-bit bitmap file of a width x height picture whose rows, top row first, start
// `stride` bytes apart at rgb, each pixel as red, green and blue bytes: the 14-byte file header,
// the 40-byte info header with dotsPerMetre as both resolutions (0 when none is given), then the
// rows bottom-up, each pixel as blue, green, red and each row padded to 4 bytes.
std::string EncodeBmp24(uint32_t width, uint32_t height, const uint8_t* rgb, size_t stride, uint32_t dotsPerMetre);
