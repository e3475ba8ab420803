// The sound files the game loads: every effect, the opening song and the music, as the game's
// readers expect them.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data_files.h"
#include "platform/midi_times.h"
#include "platform/sound.h"
#include "support/sound_files.h"

namespace fs = std::filesystem;

namespace {

const std::string Data = ZARV_DATA_DIR "/";

std::string ReadBytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

uint8_t At(const std::string& s, size_t i) { return static_cast<uint8_t>(s[i]); }
uint32_t Le32(const std::string& s, size_t i)
{
    return At(s, i) | At(s, i + 1) << 8 | At(s, i + 2) << 16 | static_cast<uint32_t>(At(s, i + 3)) << 24;
}
uint16_t Le16(const std::string& s, size_t i) { return static_cast<uint16_t>(At(s, i) | At(s, i + 1) << 8); }

const char* EffectNames[13] = {"BulletShoot", "GrabHealth", "GrabMoney", "GrabKey", "GrabBomb",
                               "LoseLife", "Die", "OpenDoor", "BulletHit-Heart", "WarpToNextLevel",
                               "UseHealth", "BombExplode", "EatPigProducer"};

std::string EffectFile(int player, int i)
{
    char name[64];
    std::snprintf(name, sizeof name, "Sounds/S%02d-P%d-%s.wav", i + (player == 2 ? 20 : 0), player, EffectNames[i]);
    return name;
}

struct Wave {
    bool ok = false;
    std::string why;
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;
};

// Walks the RIFF chunks as the game's reader does: "fmt " must come before "data".
Wave ParseWave(const std::string& s)
{
    Wave w;
    if (s.size() < 12 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0) {
        w.why = "not RIFF WAVE";
        return w;
    }
    bool haveFmt = false;
    for (size_t at = 12; at + 8 <= s.size();) {
        std::string id = s.substr(at, 4);
        uint32_t len = Le32(s, at + 4);
        if (at + 8 + len > s.size()) {
            w.why = "chunk " + id + " runs past the end";
            return w;
        }
        if (id == "fmt ") {
            w.format = Le16(s, at + 8);
            w.channels = Le16(s, at + 10);
            w.rate = static_cast<int>(Le32(s, at + 12));
            w.bits = Le16(s, at + 22);
            haveFmt = true;
        } else if (id == "data") {
            if (!haveFmt) {
                w.why = "data before fmt";
                return w;
            }
            for (size_t i = 0; i + 1 < len; i += 2) w.samples.push_back(static_cast<int16_t>(Le16(s, at + 8 + i)));
            w.ok = true;
            return w;
        }
        at += 8 + len + (len & 1);
    }
    w.why = "no data chunk";
    return w;
}

double Rms(const std::vector<int16_t>& v)
{
    double sum = 0;
    for (int16_t x : v) sum += double(x) * x;
    return v.empty() ? 0 : std::sqrt(sum / static_cast<double>(v.size()));
}

TEST(AudioData, EveryEffectIsShortAudiblePcm)
{
    for (int player = 1; player <= 2; ++player)
        for (int i = 0; i < 13; ++i) {
            std::string name = EffectFile(player, i);
            Wave w = ParseWave(ReadBytes(Data + name));
            ASSERT_TRUE(w.ok) << name << ": " << w.why;
            EXPECT_EQ(w.format, 1) << name;
            EXPECT_EQ(w.channels, 1) << name;
            EXPECT_EQ(w.rate, 22050) << name;
            EXPECT_EQ(w.bits, 16) << name;
            double seconds = double(w.samples.size()) / 22050;
            EXPECT_GT(seconds, 0.05) << name;
            EXPECT_LT(seconds, 1.5) << name;
            EXPECT_GT(Rms(w.samples), 1000) << name << " is (nearly) silent";
        }
}

TEST(AudioData, PlayerTwoEffectsAreTheSameSoundsAtAnotherPitch)
{
    for (int i = 0; i < 13; ++i) {
        std::string a = ReadBytes(Data + EffectFile(1, i)), b = ReadBytes(Data + EffectFile(2, i));
        EXPECT_NE(a, b) << EffectNames[i];
        Wave wa = ParseWave(a), wb = ParseWave(b);
        ASSERT_TRUE(wa.ok && wb.ok);
        EXPECT_EQ(wa.samples.size(), wb.samples.size()) << EffectNames[i] << ": same length, other pitch";
    }
}

TEST(AudioData, MusicFilesAreMinuteLongTunes)
{
    int count = 0;
    for (;; ++count) {
        char name[32];
        std::snprintf(name, sizeof name, "Music/MIDIFILE%02d.MID", count);
        if (!fs::exists(Data + name)) break;
        MidiTimes t;
        ASSERT_TRUE(ReadMidiFileTimes(Data + name, t)) << name;
        EXPECT_GE(t.End, 60) << name;
        EXPECT_LE(t.End, 180) << name;
        EXPECT_GE(t.Tracks, 3) << name;
        EXPECT_GT(t.Notes, 200) << name;
    }
    EXPECT_GE(count, 5);
}

// What a tune sounds like through the game's own sound path: the sound module on the SDL_mixer
// device, whose mixed output SDL's disk driver writes to a file as fast as it can be made.
struct Rendering {
    std::string why;        // empty when the tune played through
    uint64_t samples = 0;
    uint64_t clipped = 0;   // samples at full scale
    double level = 0;       // the loudness, in dB of full scale (RMS)
};

Rendering RenderTune(const std::string& tune, const fs::path& out)
{
    Rendering r;
    {
        ScopedEnv driver("SDL_AUDIODRIVER", "disk");
        ScopedEnv delay("SDL_DISKAUDIODELAY", "0");
        ScopedEnv file("SDL_DISKAUDIOFILE", out.string());
        UseSoundDevice(MakeSdlSoundDevice());
        int slot = -1;
        if (InitSound() == 0 || InitMusic() == 0) r.why = "no music output: " + SoundDevice().LastError();
        else if ((slot = LoadMidi(tune)) < 0) r.why = "the tune does not load";
        else if (PlayMidi(slot) != 1) r.why = "the tune does not start";
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (r.why.empty() && PollMidi(slot) == msPlaying)
            if (std::chrono::steady_clock::now() > end) r.why = "the tune did not end";
            else SDL_Delay(1);
        UseSoundDevice(nullptr);   // closes the output, so the file is complete
    }
    std::string bytes = ReadBytes(out);
    fs::remove(out);
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    // The tune's part of the output: the output runs on in silence before the tune starts and
    // after it has ended.
    auto first = std::find_if(samples.begin(), samples.end(), [](int16_t v) { return v != 0; });
    auto last = std::find_if(samples.rbegin(), samples.rend(), [](int16_t v) { return v != 0; }).base();
    double sum = 0;
    for (auto it = first; it < last; ++it) {
        sum += double(*it) * *it;
        if (*it >= 32767 || *it <= -32767) ++r.clipped;
    }
    r.samples = first < last ? static_cast<uint64_t>(last - first) : 0;
    if (r.samples == 0 && r.why.empty()) r.why = "nothing was heard";
    r.level = 20 * std::log10(std::sqrt(sum / double(std::max<uint64_t>(r.samples, 1))) / 32768 + 1e-12);
    return r;
}

// Every shipped tune at full music volume with the game's sound font: no sample clips, and each
// is about as loud as the others.
TEST(AudioData, EveryTunePlaysThroughTheGameUnclippedAndAsLoudAsTheOthers)
{
    std::vector<std::pair<std::string, double>> levels;
    for (int n = 0;; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "Music/MIDIFILE%02d.MID", n);
        if (!fs::exists(Data + name)) break;
        Rendering r = RenderTune(Data + name, fs::temp_directory_path() / ("zarv-tune-" + std::to_string(getpid()) + ".raw"));
        if (r.why.rfind("no music output", 0) == 0) GTEST_SKIP() << r.why;
        ASSERT_EQ(r.why, "") << name;
        EXPECT_EQ(r.clipped, 0u) << name << " clips";
        levels.push_back({name, r.level});
    }
    ASSERT_GE(levels.size(), 5u);
    for (auto& [name, level] : levels) {
        double others = 0;
        for (auto& [other, l] : levels) others += other == name ? 0 : l;
        others /= double(levels.size() - 1);
        EXPECT_NEAR(level, others, 6.0) << name << " against the others' mean";
    }
}

TEST(AudioData, OpeningSongDecodesAndLastsHalfAMinuteToAMinute)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    Mix_Init(MIX_INIT_MP3);
    Mix_Music* song = Mix_LoadMUS((Data + "Sounds/S99-OpeningSong.mp3").c_str());
    ASSERT_NE(song, nullptr) << Mix_GetError();
    EXPECT_EQ(Mix_GetMusicType(song), MUS_MP3);
    double seconds = Mix_MusicDuration(song);
    EXPECT_GE(seconds, 30);
    EXPECT_LE(seconds, 60);
    Mix_FreeMusic(song);
    Mix_CloseAudio();
    SDL_Quit();
}

TEST(AudioData, TheGeneratorMakesTheSameBytesEveryRun)
{
    // A folder of its own: test runs side by side must not write into each other's.
    TempFolder scratch;
    fs::path again = fs::path(scratch.Path()) / "data";
    ASSERT_EQ(RunGenerator(ZARV_MAKE_AUDIO, ZARV_SOURCE_DIR "/data", again.string()), 0);
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(again)) {
        if (!e.is_regular_file()) continue;
        EXPECT_EQ(ReadBytes(e.path()), ReadBytes(Data + fs::relative(e.path(), again).string())) << e.path().filename();
        ++files;
    }
    EXPECT_EQ(files, 26 + 1 + 5);
}

} // namespace
