/*
 * Builds caption fonts, with a second family and a sans hint as fallback.
 */
#include "game/caption_font.h"

#include <QStringList>

QFont CaptionFont(int px, bool bold)
{
    QFont f;
    f.setFamilies({QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}
