// The sound files the game loads: every effect, the opening song and the music, as the game's
// readers expect them.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data_files.h"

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
uint32_t Be32(const std::string& s, size_t i)
{
    return static_cast<uint32_t>(At(s, i)) << 24 | At(s, i + 1) << 16 | At(s, i + 2) << 8 | At(s, i + 3);
}
uint16_t Be16(const std::string& s, size_t i) { return static_cast<uint16_t>(At(s, i) << 8 | At(s, i + 1)); }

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

// Length in seconds of a Standard MIDI File, from its tempo changes and its last event.
double MidiSeconds(const std::string& s, int& tracks, int& notes)
{
    EXPECT_EQ(s.compare(0, 4, "MThd"), 0);
    EXPECT_EQ(Be32(s, 4), 6u);
    int division = Be16(s, 12);
    tracks = 0;
    notes = 0;
    std::vector<std::pair<uint32_t, uint32_t>> tempos; // tick, microseconds per quarter
    uint32_t lastTick = 0;
    for (size_t at = 14; at + 8 <= s.size();) {
        EXPECT_EQ(s.compare(at, 4, "MTrk"), 0) << "chunk at " << at;
        uint32_t len = Be32(s, at + 4);
        size_t p = at + 8, end = p + len;
        if (end > s.size()) {
            ADD_FAILURE() << "track runs past the end";
            return 0;
        }
        uint32_t tick = 0;
        uint8_t status = 0;
        while (p < end) {
            uint32_t delta = 0;
            uint8_t b;
            do {
                b = At(s, p++);
                delta = (delta << 7) | (b & 0x7F);
            } while (b & 0x80);
            tick += delta;
            if (At(s, p) & 0x80) status = At(s, p++);
            if (status == 0xFF) {
                uint8_t type = At(s, p++);
                uint32_t l = 0;
                do {
                    b = At(s, p++);
                    l = (l << 7) | (b & 0x7F);
                } while (b & 0x80);
                if (type == 0x51) tempos.push_back({tick, static_cast<uint32_t>(At(s, p) << 16 | At(s, p + 1) << 8 | At(s, p + 2))});
                p += l;
            } else {
                int kind = status & 0xF0;
                if (kind == 0x90 && At(s, p + 1) != 0) ++notes;
                p += (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
            }
        }
        lastTick = std::max(lastTick, tick);
        ++tracks;
        at = end;
    }
    if (tempos.empty()) tempos.push_back({0, 500000});
    double seconds = 0;
    for (size_t i = 0; i < tempos.size(); ++i) {
        uint32_t until = i + 1 < tempos.size() ? tempos[i + 1].first : lastTick;
        seconds += double(until - tempos[i].first) / division * tempos[i].second / 1e6;
    }
    return seconds;
}

TEST(AudioData, MusicFilesAreMinuteLongTunes)
{
    int count = 0;
    for (;; ++count) {
        char name[32];
        std::snprintf(name, sizeof name, "Music/MIDIFILE%02d.MID", count);
        if (!fs::exists(Data + name)) break;
        int tracks = 0, notes = 0;
        double seconds = MidiSeconds(ReadBytes(Data + name), tracks, notes);
        EXPECT_GE(seconds, 60) << name;
        EXPECT_LE(seconds, 180) << name;
        EXPECT_GE(tracks, 3) << name;
        EXPECT_GT(notes, 200) << name;
    }
    EXPECT_GE(count, 5);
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
