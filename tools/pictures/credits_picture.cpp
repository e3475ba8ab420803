/*
 * Builds the credits picture: ReadRoom turns the room file into rows of object codes, and
 * MakeCreditsPicture paints each code's floor picture into a centred grid on a dark fill. It then
 * lays the title text and a banded credit line over the grid, and JpegBytes encodes the result for
 * WriteBytes. Painting order matters, since each later layer covers the earlier ones.
 */
#include "tools/pictures/credits_picture.h"

#include "common/object_codes.h"
#include "tools/pictures/comic_font.h"
#include "tools/pictures/text_file.h"
#include "tools/pictures/title_art.h"

#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <jpeglib.h>
#include <stdexcept>
#include <vector>

namespace {

constexpr int Width = 489;
constexpr int Height = 369;
// The side of one object picture in pixels; the room grid steps by this much in both directions.
constexpr int Cell = 32;
constexpr int JpegQuality = 90;
const char* const CreditLine = "A game by the ZARV Quelt project";

// The room of the credits picture: rows of object codes.
std::vector<std::vector<int>> ReadRoom(const std::string& path)
{
    std::vector<std::vector<int>> rows;
    for (const SourceLine& source : SourceLines(path)) {
        const std::string& line = source.text;
        const std::string& where = source.where;
        std::vector<int> row;
        for (const std::string& w : Words(line)) {
            int code = ParseInt(w, where);
            if (!HasPicture(code)) throw std::runtime_error(where + ": code " + w + " has no picture");
            row.push_back(code);
        }
        // The first row fixes the width, and any later row that is longer or shorter throws, so
        // room.front().size() is the width of every row.
        if (!rows.empty() && row.size() != rows.front().size())
            throw std::runtime_error(where + ": every row needs the same number of cells");
        rows.push_back(row);
    }
    // An empty room throws here, so callers may take rows.front(); each stored row holds the words
    // of a line that SourceLines kept.
    if (rows.empty()) throw std::runtime_error(path + ": no rows");
    return rows;
}

// The picture as a baseline JPEG of the given quality, encoded by libjpeg in memory.
std::string JpegBytes(const QImage& picture, int quality)
{
    // Packed three-byte RGB rows match input_components = 3 below, so each scanline can be handed
    // to libjpeg directly.
    QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // jpeg_mem_dest allocates and grows this buffer itself and reports its final length in size
    // once compression finishes; the buffer is released with free after its bytes are copied.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // TRUE forces baseline-compatible quantisation tables.
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // The bytes are copied out before the compressor and buffer are released.
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&info);
    free(buffer);
    return bytes;
}

} // namespace

void MakeCreditsPicture(const ObjectArt& art, const std::string& sourcesDir, const std::string& dataDir)
{
    std::vector<std::vector<int>> room = ReadRoom(sourcesDir + "/credits_room.txt");
    const int cols = static_cast<int>(room.front().size());
    const int rows = static_cast<int>(room.size());
    // Centres the room: for example, 15 columns give (489 - 480) / 2 = 4 and 11 rows give (369 -
    // 352) / 2 = 8 pixels of margin.
    const int left = (Width - cols * Cell) / 2;
    const int top = (Height - rows * Cell) / 2;

    QImage img(Width, Height, QImage::Format_RGB32);
    img.fill(QColor(1, 0, 51));
    QPainter p(&img);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            p.drawImage(left + x * Cell, top + y * Cell, art.Picture(room[y][x], true));

    // Drawn after the cells so the title lies over the room; it is centred horizontally and placed
    // relative to the room's top.
    PaintTitleText(p, QPointF(Width / 2.0, top + 2 * Cell + 10), 84);

    // the credit line on a dark band over row 9
    p.setRenderHint(QPainter::Antialiasing, true);
    // The band leaves one cell plus 8 pixels clear at each side and 2 pixels above and below row
    // 9; with 15 columns it is 13 * 32 - 16 = 400 pixels wide.
    const QRectF band(left + Cell + 8, top + 9 * Cell + 2, (cols - 2) * Cell - 16, Cell - 4);
    QPainterPath bandShape;
    bandShape.addRoundedRect(band, 10, 10);
    p.fillPath(bandShape, QColor(10, 4, 40, 210));
    p.setFont(ComicFont(21));
    p.setPen(QColor(255, 236, 150));
    p.drawText(band, Qt::AlignCenter, CreditLine);
    // The painter must end before the image is read for encoding.
    p.end();
    WriteBytes(dataDir + "/Help/Credits.jpg", JpegBytes(img, JpegQuality));
}
