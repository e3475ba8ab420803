#pragma once
// The sound device under the sound module: it makes wave buffers and plays each on a mixing
// channel of its own, and plays one music track (a MIDI tune or the MP3 song) at a time on its
// single music stream. The game uses the SDL_mixer device; tests install a recording one.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/wave_file.h"

// A wave made ready to play, and a track for the music stream; only the device that made them
// knows what they are.
struct SoundBuffer;
struct MusicTrack;

enum class MusicKind { Midi, Mp3 };

class ISoundDevice {
public:
    virtual ~ISoundDevice() = default;

    // Opens the audio output; false when there is none. Called once, by the first InitSound.
    virtual bool Open() = 0;
    // Makes a buffer from PCM samples of a format PlayableWave accepts; null on failure.
    virtual SoundBuffer* MakeBuffer(const WaveFormat& format, const uint8_t* data, uint32_t size) = 0;
    // Plays the buffer from its beginning on the channel (a channel plays one buffer at a time).
    virtual bool PlayBuffer(int channel, SoundBuffer* buffer, bool loop) = 0;
    // Sets the buffer's volume in hundredths of a decibel (0 is full volume).
    virtual bool SetBufferVolume(SoundBuffer* buffer, int millibels) = 0;
    virtual void StopChannel(int channel) = 0;
    virtual void FreeBuffer(SoundBuffer* buffer) = 0;

    // Whether MIDI tunes can be played: a synthesiser and a readable sound font. Needs Open.
    virtual bool MidiReady() = 0;
    // Loads a music file of that kind; null when it is not one or cannot be read.
    virtual MusicTrack* LoadMusic(const std::string& path, MusicKind kind) = 0;
    // Plays the track once from its beginning on the music stream, replacing what played there.
    virtual bool PlayMusic(MusicTrack* track) = 0;
    virtual void HaltMusic() = 0;
    // Whether the music stream is playing.
    virtual bool MusicPlaying() = 0;
    // Seconds of the track on the music stream that have been mixed into the output since it
    // started: the tune's own clock, however fast the output runs.
    virtual double MusicSeconds() = 0;
    virtual void FreeMusic(MusicTrack* track) = 0;

    // What went wrong last, for the error boxes.
    virtual std::string LastError() = 0;
};

// The real device over SDL_mixer. soundFonts lists the General MIDI sound fonts for the tunes,
// separated by ';'; empty means $SDL_SOUNDFONTS, or the font the build names.
std::unique_ptr<ISoundDevice> MakeSdlSoundDevice(const std::string& soundFonts = "");
