#pragma once
// Tunes as note lists: a tempo, instruments per channel, named patterns of notes, and the order
// in which the patterns play. The same tune can be written as a MIDI file or rendered to sound.
#include <map>
#include <string>
#include <vector>

struct TuneNote {
    int channel = 0;
    int key = 60;          // MIDI key number
    int start = 0;         // in sixteenth notes from the tune's start
    int length = 1;        // in sixteenth notes
    int velocity = 96;
};

struct Tune {
    std::string title;
    int tempo = 120;                  // quarter notes per minute
    std::map<int, int> programs;      // channel -> General MIDI program (0-based); channel 9 is drums
    std::map<int, int> volumes;       // channel -> loudness 0-127
    std::vector<TuneNote> notes;      // sorted by start
    int length = 0;                   // in sixteenth notes
};

// Reads a tune from its text; throws std::runtime_error with the line number on a fault.
Tune ParseTune(const std::string& text);

// The line without its comment: from a '#' at the start or after a blank (F#3 is a note).
std::string WithoutComment(const std::string& raw);

// Seconds that the tune lasts.
double TuneSeconds(const Tune& t);
