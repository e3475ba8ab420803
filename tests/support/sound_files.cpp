/*
 * Builds sound files byte by byte for the tests, plus scoped helpers for the folder and
 * environment they run in. PutLe, PutBe and PutTag append raw fields; Chunk and Riff nest RIFF
 * chunks, and FmtBody and Tone supply PlainWave's bodies. MidiTune assembles a one-track MIDI
 * file; ScratchFolder and ScopedEnv undo their changes on destruction.
 */
#include "support/sound_files.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>

void PutLe(Bytes& b, uint32_t v, int n)
{
    // Lowest byte first: v = 0x1234 with n = 2 appends 0x34 then 0x12.
    for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

namespace {
void PutBe(Bytes& b, uint32_t v, int n)
{
    for (int i = n - 1; i >= 0; --i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutTag(Bytes& b, const char* tag)
{
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}
} // namespace

Bytes Chunk(const char* id, const Bytes& body, int64_t size)
{
    Bytes b;
    PutTag(b, id);
    PutLe(b, static_cast<uint32_t>(size < 0 ? body.size() : size), 4);
    b.insert(b.end(), body.begin(), body.end());
    // The pad byte is left out of the size field, which stays the body's length.
    if (body.size() % 2) b.push_back(0);
    return b;
}

Bytes Riff(const char* form, std::initializer_list<Bytes> chunks)
{
    Bytes body;
    PutTag(body, form);
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    return Chunk("RIFF", body);
}

Bytes FmtBody(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, int length)
{
    Bytes b;
    // Mono 16-bit gives a block of 1 * 16 / 8 = 2 bytes and a byte rate of 22050 * 2 = 44100.
    uint16_t block = static_cast<uint16_t>(channels * bits / 8);
    PutLe(b, tag, 2);
    PutLe(b, channels, 2);
    PutLe(b, rate, 4);
    PutLe(b, rate * block, 4);
    PutLe(b, block, 2);
    PutLe(b, bits, 2);
    // resize pads the 16 written bytes with zeros up to length, or cuts them: 14 drops the bits
    // field.
    b.resize(static_cast<size_t>(length), 0);
    return b;
}

Bytes Tone(int ms, uint32_t rate, int16_t mark)
{
    Bytes b;
    // 50 ms at 22050 Hz gives 22050 * 50 / 1000 = 1102 samples.
    int n = static_cast<int>(rate * static_cast<uint32_t>(ms) / 1000);
    for (int i = 0; i < n; ++i) {
        double v = i == 0 ? mark : 12000.0 * std::sin(2 * M_PI * 440.0 * i / rate);
        PutLe(b, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v))), 2);
    }
    return b;
}

Bytes PlainWave(int ms, int16_t mark)
{
    return Riff("WAVE", {Chunk("fmt ", FmtBody(1, 1, 22050, 16)), Chunk("data", Tone(ms, 22050, mark))});
}

Bytes MidiTune(int notes, uint32_t restTicks)
{
    Bytes track = {0x00, 0xC0, 0x00};  // piano
    for (int i = 0; i < notes; ++i) {
        uint8_t key = static_cast<uint8_t>(60 + 2 * (i % 8));
        Bytes note = {0x00, 0x90, key, 100, 0x60, 0x80, key, 0};  // a quarter note of 96 ticks
        track.insert(track.end(), note.begin(), note.end());
    }
    Bytes end;
    // restTicks is written seven bits a byte from the top, the high bit set on each byte but the
    // last, leading empty groups skipped: 200 gives 0x81 then 0x48.
    for (int shift = 21; shift > 0; shift -= 7)
        if (restTicks >> shift) end.push_back(static_cast<uint8_t>(0x80 | ((restTicks >> shift) & 0x7F)));
    end.insert(end.end(), {static_cast<uint8_t>(restTicks & 0x7F), 0xFF, 0x2F, 0x00});
    track.insert(track.end(), end.begin(), end.end());
    Bytes f;
    PutTag(f, "MThd");
    PutBe(f, 6, 4);
    PutBe(f, 0, 2);
    PutBe(f, 1, 2);
    PutBe(f, 96, 2);
    PutTag(f, "MTrk");
    PutBe(f, static_cast<uint32_t>(track.size()), 4);
    f.insert(f.end(), track.begin(), track.end());
    return f;
}

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes)
{
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

ScratchFolder::ScratchFolder() : previous_(std::filesystem::current_path())
{
    std::string tmpl = (std::filesystem::temp_directory_path() / "zarv-sound-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place and makes the folder, so tmpl then holds its real name.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("no scratch folder");
    path_ = tmpl;
    std::filesystem::current_path(path_);
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ec;
    // The old folder comes back before removal, since the scratch folder is the current one;
    // error_code forms keep the destructor from throwing.
    std::filesystem::current_path(previous_, ec);
    std::filesystem::remove_all(path_, ec);
}

ScopedEnv::ScopedEnv(const char* name, const std::string& value) : name_(name)
{
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
}

ScopedEnv::~ScopedEnv()
{
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
}

int LoudestSample(const std::filesystem::path& file, uint64_t from, uint64_t to)
{
    std::ifstream in(file, std::ios::binary);
    // An odd start rounds up to a sample boundary: from = 3 reads from 4.
    from += from % 2;
    in.seekg(static_cast<std::streamoff>(from));
    int loudest = 0;
    int16_t s;
    for (uint64_t at = from; at + sizeof s <= to && in.read(reinterpret_cast<char*>(&s), sizeof s); at += sizeof s)
        loudest = std::max(loudest, std::abs(int{s}));
    return loudest;
}
