#include "game/bmp_file.h"

#include <cstdint>

namespace {

void Put16(std::string& out, uint16_t v)
{
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void Put32(std::string& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

} // namespace

std::string EncodeBmp24(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const uint32_t w = static_cast<uint32_t>(rgb.width()), h = static_cast<uint32_t>(rgb.height());
    const uint32_t rowBytes = (3 * w + 3) & ~3u;
    const uint32_t pixelBytes = rowBytes * h;
    constexpr uint32_t HeaderBytes = 14 + 40;

    std::string out;
    out.reserve(HeaderBytes + pixelBytes);
    out += "BM";
    Put32(out, HeaderBytes + pixelBytes);
    Put32(out, 0);
    Put32(out, HeaderBytes);
    Put32(out, 40);
    Put32(out, w);
    Put32(out, h);
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);   // no compression
    Put32(out, pixelBytes);
    Put32(out, 0);   // no resolution given
    Put32(out, 0);
    Put32(out, 0);   // no palette
    Put32(out, 0);
    for (uint32_t y = h; y-- > 0;) {
        const uchar* line = rgb.constScanLine(static_cast<int>(y));
        for (uint32_t x = 0; x < w; ++x) {
            out.push_back(static_cast<char>(line[3 * x + 2]));
            out.push_back(static_cast<char>(line[3 * x + 1]));
            out.push_back(static_cast<char>(line[3 * x]));
        }
        out.append(rowBytes - 3 * w, '\0');
    }
    return out;
}
