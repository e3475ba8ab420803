#include "platform/midi_times.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>

#include "common/file_access.h"
#include "common/file_bounds.h"

namespace {

constexpr uint32_t DefaultTempo = 500000;  // microseconds a quarter note: 120 beats a minute

// Reads bytes [at, to) of a file in order; a read past the end gives 0 and marks the read failed.
class ByteReader {
public:
    ByteReader(const std::string& s, size_t at, size_t to) : s_(s), at_(at), to_(to) {}

    bool AtEnd() const { return at_ >= to_; }
    uint32_t Byte()
    {
        if (at_ >= to_) {
            failed = true;
            return 0;
        }
        return static_cast<uint8_t>(s_[at_++]);
    }
    // A big-endian number of n bytes.
    uint32_t Big(int n)
    {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = v << 8 | Byte();
        return v;
    }
    // A variable-length number: seven bits a byte, at most four bytes.
    uint32_t VarLen()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            uint32_t b = Byte();
            v = v << 7 | (b & 0x7F);
            if (!(b & 0x80)) return v;
        }
        failed = true;
        return v;
    }
    void Skip(uint32_t n)
    {
        if (n > to_ - at_) {
            failed = true;
            at_ = to_;
        } else {
            at_ += n;
        }
    }

    bool failed = false;

private:
    const std::string& s_;
    size_t at_;
    size_t to_;
};

// A tick of a track. Deltas of up to 28 bits add up past 32 bits in a file of a hundred bytes;
// counted in 64 bits, no file the game can read comes near wrapping, so times never go back.
using Tick = uint64_t;

struct TrackTimes {
    Tick end = 0;
    Tick notesEnd = 0;
    bool hasNotes = false;
    int notes = 0;
};

// One track's events: its notes, when the last of them is released (by a note-off, an all-notes-
// off controller or the track's end), and its tempo changes into tempos by tick.
bool ReadTrack(ByteReader r, std::map<Tick, uint32_t>& tempos, TrackTimes& t)
{
    std::array<std::array<int, 128>, 16> sounding{};
    std::array<int, 16> soundingOnChannel{};
    auto release = [&](Tick tick) { t.notesEnd = std::max(t.notesEnd, tick); };
    Tick tick = 0;
    uint32_t status = 0;
    while (!r.AtEnd() && !r.failed) {
        tick += r.VarLen();
        uint32_t b = r.Byte();
        if (b == 0xFF) {
            uint32_t type = r.Byte();
            uint32_t length = r.VarLen();
            if (type == 0x51 && length == 3) tempos[tick] = r.Big(3);
            else r.Skip(length);
            status = 0;
            if (type == 0x2F) break;
            continue;
        }
        if (b == 0xF0 || b == 0xF7) {
            r.Skip(r.VarLen());
            status = 0;
            continue;
        }
        uint32_t first = b;
        if (b & 0x80) {
            if (b > 0xEF) return false;
            status = b;
            first = r.Byte();
        } else if (status == 0) {
            return false;
        }
        uint32_t kind = status & 0xF0, channel = status & 0x0F, key = first & 0x7F;
        uint32_t second = kind == 0xC0 || kind == 0xD0 ? 0 : r.Byte();
        if (kind == 0x90 && second > 0) {
            ++sounding[channel][key];
            ++soundingOnChannel[channel];
            ++t.notes;
            t.hasNotes = true;
        } else if ((kind == 0x80 || kind == 0x90) && sounding[channel][key] > 0) {
            --sounding[channel][key];
            --soundingOnChannel[channel];
            release(tick);
        } else if (kind == 0xB0 && (key == 120 || key == 123) && soundingOnChannel[channel] > 0) {
            sounding[channel] = {};
            soundingOnChannel[channel] = 0;
            release(tick);
        }
    }
    if (r.failed) return false;
    t.end = tick;
    for (int n : soundingOnChannel)
        if (n > 0) release(tick);
    return true;
}

} // namespace

bool ReadMidiTimes(const std::string& s, MidiTimes& times)
{
    if (s.size() < 14 || s.compare(0, 4, "MThd") != 0) return false;
    ByteReader header(s, 4, s.size());
    uint32_t length = header.Big(4);
    header.Big(2);  // the format: every track is read, whichever
    header.Big(2);  // the track count: the chunks that follow are counted instead
    uint32_t division = header.Big(2);
    if (length < 6 || length > s.size() - 8 || division == 0) return false;

    std::map<Tick, uint32_t> tempos;
    TrackTimes all;
    MidiTimes t;
    for (size_t at = 8 + length; at + 8 <= s.size();) {
        ByteReader chunk(s, at + 4, s.size());
        uint32_t size = chunk.Big(4);
        if (size > s.size() - at - 8) return false;
        if (s.compare(at, 4, "MTrk") == 0) {
            TrackTimes track;
            if (!ReadTrack(ByteReader(s, at + 8, at + 8 + size), tempos, track)) return false;
            all.end = std::max(all.end, track.end);
            all.notesEnd = std::max(all.notesEnd, track.notesEnd);
            all.hasNotes = all.hasNotes || track.hasNotes;
            t.Notes += track.notes;
            ++t.Tracks;
        }
        at += 8 + size;
    }
    if (t.Tracks == 0) return false;

    // Seconds from the start to a tick: by the tempo changes, or for time-code timing by frames.
    auto seconds = [&](Tick tick) {
        if (division & 0x8000) {
            int framesPerSecond = -static_cast<int8_t>(division >> 8);
            int ticksPerFrame = static_cast<int>(division & 0xFF);
            return framesPerSecond > 0 && ticksPerFrame > 0 ? double(tick) / (framesPerSecond * ticksPerFrame) : 0.0;
        }
        double micro = 0;
        Tick from = 0;
        uint32_t tempo = DefaultTempo;
        for (auto [at, next] : tempos) {
            if (at >= tick) break;
            micro += double(at - from) * tempo;
            from = at;
            tempo = next;
        }
        micro += double(tick - from) * tempo;
        return micro / division / 1e6;
    };
    t.End = seconds(all.end);
    t.NotesEnd = all.hasNotes ? seconds(all.notesEnd) : -1;
    times = t;
    return true;
}

bool ReadMidiFileTimes(const std::string& path, MidiTimes& times)
{
    std::string bytes;
    return ReadFileUpTo(path, bytes, TuneFileBound) == FileRead::Read && ReadMidiTimes(bytes, times);
}
