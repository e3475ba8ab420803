#pragma once
// The sound module: wave effects in numbered slots and music tunes (MIDI, the MP3 song) on the
// one music stream.

// Releases every loaded tune.
void FreeMidis();
// Closes the music device.
void DoneMusic();
