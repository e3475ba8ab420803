/*
 * Plays the opening song as one music-stream track: Open loads FileName, and Stop, Rewind and Play
 * act on that track, throwing Exception when none is open.
 */
#include "platform/media_player.h"

#include "platform/music_stream.h"
#include "platform/sound.h"
#include "platform/vcl.h"

TMediaPlayer::~TMediaPlayer() { FreeTrack(song_); }

void TMediaPlayer::Open()
{
    FreeTrack(song_);
    // Cleared before loading, so a failed Open leaves no song open rather than a freed number.
    song_ = 0;
    if (!SoundDeviceOpen()) throw Exception("Cannot open " + FileName + ": no sound device");
    song_ = LoadTrack(FileName, MusicKind::Mp3);
    if (!song_) throw Exception("Cannot open " + FileName + ": " + SoundDevice().LastError());
}

void TMediaPlayer::RequireOpen(const char* what) const
{
    if (!song_) throw Exception(std::string("Cannot ") + what + ": no song is open");
}

void TMediaPlayer::Stop()
{
    RequireOpen("stop");
    StopTrack(song_);
}

void TMediaPlayer::Rewind()
{
    RequireOpen("rewind");
    // Stopping is enough, because StartTrack plays a track from its beginning.
    StopTrack(song_);
}

void TMediaPlayer::Play()
{
    RequireOpen("play");
    if (!StartTrack(song_)) throw Exception("Cannot play " + FileName + ": " + SoundDevice().LastError());
}

bool TMediaPlayer::Playing() const { return TrackPlaying(song_); }
