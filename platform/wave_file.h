#pragma once
// Reading a WAV effect file: the RIFF "WAVE" form is walked chunk by chunk, its "fmt " chunk must
// describe plain PCM (format tag 1), and the "data" chunk that follows it holds the samples.
#include <cstdint>
#include <string>
#include <vector>

// The sample layout of a wave, as its format chunk gives it.
struct WaveFormat {
    uint16_t FormatTag = 0;
    uint16_t Channels = 0;
    uint32_t SamplesPerSec = 0;
    uint32_t AvgBytesPerSec = 0;
    uint16_t BlockAlign = 0;
    uint16_t BitsPerSample = 0;
};

struct WaveFile {
    WaveFormat Format;
    std::vector<uint8_t> Data;
};

// Reads the effect file name into out. False when it is no regular file, cannot be read or is
// too big to be an effect, or ParseWave refuses its bytes.
bool ReadWaveFile(const std::string& name, WaveFile& out);

// Walks the bytes of a WAV file into out. False when they hold no RIFF "WAVE" form, no "fmt "
// chunk or none of at least 16 bytes, the format is not PCM, there is no "data" chunk after the
// "fmt " chunk, or the data runs past the end of the bytes.
bool ParseWave(const uint8_t* bytes, size_t size, WaveFile& out);

// The mixer's own layout, which every effect is converted to when it is loaded: 44,100 frames a
// second of two 16-bit samples.
inline constexpr int MixerRate = 44100;
inline constexpr int MixerChannels = 2;
inline constexpr int MixerFrameBytes = 4;

// The bytes the whole blocks of size bytes of data in this layout take once converted to the
// mixer's layout.
uint64_t MixedWaveBytes(const WaveFormat& f, size_t size);

// Whether the sound device takes a wave of this layout and data size: one or two channels of
// 8-bit unsigned or 16-bit signed samples, a block of one sample per channel, 100 to 200,000
// samples per second, at least one whole block of data, and no more than EffectMixedBound once
// converted to the mixer's layout.
bool PlayableWave(const WaveFormat& f, size_t size);

// The 44-byte header of a canonical PCM WAV file for data of this format and size, with the
// average bytes per second worked out from the block and the rate.
std::vector<uint8_t> CanonicalWaveHeader(const WaveFormat& f, uint32_t dataSize);
