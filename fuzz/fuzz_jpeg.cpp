// The credits picture's decoding on any bytes: DecodeJpeg, which the help window's credits page
// runs on "Help/Credits.jpg" through libjpeg. Properties: the decoder returns, whatever the
// bytes (libjpeg's own error handler would end the program), with a null image or an 8-bit RGB
// picture within the decoder's bounds.
#include <cstdint>
#include <string>

#include <QImage>

#include "fuzz/fuzz_check.h"
#include "platform/picture_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const QImage image = DecodeJpeg(bytes);
    if (image.isNull()) return 0;
    FUZZ_CHECK(image.format() == QImage::Format_RGB888);
    FUZZ_CHECK(image.width() >= 1 && image.width() <= JpegMaxSide);
    FUZZ_CHECK(image.height() >= 1 && image.height() <= JpegMaxSide);
    FUZZ_CHECK(static_cast<long long>(image.width()) * image.height() <= JpegMaxPixels);
    return 0;
}
