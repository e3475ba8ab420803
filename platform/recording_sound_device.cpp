/*
 * Records each call instead of playing sound, and fails a step when its flag is set. Buffers and
 * tracks are heap objects handed out as opaque pointers and counted while live, so tests can check
 * that each is freed.
 */
#include "platform/recording_sound_device.h"

#include <filesystem>

#include "platform/sound.h"

bool RecordingSoundDevice::Open()
{
    Log.push_back("open");
    return !OpenFails;
}

SoundBuffer* RecordingSoundDevice::MakeBuffer(const WaveFormat& format, const uint8_t* data, uint32_t size)
{
    // A failing buffer is neither allocated nor counted; otherwise the data is copied.
    if (BufferFails) return nullptr;
    ++BuffersLive;
    return reinterpret_cast<SoundBuffer*>(new Buffer{format, std::vector<uint8_t>(data, data + size), 0});
}

bool RecordingSoundDevice::PlayBuffer(int channel, SoundBuffer*, bool loop)
{
    // A failed play is not logged.
    if (PlayFails) return false;
    Log.push_back((loop ? "loop " : "play ") + std::to_string(channel));
    return true;
}

bool RecordingSoundDevice::SetBufferVolume(SoundBuffer* buffer, int millibels)
{
    reinterpret_cast<Buffer*>(buffer)->Millibels = millibels;
    return true;
}

void RecordingSoundDevice::StopChannel(int channel) { Log.push_back("stop " + std::to_string(channel)); }

void RecordingSoundDevice::FreeBuffer(SoundBuffer* buffer)
{
    --BuffersLive;
    delete reinterpret_cast<Buffer*>(buffer);
}

bool RecordingSoundDevice::MidiReady() { return !MidiMissing; }

MusicTrack* RecordingSoundDevice::LoadMusic(const std::string& path, MusicKind kind)
{
    std::error_code ec;
    // Only a regular file loads; its bytes are never read.
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    ++TracksLive;
    return reinterpret_cast<MusicTrack*>(new Track{path, kind});
}

bool RecordingSoundDevice::PlayMusic(MusicTrack* track)
{
    if (MusicPlayFails) return false;
    playing_ = reinterpret_cast<Track*>(track);
    PlayedSeconds = 0;
    Log.push_back("music " + std::filesystem::path(playing_->Path).filename().string());
    return true;
}

void RecordingSoundDevice::HaltMusic()
{
    Log.push_back("halt");
    playing_ = nullptr;
}

void RecordingSoundDevice::FreeMusic(MusicTrack* track)
{
    auto* t = reinterpret_cast<Track*>(track);
    // Clearing playing_ keeps Playing() from returning a freed track.
    if (playing_ == t) playing_ = nullptr;
    --TracksLive;
    delete t;
}

RecordingSoundDevice& UseRecordingSoundDevice()
{
    // The reference is taken before the move and stays valid while the sound module keeps the
    // device.
    auto d = std::make_unique<RecordingSoundDevice>();
    RecordingSoundDevice& ref = *d;
    UseSoundDevice(std::move(d));
    return ref;
}
