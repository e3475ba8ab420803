#include "editor/preview_layout.h"

namespace editor {

std::string ProgressText(int row) { return std::to_string(row * 100 / (FeldHeight - 1)) + "% of map rendered."; }

bool PreviewDraws(int value) { return value >= 0 && value <= 68; }

std::vector<PixelRect> RoomBorderRects(int w, int h)
{
    // A line of width 2 on x covers the pixel columns x - 1 and x.
    return {
        {RoomPixelsAcross - 1, 0, 2, h - 1},
        {2 * RoomPixelsAcross - 1, 0, 2, h - 1},
        {0, RoomPixelsDown - 1, w - 1, 2},
        {0, 2 * RoomPixelsDown - 1, w - 1, 2},
        {0, 0, w - 1, 1},
        {0, h - 1, w - 1, 1},
        {0, 0, 1, h - 1},
        {w - 1, 0, 1, h},
    };
}

} // namespace editor
