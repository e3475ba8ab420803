#include "rules/level_loader.h"

#include <vector>

#include "common/feld_codec.h"
#include "rules/room_map.h"

namespace {

// Without a marker the players start in the top-left border room, two cells apart.
constexpr TMapCell NoMarkerStart{0, 0, 2, 5};
constexpr TStartColumns NoMarkerColumns{2, 4};

// Lays cell i of the level file into the middle rooms of the grid.
void PutFeldCell(World& w, int i, int8_t value)
{
    const int row = i / FeldWidth;
    const int col = i % FeldWidth;
    w.Map[col / MapRoomWidth + 1][row / MapRoomHeight + 1][col % MapRoomWidth][row % MapRoomHeight] = value;
}

// Puts both players' start cells and tiles beside the marker, or in the border room without one.
void PlaceStart(World& w)
{
    TMapCell start = NoMarkerStart;
    TStartColumns cols = NoMarkerColumns;
    if (std::optional<TMapCell> marker = FindStartMarker(w)) {
        start = *marker;
        cols = StartColumnsBeside(marker->X);
    }
    w.Player1.StartX = cols.Player1;
    w.Player2.StartX = cols.Player2;
    w.Player1.StartY = w.Player2.StartY = start.Y;
    w.Map[start.RoomX][start.RoomY][cols.Player1][start.Y] = ocPlayer1;
    w.Map[start.RoomX][start.RoomY][cols.Player2][start.Y] = ocPlayer2;
    w.StartRoomX = static_cast<int16_t>(start.RoomX);
    w.StartRoomY = static_cast<int16_t>(start.RoomY);
}

} // namespace

TStartColumns StartColumnsBeside(int markerX)
{
    if (markerX <= 0) return {1, 2};
    if (markerX >= MapRoomWidth - 1) return {MapRoomWidth - 3, MapRoomWidth - 2};
    return {markerX - 1, markerX + 1};
}

std::optional<TMapCell> FindStartMarker(const World& w)
{
    for (int ry = 0; ry < MapRoomRows; ++ry)
        for (int rx = 0; rx < MapRoomCols; ++rx)
            for (int y = 0; y < MapRoomHeight; ++y)
                for (int x = 0; x < MapRoomWidth; ++x)
                    if (w.Map[rx][ry][x][y] == ocStart) return TMapCell{rx, ry, x, y};
    return std::nullopt;
}

bool LoadLevel(World& w, IGameHost& host, const std::string& dataDir, int n)
{
    ClearMap(w);
    std::vector<uint8_t> bytes;
    if (!ReadFeldFile(FeldPath(dataDir, n), bytes, false)) {
        host.ShowError(LevelLoadError);
        return true;
    }
    const std::vector<int8_t> values = DecodeFeld(bytes);
    for (int i = 0; i < FeldCells; ++i) PutFeldCell(w, i, values[i]);
    PlaceStart(w);
    const std::string title = "Level " + std::to_string(n);
    host.SetLevelTitle(title.c_str());
    return false;
}
