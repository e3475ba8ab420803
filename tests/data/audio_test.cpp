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

// Effects started together at one moment of a tune, as the game starts each one: at full volume,
// played once.
struct Cue {
    double at = 0;                     // seconds into the tune
    std::vector<std::string> effects;  // files in Sounds/
};

// What the game's own sound path plays: the sound module on the SDL_mixer device, whose mixed
// output SDL's disk driver writes to a file.
struct Rendering {
    std::string why;                // empty when it played through
    std::vector<int16_t> samples;   // the output from the tune's first sound on, stereo
    uint64_t clipped = 0;           // samples at full scale
    int peak = 0;                   // the loudest sample
    double peakAt = 0;              // and when it sounds, in seconds of the tune
    double level = 0;               // the loudness, in dB of full scale (RMS)
};

constexpr int OutputRate = 44100;
constexpr size_t FrameSamples = 2;
constexpr double EffectsLast = 1.5;  // seconds: the longest effect has ended by then

double Seconds(size_t sample) { return double(sample / FrameSamples) / OutputRate; }
size_t SampleAt(double seconds) { return static_cast<size_t>(seconds * OutputRate) * FrameSamples; }

double LevelDb(double sumOfSquares, size_t count)
{
    return 20 * std::log10(std::sqrt(sumOfSquares / double(std::max<size_t>(count, 1))) / 32768 + 1e-12);
}

// Plays a tune through the game's sound, to its end, or with a cue until the cue's effects have
// ended. The disk driver writes the output as fast as it can be made; with a cue it waits a
// millisecond per buffer, so that the cue falls where it is asked for.
Rendering Render(const std::string& tune, const fs::path& out, const Cue* cue = nullptr)
{
    Rendering r;
    {
        ScopedEnv driver("SDL_AUDIODRIVER", "disk");
        ScopedEnv delay("SDL_DISKAUDIODELAY", cue ? "1" : "0");
        ScopedEnv file("SDL_DISKAUDIOFILE", out.string());
        UseSoundDevice(MakeSdlSoundDevice());
        int slot = -1;
        std::vector<int> effects;
        if (InitSound() == 0) r.why = "no music output: " + SoundDevice().LastError();
        for (size_t i = 0; cue && r.why.empty() && i < cue->effects.size(); ++i) {
            effects.push_back(LoadWave(Data + "Sounds/" + cue->effects[i], 0xE0));
            if (effects.back() < 0) r.why = cue->effects[i] + " does not load";
        }
        if (r.why.empty() && InitMusic() == 0) r.why = "no music output: " + SoundDevice().LastError();
        if (r.why.empty() && (slot = LoadMidi(tune)) < 0) r.why = "the tune does not load";
        if (r.why.empty() && PlayMidi(slot) != 1) r.why = "the tune does not start";
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        auto timedOut = [&] { return std::chrono::steady_clock::now() > end; };
        if (cue && r.why.empty()) {
            // Watched without a pause: the output runs far ahead of real time.
            while (SoundDevice().MusicSeconds() < cue->at && !timedOut()) {
            }
            for (int e : effects) {
                SetWaveVolume(e, 100);
                PlayWave(e, 0);
            }
            while (SoundDevice().MusicSeconds() < cue->at + EffectsLast && !timedOut()) SDL_Delay(1);
            StopMidi(slot);
        }
        while (r.why.empty() && PollMidi(slot) == msPlaying && !timedOut()) SDL_Delay(1);
        if (r.why.empty() && timedOut()) r.why = "the tune did not end";
        UseSoundDevice(nullptr);   // closes the output, so the file is complete
    }
    std::string bytes = ReadBytes(out);
    fs::remove(out);
    std::vector<int16_t> all(bytes.size() / 2);
    std::memcpy(all.data(), bytes.data(), all.size() * 2);
    // The tune's part of the output: the output runs on in silence before the tune starts and
    // after it has ended. It starts on a whole frame.
    size_t first = static_cast<size_t>(std::find_if(all.begin(), all.end(), [](int16_t v) { return v != 0; }) - all.begin());
    first -= first % FrameSamples;
    size_t last = static_cast<size_t>(std::find_if(all.rbegin(), all.rend(), [](int16_t v) { return v != 0; }).base() - all.begin());
    if (first < last) r.samples.assign(all.begin() + static_cast<std::ptrdiff_t>(first), all.begin() + static_cast<std::ptrdiff_t>(last));
    double sum = 0;
    for (size_t i = 0; i < r.samples.size(); ++i) {
        int v = std::abs(int{r.samples[i]});
        sum += double(v) * v;
        if (v >= 32767) ++r.clipped;
        if (v > r.peak) {
            r.peak = v;
            r.peakAt = Seconds(i);
        }
    }
    if (r.samples.empty() && r.why.empty()) r.why = "nothing was heard";
    r.level = LevelDb(sum, r.samples.size());
    return r;
}

fs::path ScratchOutput(const char* what)
{
    return fs::temp_directory_path() / ("zarv-" + std::string(what) + "-" + std::to_string(getpid()) + ".raw");
}

// Every shipped tune played alone at the game's music volume with its sound font, once for all
// the tests here; only the loudest one keeps its samples.
struct ShippedTunes {
    std::string why;  // why the music could not be heard
    std::vector<std::pair<std::string, Rendering>> tunes;
    std::string loudest;
    Rendering loudestAlone;
};

const ShippedTunes& ShippedTuneRenderings()
{
    static const ShippedTunes shipped = [] {
        ShippedTunes s;
        for (int n = 0;; ++n) {
            char name[32];
            std::snprintf(name, sizeof name, "Music/MIDIFILE%02d.MID", n);
            if (!fs::exists(Data + name)) break;
            Rendering r = Render(Data + name, ScratchOutput("tune"));
            if (r.why.rfind("no music output", 0) == 0) {
                s.why = r.why;
                break;
            }
            if (r.why.empty() && r.peak > s.loudestAlone.peak) {
                s.loudest = Data + name;
                s.loudestAlone = r;
            }
            std::vector<int16_t>().swap(r.samples);
            s.tunes.push_back({name, std::move(r)});
        }
        return s;
    }();
    return shipped;
}

// Every shipped tune at the game's music volume with its sound font: no sample clips, and each
// is about as loud as the others.
TEST(AudioData, EveryTunePlaysThroughTheGameUnclippedAndAsLoudAsTheOthers)
{
    const ShippedTunes& shipped = ShippedTuneRenderings();
    if (!shipped.why.empty()) GTEST_SKIP() << shipped.why;
    std::vector<std::pair<std::string, double>> levels;
    for (const auto& [name, r] : shipped.tunes) {
        EXPECT_EQ(r.why, "") << name;
        if (!r.why.empty()) continue;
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

// The loudest things that one moment of play starts at once. A bomb of either player sounds its
// blast (effect 11) once, and kills both players in its ring, each with his own dying wail. A
// bullet that sets off a bomb lying beside its shooter starts with its shot in the same step, and
// the shooter is in the ring.
struct Moment {
    const char* what;
    std::vector<std::string> effects;
};
const Moment LoudestMoments[] = {
    {"a bomb kills both players", {"S11-P1-BombExplode.wav", "S06-P1-Die.wav", "S26-P2-Die.wav"}},
    {"player 1 shoots the bomb beside him and it kills both players",
     {"S00-P1-BulletShoot.wav", "S11-P1-BombExplode.wav", "S06-P1-Die.wav", "S26-P2-Die.wav"}},
    {"player 2 shoots the bomb beside him and it kills both players",
     {"S20-P2-BulletShoot.wav", "S11-P1-BombExplode.wav", "S06-P1-Die.wav", "S26-P2-Die.wav"}},
};

// The effects start this long before the loudest sample of the loudest tune, so that their own
// loudest stretch, at their start, sounds over it; they may start a little later than asked, as
// the mixer takes them on its next buffer, but not after it.
constexpr double EffectsLead = 0.15;
constexpr double LatestOnset = 0.02;
// The effects' start against the music under it: how long a stretch is compared.
constexpr double EffectsStart = 0.3;
// Samples this close are the music's own: the effects start where the output first differs more.
constexpr int SameSample = 16;

// Each of the loudest moments of play, over the loudest moment of the loudest shipped tune and
// through the game's own sound: no sample reaches full scale, and the effects sound at least as
// loud as the music under them.
TEST(AudioData, TheLoudestMomentsOfPlayOverTheLoudestTuneDoNotClip)
{
    const ShippedTunes& shipped = ShippedTuneRenderings();
    if (!shipped.why.empty()) GTEST_SKIP() << shipped.why;
    ASSERT_FALSE(shipped.loudest.empty()) << "no tune played";
    const std::vector<int16_t>& music = shipped.loudestAlone.samples;
    const double peakAt = shipped.loudestAlone.peakAt;
    for (const Moment& m : LoudestMoments) {
        SCOPED_TRACE(m.what);
        Cue cue{peakAt - EffectsLead, m.effects};
        Rendering mixed;
        size_t onset = 0;
        // The tune plays the same samples on every run, so what differs from it alone is the
        // effects. A busy machine may start them too late; such a run is played again.
        for (int run = 0; run < 5; ++run) {
            mixed = Render(shipped.loudest, ScratchOutput("moment"), &cue);
            ASSERT_EQ(mixed.why, "");
            size_t n = std::min(music.size(), mixed.samples.size());
            onset = 0;
            while (onset < n && std::abs(mixed.samples[onset] - music[onset]) <= SameSample) ++onset;
            onset -= onset % FrameSamples;
            if (onset < n && Seconds(onset) <= peakAt - LatestOnset) break;
        }
        ASSERT_LT(onset, std::min(music.size(), mixed.samples.size())) << "the effects were not heard";
        ASSERT_LE(Seconds(onset), peakAt - LatestOnset) << "the effects came after the tune's loudest moment";
        ASSERT_GE(Seconds(onset), peakAt - EffectsLead - 0.1) << "the effects came too early";
        EXPECT_EQ(mixed.clipped, 0u) << "loudest mixed sample " << mixed.peak << " at " << mixed.peakAt
                                      << " s; the tune alone peaks at " << shipped.loudestAlone.peak << " at "
                                      << peakAt << " s";
        double effects = 0, under = 0;
        size_t to = std::min({onset + SampleAt(EffectsStart), music.size(), mixed.samples.size()});
        for (size_t i = onset; i < to; ++i) {
            double e = double(mixed.samples[i]) - music[i];
            effects += e * e;
            under += double(music[i]) * music[i];
        }
        EXPECT_GE(LevelDb(effects, to - onset), LevelDb(under, to - onset)) << "the effects drown in the music";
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
