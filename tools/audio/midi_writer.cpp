/*
 * Builds a format-1 Standard MIDI File in memory: a header chunk, a tempo track holding the title,
 * tempo and time signature, then one track for each channel in t.programs. Each track is first
 * collected as tick-stamped events, which Track sorts by tick and then by order before writing
 * them with variable-length delta times and an end-of-track event. All multi-byte numbers are
 * big-endian, and a sixteenth note is 24 ticks at 96 ticks per quarter.
 */
#include "midi_writer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int TicksPerQuarter = 96;
constexpr int TicksPerSixteenth = TicksPerQuarter / 4;

void Put32(std::string& s, uint32_t v)
{
    for (int i = 3; i >= 0; --i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void Put16(std::string& s, uint16_t v)
{
    s.push_back(static_cast<char>(v >> 8));
    s.push_back(static_cast<char>(v & 0xFF));
}

// Writes v in seven-bit groups, most significant first, with the top bit set on every byte but the
// last; for example, 200 becomes 0x81 0x48. Five bytes are enough for any 32-bit value.
void PutVarLen(std::string& s, uint32_t v)
{
    char bytes[5];
    int n = 0;
    bytes[n++] = static_cast<char>(v & 0x7F);
    while (v >>= 7) bytes[n++] = static_cast<char>((v & 0x7F) | 0x80);
    while (n) s.push_back(bytes[--n]);
}

// One timed event: bytes holds its status and data bytes, without the delta time.
struct Event {
    uint32_t tick;
    int order; // note-offs before note-ons at the same tick
    std::string bytes;
};

std::string Track(std::vector<Event> events)
{
    // A stable sort keeps insertion order among events with equal tick and order, so the program
    // change stays ahead of the volume change at tick 0.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::string body;
    uint32_t last = 0;
    for (const Event& e : events) {
        // The delta from the previous event; after the sort e.tick is never below last, so the
        // unsigned subtraction does not wrap.
        PutVarLen(body, e.tick - last);
        body += e.bytes;
        last = e.tick;
    }
    PutVarLen(body, 0);
    body += std::string("\xFF\x2F\x00", 3);
    std::string chunk = "MTrk";
    // The chunk length counts only the body, not the "MTrk" tag or the length field itself.
    Put32(chunk, static_cast<uint32_t>(body.size()));
    return chunk + body;
}

std::string Bytes(std::initializer_list<int> list)
{
    std::string s;
    for (int b : list) s.push_back(static_cast<char>(b));
    return s;
}

} // namespace

std::string MidiFileBytes(const Tune& t)
{
    std::string out = "MThd";
    Put32(out, 6);
    Put16(out, 1);
    // The track count is the tempo track plus one track per channel.
    Put16(out, static_cast<uint16_t>(1 + t.programs.size()));
    Put16(out, TicksPerQuarter);

    // Tempo track: the title, the tempo, and the end of the tune.
    std::vector<Event> meta;
    std::string name = Bytes({0xFF, 0x03});
    std::string title = t.title.substr(0, 100);
    PutVarLen(name, static_cast<uint32_t>(title.size()));
    name += title;
    meta.push_back({0, 0, name});
    // Microseconds per quarter note; at tempo 120 this is 500000 (0x07A120), written below as
    // three big-endian bytes.
    uint32_t usPerQuarter = static_cast<uint32_t>(60000000 / t.tempo);
    meta.push_back({0, 1, Bytes({0xFF, 0x51, 0x03, int(usPerQuarter >> 16) & 0xFF, int(usPerQuarter >> 8) & 0xFF,
                                 int(usPerQuarter) & 0xFF})});
    // Time signature 4/4 (the denominator given as a power of two), 24 MIDI clocks per click, and
    // 8 thirty-second notes per quarter.
    meta.push_back({0, 2, Bytes({0xFF, 0x58, 0x04, 4, 2, 24, 8})});
    out += Track(meta);

    // The tune's end in ticks; a length of 64 sixteenths gives tick 1536.
    uint32_t end = static_cast<uint32_t>(t.length * TicksPerSixteenth);
    for (auto [ch, program] : t.programs) {
        std::vector<Event> ev;
        // Channel 9 is the drum channel, so it gets no program change.
        if (ch != 9) ev.push_back({0, 0, Bytes({0xC0 | ch, program & 0x7F})});
        // Controller 7 sets the channel volume; t.volumes.at throws std::out_of_range for a
        // channel that has no volume.
        ev.push_back({0, 0, Bytes({0xB0 | ch, 7, t.volumes.at(ch) & 0x7F})});
        for (const TuneNote& n : t.notes) {
            if (n.channel != ch) continue;
            uint32_t on = static_cast<uint32_t>(n.start * TicksPerSixteenth);
            // The note-off comes two ticks before the note's full length, so repeated notes on one
            // key stay apart; a one-sixteenth note at start 4 runs from tick 96 to tick 118.
            uint32_t off = on + static_cast<uint32_t>(n.length * TicksPerSixteenth) - 2;
            ev.push_back({on, 1, Bytes({0x90 | ch, n.key & 0x7F, n.velocity & 0x7F})});
            ev.push_back({off, 0, Bytes({0x80 | ch, n.key & 0x7F, 0})});
        }
        // Controller 123 (all notes off) at the tune's end; order 2 places it after any note event
        // at the same tick.
        ev.push_back({end, 2, Bytes({0xB0 | ch, 123, 0})});
        out += Track(ev);
    }
    return out;
}
