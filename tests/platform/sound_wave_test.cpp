// The effects' half of the sound module: reading WAV files into slots, playing, volume, and
// what happens without a sound device. A recording device stands in for the sound output.
#include <gtest/gtest.h>

#include "common/file_bounds.h"
#include "platform/recording_sound_device.h"
#include "platform/sound.h"
#include "platform/vcl.h"
#include "support/sound_files.h"

namespace {

// Each test opens a fresh recording device, and InitSound must succeed on it before any wave is
// loaded.
class WaveBankTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dev = &UseRecordingSoundDevice();
        ASSERT_EQ(InitSound(), 1);
    }
    void TearDown() override { UseSoundDevice(nullptr); }

    // Writes the bytes into the scratch folder and returns the full path, which is what LoadWave
    // is given.
    std::string Write(const std::string& name, const Bytes& bytes)
    {
        WriteBytes(folder.Path() / name, bytes);
        return (folder.Path() / name).string();
    }

    ScratchFolder folder;
    RecordingSoundDevice* dev = nullptr;
};

// Resizes a copy of the bytes to size. A smaller size truncates the file; a larger one pads it
// with zeros.
Bytes Cut(Bytes b, size_t size)
{
    b.resize(size);
    return b;
}

// channels and rate are the format the loaded buffer must report, 1 and 22050 unless a case says
// otherwise.
struct WaveCase {
    const char* what;
    Bytes file;
    bool loads;
    Bytes samples;     // what the slot must hold when it loads
    uint16_t channels = 1;
    uint32_t rate = 22050;
};

TEST_F(WaveBankTest, ReadsPcmWavesAndRefusesEverythingElse)
{
    const Bytes tone = Tone(20, 22050, 7);
    const Bytes fmt16 = Chunk("fmt ", FmtBody(1, 1, 22050, 16));
    const Bytes data = Chunk("data", tone);
    const Bytes stereo8(400, 0x80);
    // Thirteen bytes, so the data chunk has an odd size.
    const Bytes odd(13, 0x80);
    const Bytes slow = Chunk("fmt ", FmtBody(1, 1, 100, 8));
    // At 100 Hz, each 8-bit mono sample becomes 441 frames at 44.1 kHz, each 4 bytes of 16-bit
    // stereo: 44100 / 100 * 4 = 1,764 bytes. The bound divided by that gives the most samples that
    // fit. For the last case, 256 KiB of samples times 1,764 comes to 441 MiB.
    const size_t mostSamples = EffectMixedBound / (44100 / 100 * 4);
    const Bytes longest(mostSamples, 0x80), tooLong(mostSamples + 1, 0x80);
    std::vector<WaveCase> cases = {
        {"a plain PCM file", Riff("WAVE", {fmt16, data}), true, tone},
        {"an 18-byte format chunk", Riff("WAVE", {Chunk("fmt ", FmtBody(1, 1, 22050, 16, 18)), data}), true, tone},
        {"a list chunk of odd size first", Riff("WAVE", {Chunk("LIST", Bytes(9, 'x')), fmt16, data}), true, tone},
        {"another chunk between format and data", Riff("WAVE", {fmt16, Chunk("fact", Bytes(4, 0)), data}), true,
         tone},
        {"a foreign chunk before the RIFF form", [&] {
             Bytes b = Chunk("JUNK", Bytes(5, 1));
             Bytes w = Riff("WAVE", {fmt16, data});
             b.insert(b.end(), w.begin(), w.end());
             return b;
         }(),
         true, tone},
        {"8-bit stereo at 11,025 Hz", Riff("WAVE", {Chunk("fmt ", FmtBody(1, 2, 11025, 8)), Chunk("data", stereo8)}),
         true, stereo8, 2, 11025},
        {"odd-length data", Riff("WAVE", {Chunk("fmt ", FmtBody(1, 1, 8000, 8)), Chunk("data", odd)}), true, odd, 1,
         8000},
        {"format tag 3 (floating point)", Riff("WAVE", {Chunk("fmt ", FmtBody(3, 1, 22050, 32)), data}), false, {}},
        {"format tag 0xFFFE (extensible)", Riff("WAVE", {Chunk("fmt ", FmtBody(0xFFFE, 1, 22050, 16, 40)), data}),
         false, {}},
        {"data before the format chunk", Riff("WAVE", {data, fmt16}), false, {}},
        {"no data chunk", Riff("WAVE", {fmt16}), false, {}},
        {"no format chunk", Riff("WAVE", {data}), false, {}},
        {"a 14-byte format chunk", Riff("WAVE", {Chunk("fmt ", FmtBody(1, 1, 22050, 16, 14)), data}), false, {}},
        {"a form of another type", Riff("AVI ", {fmt16, data}), false, {}},
        {"not RIFF at all", Bytes{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96}, false, {}},
        {"an empty file", Bytes{}, false, {}},
        {"a truncated file", Cut(Riff("WAVE", {fmt16, data}), 44 + tone.size() / 2), false, {}},
        {"an absurd data length", Riff("WAVE", {fmt16, Chunk("data", Bytes(8, 0), 0xFFFFFFF0u)}), false, {}},
        {"a file that ends inside the format", Cut(Riff("WAVE", {fmt16}), 30), false, {}},
        {"three channels", Riff("WAVE", {Chunk("fmt ", FmtBody(1, 3, 22050, 16)), data}), false, {}},
        {"24-bit samples", Riff("WAVE", {Chunk("fmt ", FmtBody(1, 1, 22050, 24)), data}), false, {}},
        {"a rate of 50 Hz", Riff("WAVE", {Chunk("fmt ", FmtBody(1, 1, 50, 16)), data}), false, {}},
        {"empty data", Riff("WAVE", {fmt16, Chunk("data", {})}), false, {}},
        // 8-bit mono at 100 Hz grows 1,764 times in the mixer's 44.1 kHz 16-bit stereo: the
        // most samples that stay within the bound once converted, and one more.
        {"the longest effect once converted", Riff("WAVE", {slow, Chunk("data", longest)}), true, longest, 1, 100},
        {"one sample longer once converted", Riff("WAVE", {slow, Chunk("data", tooLong)}), false, {}},
        {"a legal file that converts to 441 MiB", Riff("WAVE", {slow, Chunk("data", Bytes(256 * 1024, 0x80))}),
         false, {}},
    };
    // Loads take slots in order from 0, and a refused file takes none, so next is the slot the
    // next good file must get.
    int next = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        const WaveCase& c = cases[i];
        SCOPED_TRACE(c.what);
        int slot = LoadWave(Write("case" + std::to_string(i) + ".wav", c.file), 0xE0);
        if (!c.loads) {
            EXPECT_EQ(slot, -1);
            continue;
        }
        ASSERT_EQ(slot, next++);
        const auto& b = RecordingSoundDevice::BufferOf(WaveBank[slot].Buffer);
        EXPECT_EQ(b.Data, c.samples);
        EXPECT_EQ(b.Format.Channels, c.channels);
        EXPECT_EQ(b.Format.SamplesPerSec, c.rate);
        // The rate of bytes follows from the rate and the block size, whatever the file claimed.
        EXPECT_EQ(b.Format.AvgBytesPerSec, c.rate * b.Format.BlockAlign);
        EXPECT_EQ(WaveBank[slot].Frequency, static_cast<int32_t>(c.rate));
        // Size counts the data's bytes, so the odd-length case reports 13.
        EXPECT_EQ(WaveBank[slot].Size, static_cast<int32_t>(c.samples.size()));
        EXPECT_EQ(WaveBank[slot].Used, 1);
    }
    // A failed load takes no slot.
    for (int s = next; s < WaveSlots; ++s) EXPECT_EQ(WaveBank[s].Used, 0) << s;
    // A file that cannot be opened is refused like a bad one.
    EXPECT_EQ(LoadWave((folder.Path() / "missing.wav").string(), 0), -1);
}

TEST_F(WaveBankTest, AFullBankRefusesUntilInitSoundEmptiesIt)
{
    std::string wave = Write("tone.wav", PlainWave(5));
    // Every slot fills in order, and one more load is refused.
    for (int i = 0; i < WaveSlots; ++i) ASSERT_EQ(LoadWave(wave, 0xE0), i);
    EXPECT_EQ(LoadWave(wave, 0xE0), -1);
    EXPECT_EQ(dev->BuffersLive, WaveSlots);
    // InitSound frees every device buffer and empties the bank: slot 200 keeps its index, and the
    // next load gets slot 0 again.
    EXPECT_EQ(InitSound(), 1);
    EXPECT_EQ(dev->BuffersLive, 0);
    EXPECT_EQ(WaveBank[200].Index, 200);
    EXPECT_EQ(LoadWave(wave, 0xE0), 0);
}

TEST_F(WaveBankTest, ABufferTheDeviceRefusesLeavesTheSlotFree)
{
    std::string wave = Write("tone.wav", PlainWave(5));
    // The parsing succeeds, but a buffer the device will not make marks no slot used.
    dev->BufferFails = true;
    EXPECT_EQ(LoadWave(wave, 0xE0), -1);
    EXPECT_EQ(WaveBank[0].Used, 0);
    dev->BufferFails = false;
    EXPECT_EQ(LoadWave(wave, 0xE0), 0);
}

// The millibels are (percent - 100) * 30: 50 gives -1500 and 0 gives -3000. The rows for 101 and
// -300 return 0 and keep the -3000 left by the row before, both in the slot and in the device
// buffer.
TEST_F(WaveBankTest, VolumeIsThirtyHundredthsOfADecibelPerCent)
{
    int slot = LoadWave(Write("tone.wav", PlainWave(5)), 0xE0);
    ASSERT_EQ(slot, 0);
    struct {
        int percent;
        int result;
        int millibels;
    } table[] = {{100, 1, 0}, {50, 1, -1500}, {0, 1, -3000}, {101, 0, -3000}, {-300, 0, -3000}};
    for (auto& t : table) {
        SCOPED_TRACE(t.percent);
        EXPECT_EQ(SetWaveVolume(slot, t.percent), t.result);
        EXPECT_EQ(WaveBank[slot].Volume, t.millibels);
        EXPECT_EQ(RecordingSoundDevice::BufferOf(WaveBank[slot].Buffer).Millibels, t.millibels);
    }
    // Slots without a wave, and numbers outside the bank, set nothing.
    for (int s : {1, 255, 256, -1}) EXPECT_EQ(SetWaveVolume(s, 100), 0) << s;
}

// Each slot plays on the channel of its own number. A second PlayWave on a slot plays it again,
// and WavePlayLooping logs as a loop.
TEST_F(WaveBankTest, EachSlotPlaysOnItsOwnChannelAndAReplayRestartsIt)
{
    std::string wave = Write("tone.wav", PlainWave(5));
    ASSERT_EQ(LoadWave(wave, 0xE0), 0);
    ASSERT_EQ(LoadWave(wave, 0xE0), 1);
    dev->Log.clear();
    EXPECT_EQ(PlayWave(1, 0), 1);
    EXPECT_EQ(PlayWave(1, 0), 1);
    EXPECT_EQ(PlayWave(0, WavePlayLooping), 1);
    EXPECT_EQ(StopWave(0), 1);
    // A slot without a wave has nothing to play: 1, and the device is not asked.
    EXPECT_EQ(PlayWave(7, 0), 1);
    // A number outside the bank is treated like an empty slot: 1, and nothing is logged.
    EXPECT_EQ(PlayWave(-1, 0), 1);
    EXPECT_EQ(StopWave(7), 0);
    EXPECT_EQ(dev->Log, (std::vector<std::string>{"play 1", "play 1", "loop 0", "stop 0"}));
    // A play the device refuses returns 0.
    dev->PlayFails = true;
    EXPECT_EQ(PlayWave(1, 0), 0);
}

TEST(WaveBankWithoutDevice, LoadingAPlayableFileThrowsAndEverythingElseIsAResult)
{
    ScratchFolder folder;
    WriteBytes("tone.wav", PlainWave(5));
    WriteBytes("float.wav", Riff("WAVE", {Chunk("fmt ", FmtBody(3, 1, 22050, 32)), Chunk("data", Bytes(8, 0))}));
    RecordingSoundDevice& dev = UseRecordingSoundDevice();
    dev.OpenFails = true;
    EXPECT_EQ(InitSound(), 0);
    EXPECT_FALSE(SoundDeviceOpen());
    // Only the first call tries the device; later ones empty the slots and report them ready.
    EXPECT_EQ(InitSound(), 1);
    // The log holds one "open", from the first InitSound.
    EXPECT_EQ(std::count(dev.Log.begin(), dev.Log.end(), "open"), 1);
    // Without a device, a playable file throws. A missing file and an unplayable format still
    // return -1 and take no slot.
    EXPECT_THROW(LoadWave("tone.wav", 0xE0), Exception);
    EXPECT_EQ(LoadWave("missing.wav", 0xE0), -1);
    EXPECT_EQ(LoadWave("float.wav", 0xE0), -1);
    EXPECT_EQ(WaveBank[0].Used, 0);
    // Playing an empty slot is still 1, while setting a volume on it is 0.
    EXPECT_EQ(PlayWave(0, 0), 1);
    EXPECT_EQ(SetWaveVolume(0, 100), 0);
    UseSoundDevice(nullptr);
}

} // namespace
