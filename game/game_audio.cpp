// The game's sound: effects, music and the opening song.
#include <QLineEdit>

#include <cstdio>

#include "game/main_form.h"
#include "game/screens/options_form.h"
#include "platform/sound.h"
#include "platform/vcl.h"

namespace {

// The events of the effect files: number n is player 1's, n + 20 player 2's.
constexpr int EffectsPerPlayer = 13;
// Indexed by event 0 to 12, in the order of the file numbers; EffectFile reaches it through number
// % 20, so numbers 5 and 25 both name LoseLife.
constexpr const char* EffectNames[EffectsPerPlayer] = {
    "BulletShoot", "GrabHealth", "GrabMoney",       "GrabKey",         "GrabBomb",
    "LoseLife",    "Die",        "OpenDoor",        "BulletHit-Heart", "WarpToNextLevel",
    "UseHealth",   "BombExplode", "EatPigProducer",
};
// Player 2's numbers start here, so the loaded slots are 0 to 12 and 20 to 32; numbers 13 to 19
// are never loaded.
constexpr int Player2Effects = 20;

// "S05-P1-LoseLife.wav" for number 5, "S25-P2-LoseLife.wav" for number 25.
std::string EffectFile(int number)
{
    // Any number from 20 up is player 2's: 25 gives player 2 and name index 5.
    int player = number >= Player2Effects ? 2 : 1;
    char name[64];
    std::snprintf(name, sizeof name, "S%02d-P%d-%s.wav", number, player, EffectNames[number % Player2Effects]);
    return name;
}

const char* const MP3Message =
    "Error loading MP3 sounds. Please make sure the 'Sounds' folder exists in the directory of this program and "
    "that you have the latest version of windows media player installed.";
const char* const WAVMessage =
    "Error loading WAV sounds. Please make sure the 'Sounds' folder exists in the directory of this program.";
const char* const MIDIMessage =
    "Error loading MIDI Music Please make sure the 'Music' folder exists in the directory of this program.";

// Hands back null while the settings window does not exist yet, so callers can pass the result on
// without checking.
QLineEdit* SettingsEdit(QLineEdit* TOptionsForm::*edit) { return OptionsForm ? OptionsForm->*edit : nullptr; }

} // namespace

// Returns true only when an effect or the sound set-up failed; a missing opening song is reported
// but leaves the sound switched on.
bool TMainForm::LoadSounds()
{
    try {
        InitSound();
        const uint32_t flags = WaveCtrlFrequency | WaveCtrlPan | WaveCtrlVolume;
        for (int player = 0; player < 2; ++player)
            for (int event = 0; event < EffectsPerPlayer; ++event) {
                // n is 0 to 12 for player 1 and 20 to 32 for player 2.
                int n = player * Player2Effects + event;
                SoundSlots[n] = LoadWave(DataDir() + SoundsDir + EffectFile(n), flags);
            }
        // Sound counts as on only once all 26 effects have loaded.
        SoundOn = 1;
        try {
            S99.FileName = DataDir() + SoundsDir + "S99-OpeningSong.mp3";
            S99.Open();
            SongLoaded = 1;
        } catch (const std::exception& e) {
            ShowException(e);
            MessageDlg(MP3Message, mtError, mbOK);
        }
    } catch (const std::exception& e) {
        ShowException(e);
        // The settings box is turned off for good, and true tells the caller the sound failed.
        TOptionsForm::SwitchOffForGood(SettingsEdit(&TOptionsForm::SoundEdit));
        SoundOn = 0;
        MessageDlg(WAVMessage, mtError, mbOK);
        return true;
    }
    return false;
}

// Returns true only when loading threw; tunes MIDIFILE00.MID upward load until a file is missing
// or MidiSlots is reached.
bool TMainForm::LoadMusic()
{
    try {
        InitMusic();
        MidiCount = 0;
        while (MidiCount < MidiSlots) {
            ProcessMessages();
            // Closing the window here has released the music: the loading ends with the program.
            if (Quitting()) break;
            char name[32];
            std::snprintf(name, sizeof name, "MIDIFILE%02d.MID", MidiCount);
            std::string file = std::string(MusicDir) + name;
            // A gap ends the list: with files 00, 01 and 03, MidiCount stops at 2.
            if (!FileExists(file)) break;
            LoadMidi(file);
            ++MidiCount;
        }
        // Music is switched on only if at least one tune loaded.
        if (MidiCount > 0) MusicOn = 1;
    } catch (const std::exception& e) {
        ShowException(e);
        TOptionsForm::SwitchOffForGood(SettingsEdit(&TOptionsForm::MusicEdit));
        MusicOn = 0;
        MusicFailed = true;
        MessageDlg(MIDIMessage, mtError, mbOK);
        return true;
    }
    return false;
}

void TMainForm::PlayEffect(int n)
{
    // A slot of -1 holds no wave; the volume is reset to 100 before each play.
    if (!SoundOn || n < 0 || n >= static_cast<int>(SoundSlots.size()) || SoundSlots[n] == -1) return;
    SetWaveVolume(SoundSlots[n], 100);
    PlayWave(SoundSlots[n], 0);
}

void TMainForm::PlayOpeningSong()
{
    if (!SongLoaded) return;
    try {
        // Stopping first, then rewinding, makes a replay start at the beginning rather than
        // resume.
        StopOpeningSong();
        S99.Rewind();
        S99.Play();
    } catch (const std::exception& e) {
        ShowException(e);
    }
}

void TMainForm::StopOpeningSong()
{
    if (!SongLoaded) return;
    try {
        S99.Stop();
    } catch (const std::exception&) {
        ProcessMessages();
    }
}

bool TMainForm::MusicPlaying()
{
    // Bounded by MidiSlots as well as MidiCount, so no slot past the tables is polled.
    for (int k = 0; k < MidiCount && k < MidiSlots; ++k)
        if (PollMidi(k) == msPlaying) return true;
    return false;
}

int TMainForm::PlayableTunes() const
{
    int n = 0;
    for (int k = 0; k < MidiCount && k < MidiSlots; ++k) n += TuneFailed[k] ? 0 : 1;
    return n;
}

void TMainForm::PlayMusic(int k)
{
    // Only tunes that loaded can be chosen.
    int tunes = std::min<int>(MidiCount, MidiSlots);
    // Once quitting has released the tunes, a game loop still winding down asks for none.
    if (!MusicOn || Quitting() || k < 0 || k >= tunes) return;
    // A tune that failed before gives its turn to the next one that may still play.
    for (int step = 0; step < tunes && TuneFailed[k]; ++step) k = (k + 1) % tunes;
    // Every tune has failed after a full turn around the list, so nothing plays; with three tunes,
    // k = 1 failed and 2 good, tune 2 plays.
    if (TuneFailed[k]) return;
    // A tune that returns 0 is marked and reported once; later requests skip it.
    if (PlayMidi(k) == 0) {
        TuneFailed[k] = true;
        MessageDlg("Error playing MIDI music file # " + std::to_string(k), mtError, mbOK);
    }
}

void TMainForm::StopMusic()
{
    for (int k = 0; k < MidiCount && k < MidiSlots; ++k) StopMidi(k);
}
