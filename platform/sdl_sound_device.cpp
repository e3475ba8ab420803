// The sound device over SDL_mixer: 44.1 kHz stereo, one mixing channel per wave slot, and the
// one music stream for the MIDI tunes (FluidSynth with a General MIDI sound font) and the MP3 song.
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#include <malloc.h>
#include <sys/resource.h>

#include "common/file_access.h"
#include "common/file_bounds.h"
#include "platform/sound_device.h"

#ifndef ZARV_SOUNDFONT
#define ZARV_SOUNDFONT ""
#endif

namespace {

Mix_Chunk* ChunkOf(SoundBuffer* b) { return reinterpret_cast<Mix_Chunk*>(b); }

// The mix levels, of the mixer's 128. The loudest tune alone peaks just under full scale, and
// the loudest thing one moment of play starts (a shot that sets off the bomb beside its shooter,
// the blast, both players' deaths) goes far past it on its own. Effects play 5.9 dB down and the
// tunes under them 12.6 dB down: together they stay under full scale at the tune's loudest, and
// the effects stand out over the music more clearly than before. The opening song plays alone at
// the menu, as loud as the effects.
constexpr int EffectLevel = 65;
constexpr int TuneLevel = 30;
constexpr int SongLevel = EffectLevel;

// The niceness of the thread that makes a tune's synthesiser beside the game.
constexpr int MakerNice = 10;

// A loaded music file; the mixer streams it from the file's bytes, so they live as long as it.
// The song's decoder is made when it loads. A tune keeps only its bytes until it plays: its
// synthesiser, with a copy of the sound font of its own (some 8 MB), is made when it starts and
// freed when it stops or the next one starts.
struct LoadedMusic {
    std::string bytes;
    MusicKind kind = MusicKind::Midi;
    Mix_Music* music = nullptr;  // the song's decoder; a tune's synthesiser while it plays
    bool refused = false;        // a tune whose synthesiser could not be made
};
LoadedMusic* LoadedOf(MusicTrack* t) { return reinterpret_cast<LoadedMusic*>(t); }

int SDLCALL FontReadable(const char* path, void*)
{
    std::string head;
    return ReadRegularFile(path, head, 1) ? 1 : 0;
}

class SdlSoundDevice : public ISoundDevice {
public:
    explicit SdlSoundDevice(std::string soundFonts) : soundFonts_(std::move(soundFonts))
    {
        if (soundFonts_.empty()) {
            const char* env = std::getenv("SDL_SOUNDFONTS");
            soundFonts_ = env && *env ? env : ZARV_SOUNDFONT;
        }
    }

    ~SdlSoundDevice() override
    {
        if (!open_) return;
        ReleaseTune();
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Open() override
    {
        if (open_) return true;
        // The game ends through its own window; a terminate signal keeps its usual effect.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Fail("no audio output: ");
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_MID);
        if (Mix_OpenAudio(MixerRate, MIX_DEFAULT_FORMAT, MixerChannels, 1024) != 0) {
            Fail("the audio output cannot be opened: ");
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(256);
        Mix_MasterVolume(EffectLevel);
        int channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate_, &format, &channels);
        frameBytes_ = SDL_AUDIO_BITSIZE(format) / 8 * channels;
        // The output's clock: every buffer the mixer fills is counted in frames.
        Mix_SetPostMix(CountMixed, this);
        open_ = true;
        return true;
    }

    SoundBuffer* MakeBuffer(const WaveFormat& format, const uint8_t* data, uint32_t size) override
    {
        if (!open_) return nullptr;
        // Whole blocks only; the mixer converts the canonical file to the output's format.
        uint32_t whole = size - size % format.BlockAlign;
        std::vector<uint8_t> wav = CanonicalWaveHeader(format, whole);
        wav.insert(wav.end(), data, data + whole);
        Mix_Chunk* c = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        if (!c) Fail("the wave cannot be converted: ");
        return reinterpret_cast<SoundBuffer*>(c);
    }

    bool PlayBuffer(int channel, SoundBuffer* buffer, bool loop) override
    {
        return Mix_PlayChannel(channel, ChunkOf(buffer), loop ? -1 : 0) == channel;
    }

    bool SetBufferVolume(SoundBuffer* buffer, int millibels) override
    {
        Mix_VolumeChunk(ChunkOf(buffer), static_cast<int>(std::lround(128.0 * std::pow(10.0, millibels / 2000.0))));
        return true;
    }

    void StopChannel(int channel) override { Mix_HaltChannel(channel); }
    void FreeBuffer(SoundBuffer* buffer) override { Mix_FreeChunk(ChunkOf(buffer)); }

    bool MidiReady() override
    {
        if (!open_) return Say("no audio output");
        if (!Mix_HasMusicDecoder("MIDI")) return Say("no MIDI synthesiser");
        Mix_SetSoundFonts(soundFonts_.c_str());
        if (!Mix_EachSoundFont(FontReadable, nullptr))
            return Say("no General MIDI sound font can be read at " + soundFonts_);
        return true;
    }

    MusicTrack* LoadMusic(const std::string& path, MusicKind kind) override
    {
        if (!open_) return nullptr;
        auto loaded = std::make_unique<LoadedMusic>();
        loaded->kind = kind;
        std::string why;
        // The caller names the file in its own message. A file bigger than its kind's bound is
        // no music the mixer is given.
        const size_t bound = kind == MusicKind::Midi ? TuneFileBound : SongFileBound;
        if (ReadFileUpTo(path, loaded->bytes, bound, &why) != FileRead::Read) {
            Say(why);
            return nullptr;
        }
        if (kind == MusicKind::Midi) {
            // What the mixer takes for a MIDI file: its synthesiser is made when the tune plays.
            if (loaded->bytes.compare(0, 4, "MThd") != 0) {
                Say("not a MIDI file");
                return nullptr;
            }
            return reinterpret_cast<MusicTrack*>(loaded.release());
        }
        loaded->music = MakeMusic(loaded->bytes);
        if (!loaded->music) {
            Fail("");
            return nullptr;
        }
        if (Mix_GetMusicType(loaded->music) != MUS_MP3) {
            Mix_FreeMusic(loaded->music);
            Say("not a MP3 file");
            return nullptr;
        }
        return reinterpret_cast<MusicTrack*>(loaded.release());
    }

    bool PlayMusic(MusicTrack* track) override
    {
        ReleaseTune();
        LoadedMusic* m = LoadedOf(track);
        if (m->kind == MusicKind::Mp3) {
            Mix_VolumeMusic(SongLevel);
            if (Mix_PlayMusic(m->music, 0) != 0) return Fail("the music cannot be played: ");
            // The track is mixed from the next buffer on.
            musicStart_ = mixed_.load();
            return true;
        }
        if (m->refused) return Say("the tune's synthesiser cannot be made");
        // Making the synthesiser reads the whole sound font, which takes tens of milliseconds:
        // it is made beside the game, which goes on meanwhile, and the tune starts once it is.
        tune_ = m;
        starting_ = true;
        cancelled_ = false;
        maker_ = std::thread([this, m] {
            // At a lower priority than the game, with the helper threads the synthesiser starts.
            setpriority(PRIO_PROCESS, 0, MakerNice);
            StartTune(m);
        });
        return true;
    }

    void HaltMusic() override
    {
        if (!open_) return;
        ReleaseTune();
        Mix_HaltMusic();
    }

    bool MusicPlaying() override
    {
        if (!open_) return false;
        if (starting_) return true;
        const bool playing = Mix_PlayingMusic() != 0;
        // A tune that has played to its end gives its synthesiser back at once.
        if (!playing && tune_) ReleaseTune();
        return playing;
    }
    double MusicSeconds() override
    {
        if (!open_ || rate_ <= 0 || starting_) return 0.0;
        return double(mixed_.load() - musicStart_.load()) / rate_;
    }
    void FreeMusic(MusicTrack* track) override
    {
        LoadedMusic* m = LoadedOf(track);
        if (m == tune_) ReleaseTune();
        if (m->music) Mix_FreeMusic(m->music);
        delete m;
    }
    std::string LastError() override { return error_; }

private:
    // The mixer's music made from a file's bytes; null when it cannot be made.
    static Mix_Music* MakeMusic(const std::string& bytes)
    {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        return rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    }

    // Runs beside the game: makes the tune's synthesiser and starts the tune, unless it was
    // stopped meanwhile. A tune whose synthesiser cannot be made does not play, and is refused
    // when it is asked for again.
    void StartTune(LoadedMusic* m)
    {
        Mix_Music* music = MakeMusic(m->bytes);
        if (music && Mix_GetMusicType(music) != MUS_MID) {
            Mix_FreeMusic(music);
            music = nullptr;
        }
        std::lock_guard<std::mutex> hold(startLock_);
        if (!music) {
            m->refused = true;
        } else if (cancelled_) {
            Mix_FreeMusic(music);
        } else {
            m->music = music;
            Mix_VolumeMusic(TuneLevel);
            // The tune is mixed from the next buffer on.
            if (Mix_PlayMusic(music, 0) == 0) musicStart_ = mixed_.load();
        }
        starting_ = false;
    }

    // Stops the tune that plays or is being started and frees its synthesiser.
    void ReleaseTune()
    {
        if (maker_.joinable()) {
            {
                std::lock_guard<std::mutex> hold(startLock_);
                cancelled_ = true;
            }
            maker_.join();
        }
        if (tune_ && tune_->music) {
            Mix_HaltMusic();
            Mix_FreeMusic(tune_->music);
            tune_->music = nullptr;
            // The synthesiser was made on a thread of its own, in memory of that thread's: give
            // it back to the system, so that the next tune's, made on another, does not add up.
            malloc_trim(0);
        }
        tune_ = nullptr;
    }

    // Runs on the audio thread after each buffer is mixed.
    static void SDLCALL CountMixed(void* self, Uint8*, int bytes)
    {
        auto* d = static_cast<SdlSoundDevice*>(self);
        if (d->frameBytes_ > 0) d->mixed_ += static_cast<uint64_t>(bytes / d->frameBytes_);
    }

    bool Say(const std::string& what)
    {
        error_ = what;
        return false;
    }
    bool Fail(const std::string& what) { return Say(what + SDL_GetError()); }

    std::string soundFonts_;
    std::string error_;
    bool open_ = false;
    int rate_ = 0;
    int frameBytes_ = 0;
    std::atomic<uint64_t> mixed_{0};       // frames mixed since the output opened
    std::atomic<uint64_t> musicStart_{0};  // mixed_ when the track on the music stream started

    LoadedMusic* tune_ = nullptr;     // the tune whose synthesiser is being made or plays
    std::thread maker_;               // makes tune_'s synthesiser
    std::mutex startLock_;            // between the maker's start of the tune and its cancelling
    std::atomic<bool> starting_{false};  // the maker has not yet started tune_
    bool cancelled_ = false;          // tune_ was stopped before it started
};

} // namespace

std::unique_ptr<ISoundDevice> MakeSdlSoundDevice(const std::string& soundFonts)
{
    return std::make_unique<SdlSoundDevice>(soundFonts);
}
