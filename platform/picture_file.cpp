#include "platform/picture_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <iterator>
#include <jpeglib.h>
#include <cstdint>
#include <cstdlib>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "common/file_access.h"
#include "common/file_bounds.h"
#include "platform/vcl.h"

namespace {

[[noreturn]] void CannotOpen(const std::string& path, const char* why)
{
    throw Exception("Cannot open file \"" + path + "\". " + why);
}

[[noreturn]] void NotABitmap(const std::string& path)
{
    throw Exception("Bitmap image is not valid: \"" + path + "\"");
}

uint32_t Le(const std::string& b, size_t at, int bytes)
{
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// The headers a bitmap file may have: the core header and the info headers of each version.
constexpr uint32_t HeaderSizes[] = {12, 40, 52, 56, 64, 108, 124};

// The pixel layouts the decoder reads: uncompressed at any depth, run-length coded at 8 or 4
// bits, masked colour fields at 16 or 32 bits.
struct PixelLayout {
    uint32_t compression;
    uint32_t bits;
};
constexpr PixelLayout PixelLayouts[] = {
    {0, 1}, {0, 4}, {0, 8}, {0, 16}, {0, 24}, {0, 32}, {1, 8}, {2, 4}, {3, 16}, {3, 32},
};
constexpr uint32_t Uncompressed = 0, Masked = 3;
// The most pixels a run-length coded picture may have: 512 x 512, far more than a 32 x 32
// object picture needs, and filled by the decoder in a moment.
constexpr uint64_t RunLengthPixels = 512 * 512;

// True when the file holds the whole of what its headers promise: the signature, a known header
// with a pixel layout the decoder reads and, for pixels not run-length coded, every row.
bool Complete(const std::string& b)
{
    if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return false;
    uint32_t offset = Le(b, 10, 4);
    uint32_t header = Le(b, 14, 4);
    if (std::find(std::begin(HeaderSizes), std::end(HeaderSizes), header) == std::end(HeaderSizes)) return false;
    int64_t width, height;
    uint32_t bits, compression = Uncompressed;
    if (header == 12) {
        width = static_cast<int16_t>(Le(b, 18, 2));
        height = static_cast<int16_t>(Le(b, 20, 2));
        bits = Le(b, 24, 2);
    } else if (b.size() >= 34) {
        width = static_cast<int32_t>(Le(b, 18, 4));
        height = static_cast<int32_t>(Le(b, 22, 4));
        bits = Le(b, 28, 2);
        compression = Le(b, 30, 4);
    } else {
        return false;
    }
    if (width <= 0 || height == 0) return false;
    auto known = [&](const PixelLayout& l) { return l.compression == compression && l.bits == bits; };
    if (std::none_of(std::begin(PixelLayouts), std::end(PixelLayouts), known)) return false;
    // Run-length coded pixels: a few bytes can claim a picture of any size, which the decoder
    // would take seconds to fill; the rest the decoder checks.
    const uint64_t rows = static_cast<uint64_t>(std::llabs(height));
    if (compression != Uncompressed && compression != Masked) return static_cast<uint64_t>(width) * rows <= RunLengthPixels;
    // Every row must fit in what follows the pixels' offset. Headers can claim sizes whose
    // product no integer holds, so the rows are counted against the room left.
    const uint64_t stride = (static_cast<uint64_t>(width) * bits + 31) / 32 * 4;
    if (b.size() < offset) return false;
    return stride <= (b.size() - offset) / rows;
}

// Decodes bytes as a picture of the one format named, never as another: content of any other
// format fails, and so does a picture that would take more memory than a picture may.
QImage DecodeAs(const std::string& bytes, const char* format)
{
    if (bytes.size() > static_cast<size_t>(INT_MAX)) return {};
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(PictureDecodeMegabytes);
    QImage image;
    if (!reader.read(&image)) return {};
    return image;
}

} // namespace

QImage LoadBitmapFile(const std::string& path)
{
    std::string bytes, why;
    switch (ReadFileUpTo(path, bytes, ObjectPictureBound, &why)) {
    case FileRead::Read: return DecodeBitmap(bytes, path);
    case FileRead::TooLarge: NotABitmap(path);
    case FileRead::CannotRead: break;
    }
    CannotOpen(path, why.c_str());
}

QImage DecodeBitmap(const std::string& bytes, const std::string& path)
{
    if (!Complete(bytes)) NotABitmap(path);
    QImage image = DecodeAs(bytes, "bmp");
    if (image.isNull()) NotABitmap(path);
    return image;
}

namespace {

// libjpeg's own error handler ends the program; this one jumps back to the decoder.
struct JpegFailure {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void JumpBack(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegFailure*>(info->err)->jump, 1); }

// A warning means a damaged stream (a cut file would decode on with grey rows): the picture is
// given up at once, without decoding the rest of what it claims.
void StopAtWarning(j_common_ptr info, int level)
{
    if (level < 0) JumpBack(info);
}

// Called as the decoder takes in a progressive file's scans: each scan passes over the whole
// picture, so a file of a few bytes a scan could keep it busy for minutes.
void LimitScans(j_common_ptr info)
{
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > JpegMaxScans) JumpBack(info);
}

// Decodes bytes into image as 8-bit RGB; false on any error or warning, and for a picture beyond
// the bounds, which is refused from its header before the decoder takes memory for it. Nothing
// with a destructor lives between setjmp and the decoder's calls, so the jump back leaks nothing.
bool DecodeJpegInto(const std::string& bytes, QImage& image)
{
    jpeg_decompress_struct info{};
    JpegFailure failure{};
    jpeg_progress_mgr progress{};
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = JumpBack;
    failure.manager.emit_message = StopAtWarning;
    progress.progress_monitor = LimitScans;
    if (setjmp(failure.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    info.progress = &progress;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_calc_output_dimensions(&info);
    const long long pixels = static_cast<long long>(info.output_width) * info.output_height;
    if (info.output_components != 3 || info.output_width > JpegMaxSide || info.output_height > JpegMaxSide ||
        pixels > JpegMaxPixels) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB888);
    if (image.isNull()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

QImage LoadJpegFile(const std::string& path)
{
    std::string bytes;
    if (ReadFileUpTo(path, bytes, CreditsPictureBound) != FileRead::Read) return {};
    return DecodeJpeg(bytes);
}

QImage DecodeJpeg(const std::string& bytes)
{
    QImage image;
    if (bytes.empty() || !DecodeJpegInto(bytes, image)) return {};
    return image;
}

QImage LoadPngFile(const std::string& path)
{
    std::string bytes;
    if (ReadFileUpTo(path, bytes, MenuPictureBound) != FileRead::Read) return {};
    return DecodePng(bytes);
}

QImage DecodePng(const std::string& bytes) { return DecodeAs(bytes, "png"); }
