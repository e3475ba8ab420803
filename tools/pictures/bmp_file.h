#pragma once
// Windows bitmap files as the game and the editor load them.
#include <QImage>

#include <string>

// The bytes of an uncompressed 24-bit Windows bitmap of the picture: the 54-byte file and info
// headers, then the rows bottom-up in blue, green, red order, each padded to four bytes.
std::string Bmp24Bytes(const QImage& picture);
