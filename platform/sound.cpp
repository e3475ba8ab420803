/*
 * Keeps the wave effects and MIDI tunes in the fixed slot tables WaveBank and MidiBank and drives
 * both through one ISoundDevice, which SoundDevice makes on first use. InitSound must open the
 * device before LoadWave can fill a slot, and InitMusic must succeed before LoadMidi can. Each
 * loader takes the first free slot and throws Exception only when that set-up failed. A wave
 * slot's number is also the device channel it plays on. The file-local flags record how far set-up
 * got, and UseSoundDevice puts all of it back to the start state.
 */
#include "platform/sound.h"

#include <cmath>
#include <filesystem>

#include "common/file_access.h"

#include "platform/music_stream.h"
#include "platform/vcl.h"

TWaveEntry WaveBank[WaveSlots];
TMidiEntry MidiBank[MidiSlots];
int32_t CurrentMidi = -1;

namespace {

std::unique_ptr<ISoundDevice> device;
bool soundNotInitialised = true;  // the first InitSound opens the device
bool deviceOpen = false;
bool musicReady = false;          // InitMusic found a synthesiser: tunes can be loaded
std::string musicTrouble;         // why InitMusic failed

bool WaveSlotOk(int slot) { return slot >= 0 && slot < WaveSlots; }
bool MidiLoaded(int slot)
{
    // A slot counts as loaded only with a nonzero track and a status other than msFree, so
    // PlayMidi, StopMidi and PollMidi leave a free slot alone and answer 0.
    return slot >= 0 && slot < MidiSlots && MidiBank[slot].Segment && MidiBank[slot].Status != msFree;
}

// A Standard MIDI File starts with its "MThd" header chunk.
bool StartsLikeMidi(const std::string& path)
{
    std::string magic;
    return ReadRegularFile(path, magic, 4) && magic == "MThd";
}

void EmptyWaveSlots()
{
    for (int i = 0; i < WaveSlots; ++i) {
        TWaveEntry& e = WaveBank[i];
        if (e.Buffer) {
            // The channel is stopped before its buffer is freed, because PlayBuffer was given the
            // slot number as the channel.
            device->StopChannel(i);
            device->FreeBuffer(e.Buffer);
        }
        e = TWaveEntry{};
        // Index is restored after the reset, which would otherwise leave it at 0.
        e.Index = i;
    }
}

} // namespace

ISoundDevice& SoundDevice()
{
    if (!device) device = MakeSdlSoundDevice();
    return *device;
}

bool SoundDeviceOpen() { return deviceOpen; }

void UseSoundDevice(std::unique_ptr<ISoundDevice> replacement)
{
    if (device) {
        // The old device's waves are released while it is still installed, since EmptyWaveSlots
        // calls through device.
        FreeAllTracks();
        EmptyWaveSlots();
    }
    for (int i = 0; i < MidiSlots; ++i) MidiBank[i] = TMidiEntry{};
    CurrentMidi = -1;
    soundNotInitialised = true;
    deviceOpen = musicReady = false;
    musicTrouble.clear();
    device = std::move(replacement);
}

int InitSound()
{
    ISoundDevice& d = SoundDevice();
    if (soundNotInitialised) {
        // The table is cleared directly here, without calling the device to free anything.
        for (TWaveEntry& e : WaveBank) e = TWaveEntry{};
        soundNotInitialised = false;
        deviceOpen = d.Open();
        if (!deviceOpen) return 0;
    }
    EmptyWaveSlots();
    return 1;
}

int LoadWave(const std::string& name, uint32_t /*flags: every buffer here can set its volume*/)
{
    int slot = 0;
    while (slot < WaveSlots && WaveBank[slot].Used) ++slot;
    // -1 when all 256 slots are taken, before the file is even read.
    if (slot == WaveSlots) return -1;
    WaveFile wave;
    if (!ReadWaveFile(name, wave)) return -1;
    // The slot and the file are checked before the device, so a full table or an unreadable file
    // gives -1 even when there is no device.
    if (!deviceOpen) throw Exception("No sound device: " + SoundDevice().LastError());
    if (!PlayableWave(wave.Format, wave.Data.size())) return -1;
    SoundBuffer* b = device->MakeBuffer(wave.Format, wave.Data.data(), static_cast<uint32_t>(wave.Data.size()));
    if (!b) return -1;
    TWaveEntry& e = WaveBank[slot];
    e.Buffer = b;
    e.Used = 1;
    e.Frequency = static_cast<int32_t>(wave.Format.SamplesPerSec);
    e.Size = static_cast<int32_t>(wave.Data.size());
    e.Index = slot;
    return slot;
}

int PlayWave(int slot, uint32_t flags)
{
    // A slot without a buffer answers 1, as if it had played.
    if (!WaveSlotOk(slot) || !WaveBank[slot].Buffer) return 1;
    return device->PlayBuffer(slot, WaveBank[slot].Buffer, (flags & WavePlayLooping) != 0) ? 1 : 0;
}

int StopWave(int slot)
{
    if (!WaveSlotOk(slot) || !WaveBank[slot].Buffer) return 0;
    device->StopChannel(slot);
    return 1;
}

int SetWaveVolume(int slot, int percent)
{
    if (!WaveSlotOk(slot) || !WaveBank[slot].Buffer) return 0;
    // Example: percent 100 gives 0 (full volume), 50 gives -1500, 0 gives -3000.
    int millibels = 30 * percent - 3000;
    // Only percent from -233 (-9990) up to 100 (0) passes; 101 gives +30 and is refused.
    if (millibels > 0 || millibels < -10000) return 0;
    if (!device->SetBufferVolume(WaveBank[slot].Buffer, millibels)) return 0;
    // Volume is stored only after the device accepted the value.
    WaveBank[slot].Volume = millibels;
    return 1;
}

int InitMusic()
{
    ISoundDevice& d = SoundDevice();
    if (!deviceOpen) {
        musicTrouble = "no sound device";
        return 0;
    }
    if (!d.MidiReady()) {
        musicTrouble = d.LastError();
        return 0;
    }
    musicReady = true;
    FreeMidis();
    // Every slot is marked free and gets its own number as Index.
    for (int i = 0; i < MidiSlots; ++i) MidiBank[i] = TMidiEntry{0, i, msFree};
    CurrentMidi = -1;
    return 1;
}

int LoadMidi(const std::string& name)
{
    int slot = 0;
    while (slot < MidiSlots && MidiBank[slot].Status != msFree) ++slot;
    if (slot == MidiSlots) return -1;
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::current_path(ec);
    if (ec) return -1;
    if (!musicReady) throw Exception("Music cannot play: " + musicTrouble);
    // The name is joined to the current folder; std::filesystem keeps the name alone when it is an
    // absolute path.
    std::string path = (folder / name).string();
    // The MThd header is checked before LoadTrack, so a file without it never reaches the device.
    if (!StartsLikeMidi(path)) return -1;
    TrackId t = LoadTrack(path, MusicKind::Midi);
    if (!t) return -1;
    MidiBank[slot] = TMidiEntry{t, slot, msLoaded};
    return slot;
}

int PlayMidi(int slot)
{
    if (!MidiLoaded(slot)) return 0;
    // StopMidi clears CurrentMidi; playing the current slot again restarts it from its beginning.
    if (CurrentMidi != -1) StopMidi(CurrentMidi);
    if (!StartTrack(MidiBank[slot].Segment)) {
        // On failure the slot becomes msStopped and CurrentMidi stays -1.
        MidiBank[slot].Status = msStopped;
        return 0;
    }
    MidiBank[slot].Status = msPlaying;
    CurrentMidi = slot;
    return 1;
}

int StopMidi(int slot)
{
    if (!MidiLoaded(slot)) return 0;
    StopTrack(MidiBank[slot].Segment);
    MidiBank[slot].Status = msStopped;
    CurrentMidi = -1;
    return 1;
}

int PollMidi(int slot)
{
    if (!MidiLoaded(slot)) return 0;
    // Overwrites msLoaded too; the result is 2 (msPlaying) or 3 (msStopped).
    MidiBank[slot].Status = TrackPlaying(MidiBank[slot].Segment) ? msPlaying : msStopped;
    return MidiBank[slot].Status;
}

void FreeMidis()
{
    for (TMidiEntry& e : MidiBank) {
        // Goes through all 64 slots, free ones included; Index is kept.
        FreeTrack(e.Segment);
        e.Segment = 0;
        e.Status = msFree;
    }
}

void DoneMusic()
{
    // Stopping the performance stops every tune, not the opening song.
    if (musicReady)
        for (TMidiEntry& e : MidiBank) StopTrack(e.Segment);
    // Runs even when the music was never made ready, clearing every slot either way.
    FreeMidis();
    musicReady = false;
}
