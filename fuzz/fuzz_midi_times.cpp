// The music files' timing on any bytes: ReadMidiTimes, which tells the game when a tune has
// ended. Properties: a file read has at least one track and no more notes than it has bytes;
// its times are finite and not negative (-1 for the release of the last note only when there is
// no note); the last note is not released after the last event; and a file refused leaves the
// times it was given as they were.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "platform/midi_times.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    MidiTimes times;
    times.NotesEnd = 7, times.End = 7, times.Tracks = 7, times.Notes = 7;
    if (!ReadMidiTimes(bytes, times)) {
        FUZZ_CHECK(times.NotesEnd == 7 && times.End == 7 && times.Tracks == 7 && times.Notes == 7);
        return 0;
    }
    FUZZ_CHECK(times.Tracks >= 1);
    FUZZ_CHECK(times.Notes >= 0 && static_cast<size_t>(times.Notes) <= size);
    FUZZ_CHECK(std::isfinite(times.End) && times.End >= 0);
    FUZZ_CHECK(std::isfinite(times.NotesEnd));
    FUZZ_CHECK((times.Notes == 0) == (times.NotesEnd == -1));
    if (times.Notes > 0) FUZZ_CHECK(times.NotesEnd >= 0 && times.NotesEnd <= times.End);
    return 0;
}
