// The effects' RIFF walk on any bytes: ParseWave, which LoadWave runs on every effect file.
// Properties: a wave read holds no more data than the file; and the canonical file the sound
// device makes of it for the mixer walks back to the same layout and samples.
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "platform/wave_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WaveFile wave;
    if (!ParseWave(data, size, wave)) return 0;
    FUZZ_CHECK(wave.Format.FormatTag == 1);
    FUZZ_CHECK(wave.Data.size() <= size);
    (void)PlayableWave(wave.Format, wave.Data.size());

    std::vector<uint8_t> canonical = CanonicalWaveHeader(wave.Format, static_cast<uint32_t>(wave.Data.size()));
    canonical.insert(canonical.end(), wave.Data.begin(), wave.Data.end());
    WaveFile again;
    FUZZ_CHECK(ParseWave(canonical.data(), canonical.size(), again));
    FUZZ_CHECK(again.Format.Channels == wave.Format.Channels);
    FUZZ_CHECK(again.Format.SamplesPerSec == wave.Format.SamplesPerSec);
    FUZZ_CHECK(again.Format.BlockAlign == wave.Format.BlockAlign);
    FUZZ_CHECK(again.Format.BitsPerSample == wave.Format.BitsPerSample);
    FUZZ_CHECK(again.Data == wave.Data);
    return 0;
}
