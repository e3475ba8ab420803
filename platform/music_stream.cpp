#include "platform/music_stream.h"

#include <map>

#include "platform/midi_times.h"
#include "platform/sound.h"

namespace {

struct Loaded {
    MusicTrack* track;
    double end;  // seconds until the tune has ended; -1 when the stream says when
};
std::map<TrackId, Loaded> loaded;
TrackId lastNumber = 0;
TrackId startedLast = 0;

MusicTrack* Find(TrackId t)
{
    auto it = loaded.find(t);
    return it == loaded.end() ? nullptr : it->second.track;
}

// A tune has ended this long after its last note's release: the synthesiser's echo of it, which
// goes on for seconds, is not waited for.
constexpr double TuneTail = 0.3;

// When a music file has ended, in seconds from its start: a MIDI tune after its last note; the
// stream itself tells the end of other music.
double EndOf(const std::string& path, MusicKind kind)
{
    MidiTimes t;
    if (kind != MusicKind::Midi || !ReadMidiFileTimes(path, t) || t.NotesEnd < 0) return -1;
    return t.NotesEnd + TuneTail;
}

} // namespace

TrackId LoadTrack(const std::string& path, MusicKind kind)
{
    if (!SoundDeviceOpen()) return 0;
    MusicTrack* m = SoundDevice().LoadMusic(path, kind);
    if (!m) return 0;
    loaded[++lastNumber] = Loaded{m, EndOf(path, kind)};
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
    auto it = loaded.find(track);
    if (it == loaded.end() || track != startedLast) return false;
    ISoundDevice& d = SoundDevice();
    if (!d.MusicPlaying()) return false;
    if (it->second.end >= 0 && d.MusicSeconds() >= it->second.end) {
        // Only the echo is left: the tune has ended, and the stream is free for the next one.
        d.HaltMusic();
        return false;
    }
    return true;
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
