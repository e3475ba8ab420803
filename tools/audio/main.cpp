// make_audio: the game's sound effects, opening song and music, from the recipes and note lists
// under data/audio.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/file_access.h"
#include "midi_writer.h"
#include "mp3_file.h"
#include "synth.h"
#include "tune.h"
#include "wave_file.h"

namespace fs = std::filesystem;

namespace {

// Effects render at 22050 Hz and the opening song at 44100 Hz.
constexpr int EffectRate = 22050;
constexpr int SongRate = 44100;
// Player 2's effects sound two semitones higher than player 1's.
constexpr double Player2Pitch = 1.122462;

std::string ReadText(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    // A missing or unreadable source throws, ending the run through main's catch.
    if (!in) throw std::runtime_error("cannot read " + p.string());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Writes a file whole or not at all: a failed write leaves the old file as it was.
void WriteBytes(const fs::path& p, const std::string& bytes)
{
    std::string why;
    if (!WriteFileWhole(p.string(), bytes, &why)) throw std::runtime_error("cannot write " + p.string() + ": " + why);
}

void MakeEffects(const fs::path& src, const fs::path& sounds)
{
    for (const Effect& e : ParseEffects(ReadText(src / "effects.txt"))) {
        char name[128];
        // Each effect gives two files, player 2's numbered 20 higher: effect 3 named hit becomes
        // S03-P1-hit.wav and S23-P2-hit.wav.
        std::snprintf(name, sizeof name, "S%02d-P1-%s.wav", e.number, e.name.c_str());
        WriteBytes(sounds / name, WaveFileBytes(RenderEffect(e, EffectRate, 1.0), EffectRate));
        std::snprintf(name, sizeof name, "S%02d-P2-%s.wav", e.number + 20, e.name.c_str());
        WriteBytes(sounds / name, WaveFileBytes(RenderEffect(e, EffectRate, Player2Pitch), EffectRate));
    }
}

void MakeMusic(const fs::path& src, const fs::path& music)
{
    std::vector<fs::path> tunes;
    for (const auto& entry : fs::directory_iterator(src / "tunes"))
        if (entry.path().extension() == ".txt") tunes.push_back(entry.path());
    // Sorting fixes which tune gets which number, since directory order is unspecified.
    std::sort(tunes.begin(), tunes.end());
    // The check runs before the loop, so too many tunes stops the run before any MIDI file is
    // written.
    if (tunes.size() > 64) throw std::runtime_error("the game plays at most 64 tunes");
    for (int i = 0; i < static_cast<int>(tunes.size()); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "MIDIFILE%02d.MID", i);
        WriteBytes(music / name, MidiFileBytes(ParseTune(ReadText(tunes[i]))));
    }
}

void MakeSong(const fs::path& src, const fs::path& sounds)
{
    Tune song = ParseTune(ReadText(src / "song.txt"));
    WriteBytes(sounds / "S99-OpeningSong.mp3", Mp3FileBytes(RenderTune(song, SongRate), SongRate));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <data sources> <data folder>\n", argv[0]);
        // Exit code 2 marks a wrong argument count, 1 any failure while making files.
        return 2;
    }
    try {
        fs::path src = fs::path(argv[1]) / "audio";
        fs::path out = argv[2];
        // Both output folders exist before any file is written into them.
        fs::create_directories(out / "Sounds");
        fs::create_directories(out / "Music");
        // The steps run in this order and a throw stops the rest, so files written by earlier
        // steps stay.
        MakeEffects(src, out / "Sounds");
        MakeMusic(src, out / "Music");
        MakeSong(src, out / "Sounds");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_audio: %s\n", e.what());
        return 1;
    }
    return 0;
}
