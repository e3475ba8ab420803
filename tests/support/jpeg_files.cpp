#include "support/jpeg_files.h"

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <vector>

QByteArray GreyJpeg(int w, int h, int scans)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr err{};
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    std::vector<jpeg_scan_info> script;
    if (scans > 0) {
        script.push_back({1, {0}, 0, 0, 0, 0});
        for (int k = 1; k <= 63; ++k)
            for (int al = 4; al >= 0; --al) script.push_back({1, {0}, k, k, al == 4 ? 0 : al + 1, al});
        script.resize(static_cast<size_t>(scans));
        info.scan_info = script.data();
        info.num_scans = scans;
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x) row[static_cast<size_t>(x)] = static_cast<JSAMPLE>(x * 255 / w);
    while (info.next_scanline < info.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(out), static_cast<qsizetype>(size));
    jpeg_destroy_compress(&info);
    std::free(out);
    return bytes;
}

QByteArray WithScans(const QByteArray& jpeg, int scans)
{
    // The last scan runs from its header to the end-of-image marker.
    const qsizetype last = jpeg.lastIndexOf("\xff\xda");
    const qsizetype end = jpeg.lastIndexOf("\xff\xd9");
    const int had = static_cast<int>(jpeg.count("\xff\xda"));
    const QByteArray scan = jpeg.mid(last, end - last);
    QByteArray out = jpeg.left(end);
    for (int i = had; i < scans; ++i) out += scan;
    return out + jpeg.mid(end);
}
