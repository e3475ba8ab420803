#pragma once
// The timing of a Standard MIDI File, read the way a sequencer plays it: when its last note is
// released and when its last event comes, in seconds from its start, by its tempo changes.
#include <string>

struct MidiTimes {
    double NotesEnd = -1;  // the release of the last note; -1 for a file without notes
    double End = 0;        // the last event of any track
    int Tracks = 0;
    int Notes = 0;
};

// Reads the timing of the file's bytes; false when they are no Standard MIDI File or a track is
// cut short.
bool ReadMidiTimes(const std::string& bytes, MidiTimes& times);
// The same for a file on disk; false also when it cannot be read or is too big to be a tune.
bool ReadMidiFileTimes(const std::string& path, MidiTimes& times);
