#include "platform/picture_file.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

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

// True when the file holds the whole of what its headers promise: the signature, a known
// header and, for uncompressed pixels, every row.
bool Complete(const std::string& b)
{
    if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return false;
    uint32_t offset = Le(b, 10, 4);
    uint32_t header = Le(b, 14, 4);
    int64_t width, height;
    uint32_t bits, compression = 0;
    if (header == 12) {
        width = static_cast<int16_t>(Le(b, 18, 2));
        height = static_cast<int16_t>(Le(b, 20, 2));
        bits = Le(b, 24, 2);
    } else if (header >= 40 && b.size() >= 34) {
        width = static_cast<int32_t>(Le(b, 18, 4));
        height = static_cast<int32_t>(Le(b, 22, 4));
        bits = Le(b, 28, 2);
        compression = Le(b, 30, 4);
    } else {
        return false;
    }
    if (width <= 0 || height == 0 || bits == 0) return false;
    if (compression != 0 && compression != 3) return true;  // run-length pixels: the decoder checks
    int64_t stride = (width * bits + 31) / 32 * 4;
    return static_cast<int64_t>(b.size()) >= int64_t(offset) + stride * std::llabs(height);
}

} // namespace

QImage LoadBitmapFile(const std::string& path)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) CannotOpen(path, std::strerror(EISDIR));
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) CannotOpen(path, std::strerror(errno ? errno : ENOENT));
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) CannotOpen(path, std::strerror(errno ? errno : EIO));
    if (!Complete(bytes)) NotABitmap(path);
    // The decoder is told the format: content that is not a bitmap fails, whatever it is.
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "BMP"))
        NotABitmap(path);
    return image;
}

namespace {

// libjpeg's own error handler ends the program; this one jumps back to the decoder.
struct JpegFailure {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    bool warned;
};

[[noreturn]] void JumpBack(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegFailure*>(info->err)->jump, 1); }

// A warning means a damaged stream (a cut file decodes with grey rows): it is noted, not shown.
void NoteWarning(j_common_ptr info, int level)
{
    if (level < 0) reinterpret_cast<JpegFailure*>(info->err)->warned = true;
}

// Decodes bytes into image as 8-bit RGB; false on any error or warning. Nothing with a destructor lives
// between setjmp and the decoder's calls, so the jump back leaks nothing.
bool DecodeJpeg(const std::string& bytes, QImage& image)
{
    jpeg_decompress_struct info{};
    JpegFailure failure{};
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = JumpBack;
    failure.manager.emit_message = NoteWarning;
    if (setjmp(failure.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components != 3 || info.output_width > 16384 || info.output_height > 16384) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB888);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return !failure.warned;
}

} // namespace

QImage LoadJpegFile(const std::string& path)
{
    std::string bytes;
    if (!ReadRegularFile(path, bytes) || bytes.empty()) return {};
    QImage image;
    if (!DecodeJpeg(bytes, image)) return {};
    return image;
}
