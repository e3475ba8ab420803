// The game's level reading on any file: LoadLevel reads FELDS/FELD.00 of a scratch data folder
// holding the input, decodes it and lays it into the room grid with the players' start cells.
// Properties: a file shorter than a level gives the level message and a cleared map; any other
// file loads, its first 2,200 bytes lie in the middle rooms as they decode (but for the two
// players' cells, which lie inside one room), and every value but the clamped 78 encodes back
// to the byte it came from.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/feld_codec.h"
#include "fuzz/fuzz_check.h"
#include "rules/level_loader.h"
#include "rules/quiet_host.h"
#include "rules/room_map.h"

namespace {

// A host that only notes the level's messages and title.
class NotingHost : public QuietHost {
public:
    void SetLevelTitle(const char* caption) override { title = caption; }
    void ShowError(const char* text) override { errors.push_back(text); }

    std::string title;
    std::vector<std::string> errors;
};

// A data folder of this process's own, in memory when the system offers it, removed at the end.
const std::string& DataFolder()
{
    // Never destroyed, so that the removal at the end can still read it.
    static const std::string* folder = [] {
        std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path().string();
        std::string pattern = base + "/zarv-fuzz-level-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        std::filesystem::create_directory(pattern + "/FELDS");
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(DataFolder(), ec);
        });
        return new std::string(pattern + "/");
    }();
    return *folder;
}

bool IsBorderCell(int rx, int ry, int x, int y)
{
    return (rx == 0 && x == 0) || (rx == MapRoomCols - 1 && x == MapRoomWidth - 1) || (ry == 0 && y == 0) ||
           (ry == MapRoomRows - 1 && y == MapRoomHeight - 1);
}

// Every cell of the grid as a cleared map holds it.
bool Cleared(const World& w)
{
    for (int rx = 0; rx < MapRoomCols; ++rx)
        for (int ry = 0; ry < MapRoomRows; ++ry)
            for (int x = 0; x < MapRoomWidth; ++x)
                for (int y = 0; y < MapRoomHeight; ++y)
                    if (w.Map[rx][ry][x][y] != (IsBorderCell(rx, ry, x, y) ? ocBrickEdge : ocFloor)) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string& dir = DataFolder();
    {
        std::ofstream out(FeldPath(dir, 0), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    static World w;
    w = World{};
    NotingHost host;
    const bool failed = LoadLevel(w, host, dir, 0);

    if (size < static_cast<size_t>(FeldSize)) {
        FUZZ_CHECK(failed);
        FUZZ_CHECK(host.errors == std::vector<std::string>{LevelLoadError});
        FUZZ_CHECK(Cleared(w));
        return 0;
    }
    FUZZ_CHECK(!failed);
    FUZZ_CHECK(host.errors.empty());
    FUZZ_CHECK(host.title == "Level 0");

    const std::vector<uint8_t> bytes(data, data + FeldSize);
    const std::vector<int8_t> values = DecodeFeld(bytes);
    FUZZ_CHECK(values.size() == static_cast<size_t>(FeldSize));

    // The players' cells: inside their room, holding their tiles.
    const int rx = w.StartRoomX, ry = w.StartRoomY;
    FUZZ_CHECK(rx >= 0 && rx < MapRoomCols && ry >= 0 && ry < MapRoomRows);
    for (const TPlayer* p : {&w.Player1, &w.Player2}) {
        FUZZ_CHECK(p->StartX >= 0 && p->StartX < MapRoomWidth && p->StartY >= 0 && p->StartY < MapRoomHeight);
        FUZZ_CHECK(p->StartY == w.Player1.StartY);
    }
    FUZZ_CHECK(w.Map[rx][ry][w.Player1.StartX][w.Player1.StartY] == ocPlayer1);
    FUZZ_CHECK(w.Map[rx][ry][w.Player2.StartX][w.Player2.StartY] == ocPlayer2);
    auto isPlayerCell = [&](int roomX, int roomY, int x, int y) {
        return roomX == rx && roomY == ry && y == w.Player1.StartY && (x == w.Player1.StartX || x == w.Player2.StartX);
    };

    for (int i = 0; i < FeldCells; ++i) {
        const int row = i / FeldWidth, col = i % FeldWidth;
        const int roomX = col / MapRoomWidth + 1, roomY = row / MapRoomHeight + 1;
        const int x = col % MapRoomWidth, y = row % MapRoomHeight;
        if (!isPlayerCell(roomX, roomY, x, y)) FUZZ_CHECK(w.Map[roomX][roomY][x][y] == values[i]);
    }
    // The border rooms stay as the cleared map left them, but for the players' cells.
    for (int roomX = 0; roomX < MapRoomCols; ++roomX)
        for (int roomY = 0; roomY < MapRoomRows; ++roomY) {
            if (roomX >= 1 && roomX <= 3 && roomY >= 1 && roomY <= 3) continue;
            for (int x = 0; x < MapRoomWidth; ++x)
                for (int y = 0; y < MapRoomHeight; ++y)
                    if (!isPlayerCell(roomX, roomY, x, y))
                        FUZZ_CHECK(w.Map[roomX][roomY][x][y] ==
                                   (IsBorderCell(roomX, roomY, x, y) ? ocBrickEdge : ocFloor));
        }

    // The codec's round trip: the clamped values read as 78 again, every other value gives its
    // byte back.
    for (int i = 0; i < FeldSize; ++i) {
        FUZZ_CHECK(values[i] <= FeldClampValue);
        if (values[i] == FeldClampValue) FUZZ_CHECK(DecodeFeldByte(i, EncodeFeldValue(i, values[i])) == FeldClampValue);
        else FUZZ_CHECK(EncodeFeldValue(i, values[i]) == bytes[i]);
    }
    return 0;
}
