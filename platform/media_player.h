#pragma once
// The media player that plays the opening song (an MP3 file) on the music stream. Like the class
// library's control it throws Exception when it cannot open, rewind or play.
#include <string>

#include "platform/music_stream.h"

class TMediaPlayer {
public:
    TMediaPlayer() = default;
    TMediaPlayer(const TMediaPlayer&) = delete;
    TMediaPlayer& operator=(const TMediaPlayer&) = delete;
    ~TMediaPlayer();

    // The file Open reads.
    std::string FileName;

    // Opens FileName as an MP3 song; throws Exception when there is no sound device or the file
    // cannot be read as one.
    void Open();
    // Stops the song if it is what the music stream plays; throws Exception when nothing is open.
    void Stop();
    // Puts the song back to its beginning; throws Exception when nothing is open.
    void Rewind();
    // Plays the song once from where Rewind left it; throws Exception when it cannot.
    void Play();
    // Whether the song is what the music stream plays.
    bool Playing() const;

private:
    void RequireOpen(const char* what) const;
    TrackId song_ = 0;
};
