/*
 * Converts the image to packed 24-bit RGB rows and passes them, with their row stride, to the
 * common encoder.
 */
#include "game/bmp_file.h"

#include "common/bmp_file.h"

std::string EncodeBmp24(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    return EncodeBmp24(static_cast<uint32_t>(rgb.width()), static_cast<uint32_t>(rgb.height()), rgb.constBits(),
                       static_cast<size_t>(rgb.bytesPerLine()), 0);
}
