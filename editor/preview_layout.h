#pragma once
// The map preview's geometry: the picture's size, the progress text per row, which values have
// a picture, and the pixels of the room borders.
#include <string>
#include <vector>

#include "common/feld_codec.h"
#include "common/room_geometry.h"

namespace editor {

inline constexpr int CellPixels = 32;
inline constexpr int PreviewWidth = FeldWidth * CellPixels;   // 1,920
inline constexpr int PreviewHeight = FeldHeight * CellPixels; // 1,152
// One room on the picture: 640 x 384 pixels.
inline constexpr int RoomPixelsAcross = MapRoomWidth * CellPixels;
inline constexpr int RoomPixelsDown = MapRoomHeight * CellPixels;

// Panel 0's text before grid row r is drawn: "97% of map rendered." before row 34.
std::string ProgressText(int row);

// True for a value the preview draws with its object picture (0 to 68); 69 to 78 stay white.
bool PreviewDraws(int value);

// A filled rectangle of pixels.
struct PixelRect {
    int x;
    int y;
    int width;
    int height;
};
// The room borders on a picture of width w and height h: the four lines 2 pixels wide between
// the rooms (x = 640 and 1,280, y = 384 and 768) and a frame 1 pixel wide, each line drawn up to
// but not including its end point, as the editor always drew them.
std::vector<PixelRect> RoomBorderRects(int w, int h);

} // namespace editor
