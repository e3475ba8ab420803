#include "tools/pictures/bmp_file.h"

#include <cstdint>

namespace {

void PutLE(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

std::string Bmp24Bytes(const QImage& picture)
{
    const uint32_t w = static_cast<uint32_t>(picture.width());
    const uint32_t h = static_cast<uint32_t>(picture.height());
    const uint32_t rowBytes = (w * 3 + 3) / 4 * 4;
    const uint32_t imageBytes = rowBytes * h;
    const uint32_t pixelsPerMetre = 2835; // 72 dots per inch

    std::string out;
    out += "BM";
    PutLE(out, 54 + imageBytes, 4);
    PutLE(out, 0, 4);  // reserved
    PutLE(out, 54, 4); // offset of the pixels
    PutLE(out, 40, 4); // size of the info header
    PutLE(out, w, 4);
    PutLE(out, h, 4);  // positive: rows stored bottom-up
    PutLE(out, 1, 2);  // planes
    PutLE(out, 24, 2); // bits per pixel
    PutLE(out, 0, 4);  // no compression
    PutLE(out, imageBytes, 4);
    PutLE(out, pixelsPerMetre, 4);
    PutLE(out, pixelsPerMetre, 4);
    PutLE(out, 0, 4);  // colours used
    PutLE(out, 0, 4);  // important colours
    for (int y = static_cast<int>(h) - 1; y >= 0; --y) {
        for (int x = 0; x < static_cast<int>(w); ++x) {
            QRgb p = picture.pixel(x, y);
            out.push_back(static_cast<char>(qBlue(p)));
            out.push_back(static_cast<char>(qGreen(p)));
            out.push_back(static_cast<char>(qRed(p)));
        }
        out.append(rowBytes - w * 3, '\0');
    }
    return out;
}
