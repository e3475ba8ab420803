#pragma once
// A sound device for tests: it plays nothing, records what it was asked to do, and can be told
// to fail at each step. The music stream "plays" until a test ends the track or it is halted.
#include <memory>
#include <string>
#include <vector>

#include "platform/sound_device.h"

class RecordingSoundDevice : public ISoundDevice {
public:
    struct Buffer {
        WaveFormat Format;
        std::vector<uint8_t> Data;
        int Millibels = 0;
    };
    struct Track {
        std::string Path;
        MusicKind Kind;
    };

    // What fails.
    bool OpenFails = false;
    bool MidiMissing = false;
    bool BufferFails = false;
    bool PlayFails = false;
    bool MusicPlayFails = false;

    // What happened, in order: "open", "play <channel>", "loop <channel>", "stop <channel>",
    // "music <file name>", "halt".
    std::vector<std::string> Log;
    int BuffersLive = 0;
    int TracksLive = 0;

    // The track on the stream has played to its end.
    void EndMusic() { playing_ = nullptr; }
    // Seconds of the track on the stream played so far: 0 when it starts; a test moves it on.
    double PlayedSeconds = 0;
    // The track the stream plays, or null.
    const Track* Playing() const { return playing_; }
    static const Buffer& BufferOf(const SoundBuffer* b) { return *reinterpret_cast<const Buffer*>(b); }

    bool Open() override;
    SoundBuffer* MakeBuffer(const WaveFormat& format, const uint8_t* data, uint32_t size) override;
    bool PlayBuffer(int channel, SoundBuffer* buffer, bool loop) override;
    bool SetBufferVolume(SoundBuffer* buffer, int millibels) override;
    void StopChannel(int channel) override;
    void FreeBuffer(SoundBuffer* buffer) override;
    bool MidiReady() override;
    MusicTrack* LoadMusic(const std::string& path, MusicKind kind) override;
    bool PlayMusic(MusicTrack* track) override;
    void HaltMusic() override;
    bool MusicPlaying() override { return playing_ != nullptr; }
    double MusicSeconds() override { return PlayedSeconds; }
    void FreeMusic(MusicTrack* track) override;
    std::string LastError() override { return "recording device told to fail"; }

private:
    Track* playing_ = nullptr;
};

// Installs a fresh recording device in the sound module and returns it (the module owns it).
RecordingSoundDevice& UseRecordingSoundDevice();
