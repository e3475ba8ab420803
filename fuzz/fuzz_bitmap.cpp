// The object pictures' check and load on any bytes: DecodeBitmap, which LoadObjects runs on
// every picture file, then the conversion the game keeps the picture in. Properties: a file the
// check takes decodes to a picture or fails with the bitmap message, never anything else; and a
// small picture written as the game writes its captures reads back pixel for pixel.
#include <cstdint>
#include <string>

#include <QImage>

#include "fuzz/fuzz_check.h"
#include "game/bmp_file.h"
#include "platform/picture_file.h"
#include "platform/vcl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    QImage image;
    try {
        image = DecodeBitmap(bytes, "Objects/00-Floor.bmp");
    } catch (const Exception& e) {
        FUZZ_CHECK(std::string(e.what()).rfind("Bitmap image is not valid: ", 0) == 0);
        return 0;
    }
    FUZZ_CHECK(!image.isNull());
    const QImage kept = image.convertToFormat(QImage::Format_RGB16);
    FUZZ_CHECK(kept.size() == image.size());

    if (static_cast<int64_t>(image.width()) * image.height() > 64 * 64) return 0;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const QImage back = DecodeBitmap(EncodeBmp24(rgb), "Capture000.bmp").convertToFormat(QImage::Format_RGB888);
    FUZZ_CHECK(back == rgb);
    return 0;
}
