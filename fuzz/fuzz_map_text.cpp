// The editor's map text on any text, and the editor's opening of any level file. For a text:
// the valid-length count (ValidTextLength), the values the save takes from it, and "Create
// inner boundaries". For a file: the text the open shows and the bytes a save of it writes.
// Properties: the save always writes 2,200 bytes that decode to the text's values; the room tool
// takes any text of 2,200 characters or more to a full map in the editor's layout and refuses a
// shorter one; a file whose values all lie from 0 to 77 saves back byte for byte.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/feld_codec.h"
#include "editor/map_layout.h"
#include "editor/room_tools.h"
#include "fuzz/fuzz_check.h"

using namespace editor;

namespace {

std::string WithoutBreaks(const std::string& text)
{
    std::string cells;
    for (char c : text)
        if (c != CellBreak) cells.push_back(c);
    return cells;
}

void CheckText(const std::string& text)
{
    const int valid = CountMapChars(text);
    FUZZ_CHECK(valid >= 0 && static_cast<size_t>(valid) <= text.size());

    const std::string saved = LevelBytesOfText(text);
    FUZZ_CHECK(saved.size() == static_cast<size_t>(FeldSize));
    const std::vector<int> values = MapValues(text, FeldSize);
    FUZZ_CHECK(DecodeLevelBytes(std::vector<uint8_t>(saved.begin(), saved.end())) == values);

    try {
        const std::string walled = InnerBoundaryText(text);
        FUZZ_CHECK(text.size() >= static_cast<size_t>(FeldSize));
        FUZZ_CHECK(walled.size() == static_cast<size_t>(FeldSize + FeldSize / FeldWidth));
        FUZZ_CHECK(walled == LayOutCells(WithoutBreaks(walled)));
        FUZZ_CHECK(CountMapChars(walled) == FeldSize);
    } catch (const std::out_of_range&) {
        FUZZ_CHECK(text.size() < static_cast<size_t>(FeldSize));
    }
}

void CheckOpenedFile(const uint8_t* data, size_t size)
{
    // The editor reads a file's first 2,200 bytes, a short file padded with 0xFF.
    std::vector<uint8_t> bytes(data, data + std::min(size, static_cast<size_t>(FeldSize)));
    bytes.resize(FeldSize, FeldPadByte);
    const std::vector<int> values = DecodeLevelBytes(bytes);
    const std::string text = MapTextOfValues(values);
    const std::string saved = LevelBytesOfText(text);
    bool plain = true;
    for (int v : values) plain = plain && v >= 0 && v <= FeldMaxValue;
    if (plain) {
        FUZZ_CHECK(text.size() == static_cast<size_t>(FeldSize + FeldSize / FeldWidth));
        FUZZ_CHECK(saved == std::string(bytes.begin(), bytes.end()));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CheckText(std::string(reinterpret_cast<const char*>(data), size));
    CheckOpenedFile(data, size);
    return 0;
}
