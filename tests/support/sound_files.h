#pragma once
// Sound files written by the tests themselves: RIFF chunks put together by hand (so that broken
// and unusual layouts can be made), short tones, Standard MIDI Files, and a scratch folder that
// is the current folder while a test runs.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// Appends v as n little-endian bytes.
void PutLe(Bytes& b, uint32_t v, int n);
// A RIFF chunk: its 4-character id, its size, its body and a pad byte when the size is odd.
// size overrides the size written in the header (for files that lie about it).
Bytes Chunk(const char* id, const Bytes& body, int64_t size = -1);
// A "RIFF" chunk of form type form holding the given chunks.
Bytes Riff(const char* form, std::initializer_list<Bytes> chunks);
// The body of a "fmt " chunk of length bytes (14, 16, 18 ...) for that layout.
Bytes FmtBody(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, int length = 16);
// ms of a 440 Hz tone, 16-bit mono at rate; the first sample is mark, so that files can be told apart.
Bytes Tone(int ms, uint32_t rate = 22050, int16_t mark = 0);
// A canonical wave: RIFF, WAVE, a 16-byte PCM "fmt " chunk (mono, 16-bit, 22,050 Hz), then data.
Bytes PlainWave(int ms = 50, int16_t mark = 0);
// A format-0 Standard MIDI File playing notes quarter notes at 120 beats a minute (the last one
// released at notes / 2 seconds), then restTicks more of silence (96 to a quarter) before its end.
Bytes MidiTune(int notes = 1, uint32_t restTicks = 0);

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes);

// The largest sample (absolute value) in bytes [from, to) of a file of 16-bit samples, such as
// the mixed output SDL's disk audio driver writes; 0 for a range with none.
int LoudestSample(const std::filesystem::path& file, uint64_t from = 0, uint64_t to = UINT64_MAX);

// A fresh folder under the system's temporary folder, made the current folder; the old current
// folder comes back and the folder is removed at the end.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// Sets an environment variable (SDL's driver choices) for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};
