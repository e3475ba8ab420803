#include "platform/music_stream.h"

#include <map>

#include "platform/sound.h"

namespace {
std::map<TrackId, MusicTrack*> loaded;
TrackId lastNumber = 0;
TrackId startedLast = 0;

MusicTrack* Find(TrackId t)
{
    auto it = loaded.find(t);
    return it == loaded.end() ? nullptr : it->second;
}
} // namespace

TrackId LoadTrack(const std::string& path, MusicKind kind)
{
    if (!SoundDeviceOpen()) return 0;
    MusicTrack* m = SoundDevice().LoadMusic(path, kind);
    if (!m) return 0;
    loaded[++lastNumber] = m;
    return lastNumber;
}

bool StartTrack(TrackId track)
{
    MusicTrack* m = Find(track);
    if (!m || !SoundDevice().PlayMusic(m)) return false;
    startedLast = track;
    return true;
}

bool TrackPlaying(TrackId track)
{
    return Find(track) && track == startedLast && SoundDevice().MusicPlaying();
}

void StopTrack(TrackId track)
{
    if (TrackPlaying(track)) SoundDevice().HaltMusic();
}

void FreeTrack(TrackId track)
{
    MusicTrack* m = Find(track);
    if (!m) return;
    StopTrack(track);
    if (track == startedLast) startedLast = 0;
    loaded.erase(track);
    SoundDevice().FreeMusic(m);
}

void FreeAllTracks()
{
    while (!loaded.empty()) FreeTrack(loaded.begin()->first);
}
