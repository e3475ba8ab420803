#pragma once
// Writes a tune as a Standard MIDI File (format 1: a tempo track, then one track per channel).
#include <string>

#include "tune.h"

std::string MidiFileBytes(const Tune& t);
