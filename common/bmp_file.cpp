/*
 * Builds a 24-bit bitmap file in memory. Two helpers append header fields least significant byte
 * first. EncodeBmp24 then writes both headers and the rows bottom-up, with red and blue swapped
 * and each row padded.
 */
#include "common/bmp_file.h"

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

std::string EncodeBmp24(uint32_t width, uint32_t height, const uint8_t* rgb, size_t stride, uint32_t dotsPerMetre)
{
    // Rounds each row's 3 bytes per pixel up to a multiple of 4: a width of 5 gives 3*5+3 = 18,
    // and 18 & ~3 = 16.
    const uint32_t rowBytes = (3 * width + 3) & ~3u;
    const uint32_t pixelBytes = rowBytes * height;
    constexpr uint32_t HeaderBytes = 14 + 40;

    std::string out;
    out.reserve(HeaderBytes + pixelBytes);
    out += "BM";
    Put32(out, HeaderBytes + pixelBytes);
    Put32(out, 0);
    Put32(out, HeaderBytes);
    Put32(out, 40);
    Put32(out, width);
    Put32(out, height);   // positive: rows stored bottom-up
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);   // no compression
    Put32(out, pixelBytes);
    Put32(out, dotsPerMetre);
    Put32(out, dotsPerMetre);
    Put32(out, 0);   // no palette
    Put32(out, 0);
    // Counts y down from height-1 to 0, so the top row, which comes first in rgb, is written last;
    // for a height of 0 the loop never runs.
    for (uint32_t y = height; y-- > 0;) {
        const uint8_t* line = rgb + y * stride;
        for (uint32_t x = 0; x < width; ++x) {
            out.push_back(static_cast<char>(line[3 * x + 2]));
            out.push_back(static_cast<char>(line[3 * x + 1]));
            out.push_back(static_cast<char>(line[3 * x]));
        }
        out.append(rowBytes - 3 * width, '\0');
    }
    return out;
}
