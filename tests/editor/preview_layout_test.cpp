// The preview's progress texts and room border pixels, without a window.
#include <gtest/gtest.h>

#include "editor/preview_layout.h"

using namespace editor;

TEST(PreviewLayout, ProgressRunsFrom0To100Percent)
{
    // The table matches r × 100 / 35 rounded down, e.g. row 8 gives 800 / 35 = 22.86, so 22, and
    // row 35 gives 100.
    const int shares[36] = {0,  2,  5,  8,  11, 14, 17, 20, 22, 25, 28, 31, 34, 37, 40, 42, 45, 48,
                            51, 54, 57, 60, 62, 65, 68, 71, 74, 77, 80, 82, 85, 88, 91, 94, 97, 100};
    for (int r = 0; r < 36; ++r) EXPECT_EQ(ProgressText(r), std::to_string(shares[r]) + "% of map rendered.");
}

TEST(PreviewLayout, ValuesWithAPicture)
{
    // Every signed char value is tried; only 0 to 68 draw a picture.
    for (int v = -128; v <= 127; ++v) EXPECT_EQ(PreviewDraws(v), v >= 0 && v <= 68) << v;
}

TEST(PreviewLayout, BorderLinesStopBeforeTheirEndPoints)
{
    const int w = 1920, h = 1152;
    auto covered = [&](int x, int y) {
        for (const PixelRect& r : RoomBorderRects(w, h))
            if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return true;
        return false;
    };
    // Inner lines are two pixels wide: 639-640 and 383-384 are covered, 637 and 642 are not. The
    // frame is one pixel, at x 0 and 1919 and y 0 and 1151, with x 1, y 1 and (1918, 1150)
    // uncovered.
    const std::tuple<int, int, bool> probes[] = {
        {640, 100, true},  {639, 100, true}, {642, 100, false}, {637, 100, false}, {1280, 600, true},
        {1279, 600, true}, {100, 384, true}, {100, 383, true},  {100, 386, false}, {100, 768, true},
        {0, 500, true},    {1, 500, false},  {500, 0, true},    {500, 1, false},   {500, 1151, true},
        {1919, 500, true}, {1919, 1151, true}, {1918, 1150, false}, {320, 200, false}, {640, 1151, true},
    };
    for (const auto& [x, y, aqua] : probes) EXPECT_EQ(covered(x, y), aqua) << x << "," << y;
}
