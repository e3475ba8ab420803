/*
 * Builds JPEG files in memory for the tests through libjpeg's compressor. Encode runs one whole
 * compression: the settings callback changes parameters after libjpeg's defaults, and the fill
 * callback supplies each scanline from top to bottom. GreyJpeg and NoiseJpeg only choose those
 * callbacks, while WithScans edits a finished file's bytes.
 */
#include "support/jpeg_files.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <jpeglib.h>
#include <vector>

namespace {

// Encodes a w x h picture of components samples a pixel (1 grey, 3 RGB) with libjpeg: settings
// adjusts the defaults, fill writes each row in turn.
QByteArray Encode(int w, int h, int components, const std::function<void(jpeg_compress_struct&)>& settings,
                  const std::function<void(std::vector<JSAMPLE>&)>& fill)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr err{};
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // libjpeg allocates out and grows it as it writes; size is final only after
    // jpeg_finish_compress, and the buffer is released here with free once copied.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = components;
    info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    // Settings run after jpeg_set_defaults, which would otherwise overwrite them.
    settings(info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<size_t>(w) * static_cast<size_t>(components));
    while (info.next_scanline < info.image_height) {
        fill(row);
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(out), static_cast<qsizetype>(size));
    jpeg_destroy_compress(&info);
    std::free(out);
    return bytes;
}

} // namespace

QByteArray GreyJpeg(int w, int h, int scans)
{
    // The script lives outside the lambda because libjpeg reads scan_info during compression, long
    // after the lambda has returned.
    std::vector<jpeg_scan_info> script;
    auto progressive = [&](jpeg_compress_struct& info) {
        if (scans <= 0) return;
        script.push_back({1, {0}, 0, 0, 0, 0});
        for (int k = 1; k <= 63; ++k)
            for (int al = 4; al >= 0; --al) script.push_back({1, {0}, k, k, al == 4 ? 0 : al + 1, al});
        script.resize(static_cast<size_t>(scans));
        info.scan_info = script.data();
        info.num_scans = scans;
    };
    auto gradient = [w](std::vector<JSAMPLE>& row) {
        // Every row is the same ramp: with w = 8, x = 7 gives 7 * 255 / 8 = 223.
        for (int x = 0; x < w; ++x) row[static_cast<size_t>(x)] = static_cast<JSAMPLE>(x * 255 / w);
    };
    return Encode(w, h, 1, progressive, gradient);
}

QByteArray NoiseJpeg(int w, int h, int quality)
{
    auto fullColour = [quality](jpeg_compress_struct& info) {
        jpeg_set_quality(&info, quality, TRUE);
        for (int c = 0; c < info.num_components; ++c)
            info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    };
    uint32_t state = 2463534242u;
    // state is captured by reference, so successive rows keep drawing from one sequence and
    // differ; each sample is the state's top byte.
    auto noise = [&state](std::vector<JSAMPLE>& row) {
        for (JSAMPLE& sample : row) {
            state ^= state << 13, state ^= state >> 17, state ^= state << 5;
            sample = static_cast<JSAMPLE>(state >> 24);
        }
    };
    return Encode(w, h, 3, fullColour, noise);
}

QByteArray WithScans(const QByteArray& jpeg, int scans)
{
    // The last scan runs from its header to the end-of-image marker.
    const qsizetype last = jpeg.lastIndexOf("\xff\xda");
    const qsizetype end = jpeg.lastIndexOf("\xff\xd9");
    const int had = static_cast<int>(jpeg.count("\xff\xda"));
    const QByteArray scan = jpeg.mid(last, end - last);
    QByteArray out = jpeg.left(end);
    // With had scans already present, scans - had copies follow; when scans is not above had, the
    // file comes back unchanged.
    for (int i = had; i < scans; ++i) out += scan;
    return out + jpeg.mid(end);
}
