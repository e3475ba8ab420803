/*
 * Builds the caption font from a fallback family list, a sans-serif hint, a pixel size and a
 * weight.
 */
#include "platform/caption_font.h"

#include <QStringList>

QFont CaptionFont(int pixelSize, bool bold)
{
    QFont f;
    f.setFamilies({QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}
