#include "platform/wave_file.h"

#include <algorithm>
#include <cstring>

#include "common/file_access.h"
#include "common/file_bounds.h"

namespace {

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t Le32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

void PutLe(std::vector<uint8_t>& v, uint32_t x, int bytes)
{
    for (int i = 0; i < bytes; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}

// The file's bytes, read by position: nothing is read past their end.
class ChunkReader {
public:
    ChunkReader(const uint8_t* bytes, size_t size) : bytes_(bytes), size_(size) {}
    uint64_t Size() const { return size_; }

    bool ReadAt(uint64_t pos, void* dst, uint64_t n) const
    {
        if (pos > size_ || n > size_ - pos) return false;
        if (n) std::memcpy(dst, bytes_ + pos, n);
        return true;
    }

private:
    const uint8_t* bytes_;
    uint64_t size_;
};

struct Chunk {
    uint32_t size = 0;
    uint64_t dataPos = 0;  // where the chunk's bytes start, after its 8-byte header
};

// The place after a chunk: its data rounded up to an even length.
uint64_t After(const Chunk& c) { return c.dataPos + c.size + (c.size & 1); }

// Finds the first chunk named id whose header starts in [pos, end), stepping over the others.
bool FindChunk(const ChunkReader& r, uint64_t pos, uint64_t end, const char* id, Chunk& out)
{
    uint8_t h[8];
    while (pos + 8 <= end && r.ReadAt(pos, h, 8)) {
        Chunk c{Le32(h + 4), pos + 8};
        if (std::memcmp(h, id, 4) == 0) {
            out = c;
            return true;
        }
        pos = After(c);
    }
    return false;
}

// Finds the top-level "RIFF" chunk of form type "WAVE"; out covers the form's sub-chunks.
bool FindWaveForm(const ChunkReader& r, Chunk& out)
{
    uint64_t pos = 0;
    Chunk c;
    while (FindChunk(r, pos, r.Size(), "RIFF", c)) {
        uint8_t type[4];
        if (c.size >= 4 && r.ReadAt(c.dataPos, type, 4) && std::memcmp(type, "WAVE", 4) == 0) {
            out = {c.size - 4, c.dataPos + 4};
            return true;
        }
        pos = After(c);
    }
    return false;
}

} // namespace

bool ReadWaveFile(const std::string& name, WaveFile& out)
{
    std::string bytes;
    if (ReadFileUpTo(name, bytes, EffectFileBound) != FileRead::Read) return false;
    return ParseWave(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out);
}

bool ParseWave(const uint8_t* bytes, size_t size, WaveFile& out)
{
    ChunkReader r(bytes, size);
    Chunk form, fmt, data;
    if (!FindWaveForm(r, form)) return false;
    uint64_t formEnd = std::min<uint64_t>(form.dataPos + form.size, r.Size());
    if (!FindChunk(r, form.dataPos, formEnd, "fmt ", fmt)) return false;
    // 18 bytes are read whatever the chunk's size: a 16-byte chunk lends the last two from the
    // next chunk's header, and they are not used. A shorter chunk has no layout to read.
    uint8_t f[18];
    if (fmt.size < 16 || !r.ReadAt(fmt.dataPos, f, sizeof f)) return false;
    WaveFormat wf{Le16(f), Le16(f + 2), Le32(f + 4), Le32(f + 8), Le16(f + 12), Le16(f + 14)};
    if (wf.FormatTag != 1) return false;
    // The data is searched onward from the end of the format chunk only.
    if (!FindChunk(r, After(fmt), formEnd, "data", data)) return false;
    if (data.size > r.Size() - data.dataPos) return false;
    out.Format = wf;
    out.Data.resize(data.size);
    return r.ReadAt(data.dataPos, out.Data.data(), data.size);
}

uint64_t MixedWaveBytes(const WaveFormat& f, size_t size)
{
    if (f.BlockAlign == 0 || f.SamplesPerSec == 0) return 0;
    const uint64_t frames = size / f.BlockAlign;
    return (frames * MixerRate + f.SamplesPerSec - 1) / f.SamplesPerSec * MixerFrameBytes;
}

bool PlayableWave(const WaveFormat& f, size_t size)
{
    bool bitsOk = f.BitsPerSample == 8 || f.BitsPerSample == 16;
    bool channelsOk = f.Channels == 1 || f.Channels == 2;
    return bitsOk && channelsOk && f.BlockAlign == f.Channels * f.BitsPerSample / 8 && f.SamplesPerSec >= 100 &&
           f.SamplesPerSec <= 200000 && size >= f.BlockAlign && MixedWaveBytes(f, size) <= EffectMixedBound;
}

std::vector<uint8_t> CanonicalWaveHeader(const WaveFormat& f, uint32_t dataSize)
{
    std::vector<uint8_t> h;
    h.reserve(44);
    auto tag = [&h](const char* s) { h.insert(h.end(), s, s + 4); };
    tag("RIFF");
    PutLe(h, 36 + dataSize, 4);
    tag("WAVE");
    tag("fmt ");
    PutLe(h, 16, 4);
    PutLe(h, 1, 2);
    PutLe(h, f.Channels, 2);
    PutLe(h, f.SamplesPerSec, 4);
    PutLe(h, static_cast<uint32_t>(f.BlockAlign) * f.SamplesPerSec, 4);
    PutLe(h, f.BlockAlign, 2);
    PutLe(h, f.BitsPerSample, 2);
    tag("data");
    PutLe(h, dataSize, 4);
    return h;
}
