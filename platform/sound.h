#pragma once
// The sound module: wave effects in 256 numbered slots, each in a buffer of its own that a replay
// rewinds, and music tunes in 64 slots that take turns on the one music stream (which the opening
// song shares). Failures are results (-1 from the two loaders, 0 from the rest); only a missing
// device makes a loader throw Exception, for the caller's error handling.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/music_stream.h"
#include "platform/sound_device.h"

inline constexpr int WaveSlots = 256;
inline constexpr int MidiSlots = 64;

// Buffer flags the game passes to LoadWave (frequency, pan and volume control), and the play flag
// that repeats a wave until it is stopped.
inline constexpr uint32_t WaveCtrlFrequency = 0x20;
inline constexpr uint32_t WaveCtrlPan = 0x40;
inline constexpr uint32_t WaveCtrlVolume = 0x80;
inline constexpr uint32_t WavePlayLooping = 0x1;

// One wave slot.
struct TWaveEntry {
    SoundBuffer* Buffer = nullptr;  // null when the slot holds none
    int32_t Used = 0;               // 1 when the slot is taken
    int32_t Frequency = 0;          // samples per second of the loaded wave
    int32_t Size = 0;               // bytes of its data
    int32_t Index = 0;              // the slot's own number
    int32_t Volume = 0;             // the volume set last, in hundredths of a decibel
};

// A MIDI slot's Status.
enum TMidiStatus : int32_t { msFree = 0, msLoaded = 1, msPlaying = 2, msStopped = 3 };

// One MIDI slot.
struct TMidiEntry {
    TrackId Segment = 0;            // 0 when the slot is free
    int32_t Index = 0;
    int32_t Status = msFree;
};

extern TWaveEntry WaveBank[WaveSlots];
extern TMidiEntry MidiBank[MidiSlots];
// The MIDI slot PlayMidi started last; -1 for none.
extern int32_t CurrentMidi;

// Opens the sound device on the first call (0 when there is none), then empties every wave
// slot and returns 1. Called by the set-up before the effects load.
int InitSound();
// Loads a PCM WAV file into the first free wave slot: the slot number, or -1 when no slot is free
// or the file is no wave the device can play. Throws Exception when the device is missing.
int LoadWave(const std::string& name, uint32_t flags);
// Plays a slot's wave from its beginning (restarting it when it still sounds): 1 when it plays or
// the slot holds nothing to play, 0 when the device refused.
int PlayWave(int slot, uint32_t flags);
// Silences a slot's wave: 1, or 0 for a slot without one.
int StopWave(int slot);
// Sets a slot's volume: 30 x percent - 3000 hundredths of a decibel (100 is full volume, 0 is
// -30 dB). 1 when set, 0 for a slot without a wave or a volume the device cannot take.
int SetWaveVolume(int slot, int percent);

// Makes the music ready: 1, or 0 when there is no device, no synthesiser or no sound font.
// Called by the set-up once, after InitSound.
int InitMusic();
// Loads a Standard MIDI File (relative to the current folder) into the first free MIDI slot: the
// slot number, or -1. Throws Exception when the music could not be made ready.
int LoadMidi(const std::string& name);
// Starts a slot's tune from its beginning after stopping the current one: 1, or 0 for a free slot
// or a tune the device would not start.
int PlayMidi(int slot);
// Stops a slot's tune (no other tune is cut off) and clears CurrentMidi: 1, or 0 for a free slot.
int StopMidi(int slot);
// Asks whether a slot's tune plays and stores the answer: msPlaying, msStopped, or 0 for a free slot.
int PollMidi(int slot);
// Releases every loaded tune. Called at quitting, also before the set-up ran.
void FreeMidis();
// Stops the music and releases the tunes and the music set-up; the effects stay. Called at quitting.
void DoneMusic();

// The device under the module, made on first use (the SDL_mixer one unless a test installed
// another), and whether the first InitSound opened it.
ISoundDevice& SoundDevice();
bool SoundDeviceOpen();
// Tests: replaces the device and returns the module to its state at program start (every slot
// free, InitSound not yet called, no music set-up); what the old device held is released.
void UseSoundDevice(std::unique_ptr<ISoundDevice> device);
