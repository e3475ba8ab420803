// What the game sounds like, heard in the mixed output that SDL's disk audio driver writes to a
// file: the opening song at the menu, the effects and the music of a game, and silence where the
// settings switch them off. The shipped sounds and music play; the game runs on a test level.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "device_session.h"
#include "platform/sound.h"
#include "support/sound_files.h"

namespace {

// A peak at or below this is silence, one above Audible is sound (of full scale 32767).
constexpr int Silent = 16;
constexpr int Audible = 1000;

bool HasDiskDriver()
{
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
        if (std::string(SDL_GetAudioDriver(i)) == "disk") return true;
    return false;
}

class AudioOutput : public DeviceSession {
protected:
    void SetUp() override
    {
        DeviceSession::SetUp();
        if (!HasDiskDriver()) GTEST_SKIP() << "SDL has no disk audio driver";
        out = std::filesystem::path(dir.path().toStdString()) / "mixed.raw";
        // The disk driver writes what the mixer plays; a 1 ms pause per buffer runs it many
        // times faster than it would sound.
        driver = std::make_unique<ScopedEnv>("SDL_AUDIODRIVER", "disk");
        delay = std::make_unique<ScopedEnv>("SDL_DISKAUDIODELAY", "1");
        file = std::make_unique<ScopedEnv>("SDL_DISKAUDIOFILE", out.string());
    }

    // The program's set-up on the shipped sounds, with the output's layout checked.
    TMainForm& Start()
    {
        TMainForm& f = StartProgram();
        EXPECT_EQ(f.InitDone, 1);
        EXPECT_EQ(boxes, std::vector<std::string>{});
        int rate = 0, channels = 0;
        Uint16 format = 0;
        EXPECT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
        EXPECT_EQ(format, AUDIO_S16SYS);
        bytesPerSecond = static_cast<uint64_t>(rate) * channels * 2;
        return f;
    }

    // The bytes of output written so far.
    uint64_t Written() const
    {
        std::error_code ec;
        uint64_t n = std::filesystem::file_size(out, ec);
        return ec ? 0 : n;
    }
    uint64_t Seconds(double seconds) const { return static_cast<uint64_t>(seconds * bytesPerSecond) & ~uint64_t{3}; }

    // Waits, with a generous bound of real time, until the output reaches at bytes; returns at.
    uint64_t OutputUpTo(uint64_t at)
    {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (Written() < at && std::chrono::steady_clock::now() < end) SDL_Delay(2);
        EXPECT_GE(Written(), at) << "the audio output stalled";
        return at;
    }

    // The peak of the output in [from, to); a margin after from skips what the mixer and the
    // file's buffer still had in hand when the test noted from.
    int Peak(uint64_t from, uint64_t to) const { return LoudestSample(out, from + Seconds(0.5), to); }

    // Walks player 1 down onto the coin with his keys; true when he picked it up. picked is the
    // output written before the pass in which he did: the coin's effect lies after it.
    bool FetchCoin(TMainForm& f, uint64_t& picked)
    {
        TPlayer& p = f.W.Player1;
        f.FormKeyDown(p.DownKey);
        for (int pass = 0; pass < 64 && p.Points == 0; ++pass) {
            picked = Written();
            if (!Passes(1)) break;
        }
        f.FormKeyUp(p.DownKey);
        return p.Points == 100;
    }

    std::filesystem::path out;
    uint64_t bytesPerSecond = 0;
    std::unique_ptr<ScopedEnv> driver, delay, file;
};

TEST_F(AudioOutput, TheOpeningSongSoundsAtTheMenu)
{
    TMainForm& f = Start();
    EXPECT_EQ(f.SongLoaded, 1);
    EXPECT_TRUE(f.S99.Playing());
    uint64_t from = Written();
    uint64_t to = OutputUpTo(from + Seconds(1.0));
    EXPECT_GT(Peak(from, to), Audible);
}

// A coin picked up in a game with music off: its effect sounds when the sound switch is on and
// nothing does when it is off; the opening song has stopped at the game's start in both.
TEST_F(AudioOutput, AnEffectSoundsOnlyWithTheSoundSwitchOn)
{
    TMainForm& f = Start();
    OptionsForm->MusicEdit->setText("Off");
    for (const char* sound : {"Off", "On"}) {
        SCOPED_TRACE(std::string("sound ") + sound);
        OptionsForm->SoundEdit->setText(sound);
        PlayGame([&] {
            uint64_t start = Written();
            ASSERT_TRUE(Passes(1));
            uint64_t before = OutputUpTo(start + Seconds(0.8));
            uint64_t picked = before;
            ASSERT_TRUE(FetchCoin(f, picked));
            picked = std::max(before, picked);
            uint64_t after = OutputUpTo(picked + Seconds(1.0));
            EXPECT_LE(Peak(start, picked), Silent);
            if (std::string(sound) == "On") EXPECT_GT(LoudestSample(out, picked, after), Audible);
            else EXPECT_LE(LoudestSample(out, picked, after), Silent);
        });
    }
    EXPECT_EQ(boxes, std::vector<std::string>{});
}

// With the sound switch off and music on, a tune sounds during the game and stops at its end.
TEST_F(AudioOutput, MusicSoundsDuringAGameAndStopsAtItsEnd)
{
    TMainForm& f = Start();
    ASSERT_GT(f.MidiCount, 0);
    OptionsForm->SoundEdit->setText("Off");
    OptionsForm->MusicEdit->setText("On");
    PlayGame([&] {
        ASSERT_TRUE(Passes(1));
        EXPECT_TRUE(f.MusicPlaying());
        // Heard from where the output stands once the tune has started (its synthesiser is made
        // beside the game): the disk driver runs far ahead of real time, so a slow first pass, or
        // the making, must not push the tune out of the window.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!Mix_PlayingMusic() && std::chrono::steady_clock::now() < end) SDL_Delay(1);
        uint64_t start = Written();
        uint64_t to = OutputUpTo(start + Seconds(1.5));
        EXPECT_GT(Peak(start, to), Audible);
    });
    EXPECT_FALSE(f.MusicPlaying());
    uint64_t end = Written();
    uint64_t to = OutputUpTo(end + Seconds(1.0));
    EXPECT_LE(Peak(end, to), Silent);
    EXPECT_EQ(boxes, std::vector<std::string>{});
}

} // namespace
