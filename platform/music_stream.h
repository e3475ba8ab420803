#pragma once
// The one music stream, shared by the MIDI tunes and the opening song. It remembers which track
// it started last: stopping a track, or asking whether it plays, acts only on that track, so a
// tune never cuts off another one. Tracks are named by numbers that are never used twice; 0 is
// no track, and a number whose track is gone is ignored.
#include <cstdint>
#include <string>

#include "platform/sound_device.h"

using TrackId = int32_t;

// Loads a music file for the stream; 0 when the device is not open or the file is not of that kind.
TrackId LoadTrack(const std::string& path, MusicKind kind);
// Plays the track once from its beginning; it becomes the track started last. False on failure.
bool StartTrack(TrackId track);
// Stops the track if it is the one started last and still plays.
void StopTrack(TrackId track);
// Whether the track is the one started last and the stream still plays it. A MIDI tune has ended
// shortly after its last note's release, while the synthesiser's echo of it would sound on for
// seconds: the stream is stopped then and the tune no longer plays.
bool TrackPlaying(TrackId track);
// Releases the track, stopping it first when it plays.
void FreeTrack(TrackId track);
// Releases every track still loaded (before the device goes away).
void FreeAllTracks();
