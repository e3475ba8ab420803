// The captions' face: Comic Neue at pixel sizes.
#include <gtest/gtest.h>

#include <QFontInfo>

#include "platform/caption_font.h"
#include "support/qt_app.h"

namespace {

TEST(CaptionFont, ComicNeueAtPixelSizes)
{
    TestApp();
    // Family, size and weight are checked on the resolved font, so the check fails unless the face
    // is actually available at each pixel size, bold and not bold.
    for (auto [size, bold] : {std::pair{29, true}, std::pair{13, true}, std::pair{11, false}}) {
        QFont f = CaptionFont(size, bold);
        QFontInfo info(f);
        EXPECT_EQ(info.family(), "Comic Neue");
        EXPECT_EQ(info.pixelSize(), size);
        EXPECT_EQ(info.bold(), bold);
    }
}

} // namespace
