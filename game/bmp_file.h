#pragma once
// Windows bitmap files as the game writes its screen captures: 24 bits per pixel, uncompressed.
#include <QImage>
#include <string>

// The bytes of a 24-bit bitmap file of image: the 14-byte file header, the 40-byte info header,
// then the rows bottom-up, each as blue, green, red per pixel and padded to 4 bytes.
std::string EncodeBmp24(const QImage& image);
