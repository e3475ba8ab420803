// The sound module on the real SDL_mixer device: SDL's dummy driver stands in for a sound card,
// its disk driver writes the mixed output to a file for listening tests, and an unknown driver
// name is a machine without sound.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

#include "platform/sound.h"
#include "platform/vcl.h"
#include "support/memory_peak.h"
#include "support/sound_files.h"

namespace {

// Waits, with a generous bound, until done() holds.
template <class F> bool WaitFor(F done, int ms = 5000)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        SDL_Delay(2);
    }
    return true;
}

class SdlSoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteBytes("tone.wav", PlainWave(200));
        WriteBytes("tune.mid", MidiTune(2));
        WriteBytes("noise.mid", Bytes(32, 0x5A));
    }
    void TearDown() override { UseSoundDevice(nullptr); }
    ScratchFolder folder;
};

TEST_F(SdlSoundTest, EffectsLoadPlayAndTakeTheirVolume)
{
    UseSoundDevice(MakeSdlSoundDevice());
    ASSERT_EQ(InitSound(), 1) << SoundDevice().LastError();
    int slot = LoadWave("tone.wav", 0xE0);
    ASSERT_EQ(slot, 0);
    auto* chunk = reinterpret_cast<Mix_Chunk*>(WaveBank[slot].Buffer);
    // The device's chunk volume follows the decibels: full, -15 dB, -30 dB.
    struct {
        int percent;
        int mixVolume;
    } table[] = {{100, 128}, {50, 23}, {0, 4}};
    for (auto& t : table) {
        ASSERT_EQ(SetWaveVolume(slot, t.percent), 1);
        EXPECT_EQ(Mix_VolumeChunk(chunk, -1), t.mixVolume) << t.percent;
    }
    EXPECT_EQ(PlayWave(slot, 0), 1);
    EXPECT_TRUE(Mix_Playing(slot));
    EXPECT_EQ(StopWave(slot), 1);
    EXPECT_FALSE(Mix_Playing(slot));
    // A wave the mixer cannot convert takes no slot.
    WriteBytes("mono24.wav", Riff("WAVE", {Chunk("fmt ", FmtBody(1, 1, 22050, 24)), Chunk("data", Bytes(300, 1))}));
    EXPECT_EQ(LoadWave("mono24.wav", 0xE0), -1);
    EXPECT_EQ(InitSound(), 1);
    EXPECT_EQ(LoadWave("tone.wav", 0xE0), 0);
}

TEST_F(SdlSoundTest, TunesPlayThroughTheSynthesiser)
{
    UseSoundDevice(MakeSdlSoundDevice());
    ASSERT_EQ(InitSound(), 1);
    ASSERT_EQ(InitMusic(), 1) << SoundDevice().LastError();
    EXPECT_EQ(LoadMidi("noise.mid"), -1);
    EXPECT_EQ(LoadMidi("tone.wav"), -1);
    int tune = LoadMidi("tune.mid");
    ASSERT_EQ(tune, 0);
    ASSERT_EQ(PlayMidi(tune), 1);
    EXPECT_EQ(PollMidi(tune), msPlaying);
    // The synthesiser is made beside the caller: the tune sounds a moment later.
    EXPECT_TRUE(WaitFor([] { return Mix_PlayingMusic() != 0; }));
    EXPECT_EQ(PollMidi(tune), msPlaying);
    EXPECT_EQ(StopMidi(tune), 1);
    EXPECT_EQ(PollMidi(tune), msStopped);
    EXPECT_FALSE(Mix_PlayingMusic());
    DoneMusic();
}

// A tune costs its own size: the set-up keeps each tune's bytes, and a tune's synthesiser, with a
// copy of the sound font of its own (some 8 MB), lives only while that tune plays. Before, 64
// small tunes took 500 MB for their synthesisers.
TEST_F(SdlSoundTest, ATuneCostsItsOwnSizeUntilItPlays)
{
    auto name = [](int i) { return "tune" + std::to_string(i) + ".mid"; };
    for (int i = 0; i < MidiSlots; ++i) WriteBytes(name(i), MidiTune(2));
    UseSoundDevice(MakeSdlSoundDevice());
    ASSERT_EQ(InitSound(), 1);
    ASSERT_EQ(InitMusic(), 1) << SoundDevice().LastError();
    const MemoryPeak loading;
    for (int i = 0; i < MidiSlots; ++i) ASSERT_EQ(LoadMidi(name(i)), i);
    EXPECT_LT(loading.GrownMb(), 8) << "64 tunes of some 60 bytes";
    // One tune after another, each stopped by the next or by its stop: one synthesiser at a time.
    const MemoryPeak playing;
    for (int tune : {0, 63, 31, 1, 62, 2, 61, 3, 60, 4, 59, 5}) {
        ASSERT_EQ(PlayMidi(tune), 1);
        EXPECT_TRUE(WaitFor([] { return Mix_PlayingMusic() != 0; })) << tune;
        EXPECT_EQ(PollMidi(tune), msPlaying) << tune;
        if (tune % 2) {
            EXPECT_EQ(StopMidi(tune), 1);
        }
    }
    EXPECT_LT(playing.GrownMb(), 64) << "twelve tunes played in turn";
    // A tune stopped while its synthesiser is still being made does not start after all.
    ASSERT_EQ(PlayMidi(7), 1);
    EXPECT_EQ(StopMidi(7), 1);
    EXPECT_FALSE(WaitFor([] { return Mix_PlayingMusic() != 0; }, 300));
    DoneMusic();
}

TEST_F(SdlSoundTest, WithoutASoundFontThereIsNoMusic)
{
    ScopedEnv force("SDL_FORCE_SOUNDFONTS", "0");
    UseSoundDevice(MakeSdlSoundDevice((folder.Path() / "none.sf2").string()));
    ASSERT_EQ(InitSound(), 1);
    EXPECT_EQ(InitMusic(), 0);
    EXPECT_THROW(LoadMidi("tune.mid"), Exception);
}

TEST_F(SdlSoundTest, AnUnknownAudioDriverIsAMachineWithoutSound)
{
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    UseSoundDevice(MakeSdlSoundDevice());
    EXPECT_EQ(InitSound(), 0);
    EXPECT_THROW(LoadWave("tone.wav", 0xE0), Exception);
    EXPECT_EQ(InitMusic(), 0);
    EXPECT_THROW(LoadMidi("tune.mid"), Exception);
}

TEST_F(SdlSoundTest, TheMixedOutputOfAnEffectAndATuneIsAudible)
{
    // The disk driver writes what the mixer plays; a 1 ms delay per buffer keeps it quick.
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv delay("SDL_DISKAUDIODELAY", "1");
    struct {
        const char* what;
        bool tune;
    } cases[] = {{"an effect", false}, {"a tune", true}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::path out = folder.Path() / (std::string(c.what) + ".raw");
        ScopedEnv file("SDL_DISKAUDIOFILE", out.string());
        UseSoundDevice(MakeSdlSoundDevice());
        if (InitSound() == 0) GTEST_SKIP() << "SDL has no disk audio driver: " << SoundDevice().LastError();
        if (c.tune) {
            ASSERT_EQ(InitMusic(), 1);
            int tune = LoadMidi("tune.mid");
            ASSERT_EQ(PlayMidi(tune), 1);
            EXPECT_TRUE(WaitFor([&] { return PollMidi(tune) == msStopped; }));
        } else {
            int slot = LoadWave("tone.wav", 0xE0);
            ASSERT_EQ(PlayWave(slot, 0), 1);
            EXPECT_TRUE(WaitFor([&] { return !Mix_Playing(slot); }));
        }
        UseSoundDevice(nullptr);  // closes the output, so the file is complete
        EXPECT_GT(LoudestSample(out), 1000);
    }
}

// The synthesiser goes on sounding its reverb for seconds after a tune's last note; the music
// stream counts the tune as ended within half a second of that note's release, so the next one
// can start then. The tune's silence after its last note does not count either.
TEST_F(SdlSoundTest, ATuneEndsWithinHalfASecondOfItsLastNotesRelease)
{
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    // The output runs at its real pace: the end is told by polling, and a poll that a busy
    // machine holds up for a moment then stands for as much output, not twenty times as much.
    std::filesystem::path out = folder.Path() / "short.raw";
    ScopedEnv file("SDL_DISKAUDIOFILE", out.string());
    WriteBytes("short.mid", MidiTune(2, 192));   // its last note is released at 1 s, its end at 2 s
    UseSoundDevice(MakeSdlSoundDevice());
    if (InitSound() == 0) GTEST_SKIP() << "SDL has no disk audio driver: " << SoundDevice().LastError();
    ASSERT_EQ(InitMusic(), 1) << SoundDevice().LastError();
    int tune = LoadMidi("short.mid");
    ASSERT_EQ(tune, 0);
    auto written = [&] {
        std::error_code ec;
        auto n = std::filesystem::file_size(out, ec);
        return ec ? 0.0 : double(n) / (44100 * 4);
    };
    ASSERT_EQ(PlayMidi(tune), 1);
    // Counted from the tune's start, once its synthesiser is made.
    ASSERT_TRUE(WaitFor([] { return Mix_PlayingMusic() != 0; }));
    double start = written();
    ASSERT_TRUE(WaitFor([&] { return PollMidi(tune) == msStopped; }, 20000));
    double played = written() - start;
    EXPECT_GE(played, 0.9) << "the tune sounded to its last note";
    EXPECT_LE(played, 1.5) << "seconds of output until the tune counted as ended";
    EXPECT_FALSE(Mix_PlayingMusic()) << "the stream is free for the next tune";
}

} // namespace
