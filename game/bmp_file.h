#pragma once
// The game's screen captures as Windows bitmap files: 24 bits per pixel, uncompressed.
#include <QImage>
#include <string>

// The bytes of a 24-bit bitmap file of image (common/bmp_file.h), with no resolution given.
std::string EncodeBmp24(const QImage& image);
