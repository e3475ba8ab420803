// The game's sound: loading the effects and the opening song, counting and loading the music,
// playing effects and tunes for the game, and the players' joystick reads. The sound files are
// written by the tests into a scratch data folder; a recording device stands in for the output.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <QApplication>
#include <QCloseEvent>

#include "game/main_form.h"
#include "game/screens/options_form.h"
#include "platform/joystick.h"
#include "platform/recording_sound_device.h"
#include "platform/sound.h"
#include "platform/vcl.h"
#include "support/sound_files.h"

namespace {

// Makes one QApplication for the whole test program. argc and argv are static because QApplication
// keeps referring to them for as long as it lives.
void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "game_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QApplication(argc, argv);
}

// The effect files, by number, as the game names them.
const std::vector<std::pair<int, const char*>> EffectFiles = {
    {0, "S00-P1-BulletShoot.wav"},       {1, "S01-P1-GrabHealth.wav"},      {2, "S02-P1-GrabMoney.wav"},
    {3, "S03-P1-GrabKey.wav"},           {4, "S04-P1-GrabBomb.wav"},        {5, "S05-P1-LoseLife.wav"},
    {6, "S06-P1-Die.wav"},               {7, "S07-P1-OpenDoor.wav"},        {8, "S08-P1-BulletHit-Heart.wav"},
    {9, "S09-P1-WarpToNextLevel.wav"},   {10, "S10-P1-UseHealth.wav"},      {11, "S11-P1-BombExplode.wav"},
    {12, "S12-P1-EatPigProducer.wav"},   {20, "S20-P2-BulletShoot.wav"},    {21, "S21-P2-GrabHealth.wav"},
    {22, "S22-P2-GrabMoney.wav"},        {23, "S23-P2-GrabKey.wav"},        {24, "S24-P2-GrabBomb.wav"},
    {25, "S25-P2-LoseLife.wav"},         {26, "S26-P2-Die.wav"},            {27, "S27-P2-OpenDoor.wav"},
    {28, "S28-P2-BulletHit-Heart.wav"},  {29, "S29-P2-WarpToNextLevel.wav"}, {30, "S30-P2-UseHealth.wav"},
    {31, "S31-P2-BombExplode.wav"},      {32, "S32-P2-EatPigProducer.wav"},
};

// The texts the game shows after the exception box when the song, the effects or the music fail to
// load. The tests compare them word for word.
const std::string MP3Message =
    "Error loading MP3 sounds. Please make sure the 'Sounds' folder exists in the directory of this program and "
    "that you have the latest version of windows media player installed.";
const std::string WAVMessage =
    "Error loading WAV sounds. Please make sure the 'Sounds' folder exists in the directory of this program.";
const std::string MIDIMessage =
    "Error loading MIDI Music Please make sure the 'Music' folder exists in the directory of this program.";

// Each test gets a new recording device as the sound device, and a responder that logs each box as
// kind and text and answers OK. The global OptionsForm is made before the main window and freed
// after it, because loading turns its switches off.
class GameAudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureApplication();
        dev = &UseRecordingSoundDevice();
        SetMessageBoxResponder([this](const ShownBox& b) {
            boxes.push_back(b.kind + ": " + b.text);
            return mrOk;
        });
        OptionsForm = new TOptionsForm;
        form = std::make_unique<TMainForm>();
    }
    void TearDown() override
    {
        form.reset();
        delete OptionsForm;
        OptionsForm = nullptr;
        ClearMessageBoxResponder();
        UseSoundDevice(nullptr);
    }

    // Every effect file, each wave's first sample marking its number, and the opening song.
    void WriteSounds(std::initializer_list<int> leaveOut = {})
    {
        // The effect's own number goes into its wave, so MarkOf can later read back which file
        // landed in a slot. Numbers in leaveOut are skipped to stand for missing files.
        for (auto& [n, file] : EffectFiles)
            if (std::find(leaveOut.begin(), leaveOut.end(), n) == leaveOut.end())
                WriteBytes(std::filesystem::path("Sounds") / file, PlainWave(5, static_cast<int16_t>(n)));
        // The song is only 128 filler bytes. The tests play it only on the recording device, and
        // the one test on the real device removes it first.
        WriteBytes("Sounds/S99-OpeningSong.mp3", Bytes(128, 0xFF));
    }
    // Music files by number; a damaged one holds bytes that are no MIDI file.
    void WriteMusic(int n, bool damaged = false)
    {
        char name[32];
        std::snprintf(name, sizeof name, "Music/MIDIFILE%02d.MID", n);
        // A damaged file is 40 filler bytes. MidiTune gives a tune that loads.
        WriteBytes(name, damaged ? Bytes(40, 0x33) : MidiTune());
    }
    // The effect number whose wave sits in slot (the first sample of its data).
    static int MarkOf(int slot)
    {
        // Reads the first sample of the slot's recorded buffer, low byte first. The cast to
        // int16_t keeps the mark signed.
        const Bytes& d = RecordingSoundDevice::BufferOf(WaveBank[slot].Buffer).Data;
        return static_cast<int16_t>(d[0] | d[1] << 8);
    }
    std::string PlayingFile() const
    {
        // Gives only the file name, so the tests need not know the folder. The result is empty
        // when nothing plays.
        return dev->Playing() ? std::filesystem::path(dev->Playing()->Path).filename().string() : "";
    }
    std::vector<std::string> Log(const std::string& prefix) const
    {
        // Keeps the log lines that begin with prefix; rfind from position 0 tests only the start.
        std::vector<std::string> out;
        for (const std::string& l : dev->Log)
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }

    ScratchFolder folder;
    RecordingSoundDevice* dev = nullptr;
    std::vector<std::string> boxes;
    std::unique_ptr<TMainForm> form;
};

TEST_F(GameAudioTest, EveryEffectLoadsIntoTheSlotOfItsNumber)
{
    WriteSounds();
    EXPECT_FALSE(form->LoadSounds());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(form->SoundOn, 1);
    EXPECT_EQ(form->SongLoaded, 1);
    // Slots are handed out in table order, so the k-th loaded effect takes slot k. For example,
    // effect 20 follows effects 0 to 12 and so takes slot 13.
    int slot = 0;
    for (auto& [n, file] : EffectFiles) {
        SCOPED_TRACE(file);
        ASSERT_EQ(form->SoundSlots[n], slot++);
        EXPECT_EQ(MarkOf(form->SoundSlots[n]), n);
    }
    // Numbers between the two players' ranges, and past them, have no slot and hold -1.
    for (int n : {13, 19, 33, 49}) EXPECT_EQ(form->SoundSlots[n], -1) << n;
}

TEST_F(GameAudioTest, MissingEffectFilesStaySilentWithoutAMessage)
{
    WriteSounds({5, 25, 32});
    EXPECT_FALSE(form->LoadSounds());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(form->SoundOn, 1);
    for (int n : {5, 25, 32}) EXPECT_EQ(form->SoundSlots[n], -1) << n;
    // The remaining effects still load: effect 26 carries its own wave even though its neighbour
    // 25 is missing.
    EXPECT_EQ(MarkOf(form->SoundSlots[26]), 26);
}

TEST_F(GameAudioTest, AMissingSongIsReportedAndNeverTouched)
{
    WriteSounds();
    std::filesystem::remove("Sounds/S99-OpeningSong.mp3");
    EXPECT_FALSE(form->LoadSounds());
    ASSERT_EQ(boxes.size(), 2u);
    // The text of the exception is not fixed, so only its kind is checked.
    EXPECT_EQ(boxes[0].rfind("exception: ", 0), 0u);
    EXPECT_EQ(boxes[1], "error: " + MP3Message);
    EXPECT_EQ(form->SongLoaded, 0);
    EXPECT_EQ(form->SoundOn, 1);
    // After the log is cleared, playing and stopping the missing song must not reach the device at
    // all.
    dev->Log.clear();
    form->PlayOpeningSong();
    form->StopOpeningSong();
    EXPECT_TRUE(dev->Log.empty());
}

TEST_F(GameAudioTest, WithoutASoundDeviceTheSoundSwitchGoesOffForGood)
{
    WriteSounds();
    struct {
        const char* what;
        bool sdl;
    } cases[] = {{"the device will not open", false}, {"SDL knows no such audio driver", true}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Covers two ways to lose the device: the recording device refusing to open, and the real
        // SDL device given a driver name that SDL does not know.
        ScopedEnv driver("SDL_AUDIODRIVER", c.sdl ? "no-such-driver" : "dummy");
        if (c.sdl) UseSoundDevice(MakeSdlSoundDevice());
        else UseRecordingSoundDevice().OpenFails = true;
        boxes.clear();
        // A new main window is made after the device is chosen, and the sound switch is set on and
        // enabled. The test can then see LoadSounds turn it off and grey it out.
        form = std::make_unique<TMainForm>();
        OptionsForm->SoundEdit->setText("On");
        OptionsForm->SoundEdit->setEnabled(true);
        // Here LoadSounds returns true, where it returns false in the tests that keep a device.
        EXPECT_TRUE(form->LoadSounds());
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].rfind("exception: ", 0), 0u);
        EXPECT_EQ(boxes[1], "error: " + WAVMessage);
        EXPECT_EQ(form->SoundOn, 0);
        EXPECT_EQ(form->SongLoaded, 0);
        EXPECT_EQ(OptionsForm->SoundEdit->text(), "Off");
        EXPECT_FALSE(OptionsForm->SoundEdit->isEnabled());
        for (int s : form->SoundSlots) EXPECT_EQ(s, -1);
    }
}

TEST_F(GameAudioTest, AnEffectPlaysAtFullVolumeOnlyWhenSoundIsOnAndItLoaded)
{
    WriteSounds({31});
    ASSERT_FALSE(form->LoadSounds());
    struct {
        const char* what;
        bool soundOn;
        int effect;
        bool plays;
    } cases[] = {
        {"player 1's lose-life", true, 5, true},  {"player 2's lose-life", true, 25, true},
        {"player 2's pig producer", true, 32, true}, {"sound switched off", false, 5, false},
        {"an effect whose file is missing", true, 31, false}, {"a number outside the table", true, 15, false},
        {"a number past the table", true, 50, false}, {"a negative number", true, -1, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only 25 slots exist: 26 effect files minus the left-out 31. Each gets volume 50 first. A
        // played effect must leave its slot at 0, and an effect that does not play must leave
        // every slot at -1500, the value that volume 50 stores.
        form->SoundOn = c.soundOn;
        for (int s = 0; s < 25; ++s) SetWaveVolume(s, 50);
        dev->Log.clear();
        form->PlayEffect(c.effect);
        if (!c.plays) {
            EXPECT_TRUE(dev->Log.empty());
            for (int s = 0; s < 25; ++s) EXPECT_EQ(WaveBank[s].Volume, -1500);
            continue;
        }
        int slot = form->SoundSlots[c.effect];
        EXPECT_EQ(dev->Log, std::vector<std::string>{"play " + std::to_string(slot)});
        EXPECT_EQ(MarkOf(slot), c.effect);
        EXPECT_EQ(WaveBank[slot].Volume, 0);
    }
}

TEST_F(GameAudioTest, MusicFilesAreCountedInAnUnbrokenRowFromZero)
{
    struct {
        const char* what;
        std::vector<int> files;
        bool musicOnBefore;
        int count;
        bool musicOn;
    } cases[] = {
        {"00 and 02 without 01", {0, 2}, false, 1, true},
        {"00 to 02", {0, 1, 2}, false, 3, true},
        {"none, music off", {}, false, 0, false},
        {"none, music on", {}, true, 0, true},
        {"01 without 00", {1}, false, 0, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Files stay between cases, so the folder is emptied first. Each case also gets a new
        // device, InitSound and a new window, so no earlier case's tunes count.
        std::filesystem::remove_all("Music");
        for (int n : c.files) WriteMusic(n);
        UseRecordingSoundDevice();
        InitSound();
        boxes.clear();
        form = std::make_unique<TMainForm>();
        form->MusicOn = c.musicOnBefore;
        EXPECT_FALSE(form->LoadMusic());
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(form->MidiCount, c.count);
        // Counting stops at the first missing number: 00 and 02 count 1, and 01 alone counts 0.
        // Any counted file turns music on; with none, the earlier switch value stays.
        EXPECT_EQ(form->MusicOn, c.musicOn);
        EXPECT_FALSE(form->MusicFailed);
    }
}

TEST_F(GameAudioTest, AtMostSixtyFourMusicFilesAreCounted)
{
    for (int n = 0; n < 66; ++n) WriteMusic(n);
    InitSound();
    EXPECT_FALSE(form->LoadMusic());
    // Sixty-six files are written, but counting stops at MidiSlots. Slot 63 holds a loaded tune,
    // and files 64 and 65 are left uncounted.
    EXPECT_EQ(form->MidiCount, MidiSlots);
    EXPECT_EQ(MidiBank[63].Status, msLoaded);
}

TEST_F(GameAudioTest, WithoutASynthesiserMusicFilesGiveOneMessageAndTheSwitchGoesOff)
{
    struct {
        const char* what;
        bool file;
        std::vector<std::string> boxes;
    } cases[] = {
        {"a music file exists", true, {"exception", "error: " + MIDIMessage}},
        {"no music file", false, {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all("Music");
        if (c.file) WriteMusic(0);
        // MidiMissing makes the recording device lack a synthesiser. With a file, LoadMusic
        // returns true, shows one pair of boxes and turns the music switch off and disabled.
        // Without a file nothing is tried, so no box appears and the switch stays as set.
        UseRecordingSoundDevice().MidiMissing = true;
        InitSound();
        boxes.clear();
        form = std::make_unique<TMainForm>();
        OptionsForm->MusicEdit->setText("On");
        OptionsForm->MusicEdit->setEnabled(true);
        form->MusicOn = 1;
        EXPECT_EQ(form->LoadMusic(), c.file);
        // Exception texts vary, so each is cut to its kind before the comparison.
        for (std::string& b : boxes)
            if (b.rfind("exception: ", 0) == 0) b = "exception";
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(form->MidiCount, 0);
        EXPECT_EQ(form->MusicFailed, c.file);
        EXPECT_EQ(form->MusicOn, c.file ? 0 : 1);
        EXPECT_EQ(OptionsForm->MusicEdit->text(), c.file ? "Off" : "On");
        EXPECT_EQ(OptionsForm->MusicEdit->isEnabled(), !c.file);
    }
}

// The window closed while the music loads: the loading loop ends there, without loading the
// next file from the released music and without an error box while the program ends.
TEST_F(GameAudioTest, ClosingTheWindowWhileTheMusicLoadsEndsTheLoadingQuietly)
{
    for (int n = 0; n < 3; ++n) WriteMusic(n);
    InitSound();
    // The close event is posted before loading starts, so it is delivered while LoadMusic lets
    // events through partway.
    QCoreApplication::postEvent(form.get(), new QCloseEvent);
    EXPECT_FALSE(form->LoadMusic());
    EXPECT_TRUE(form->Quitting());
    EXPECT_EQ(boxes, std::vector<std::string>{});
    EXPECT_FALSE(form->MusicFailed);
    EXPECT_TRUE(OptionsForm->MusicEdit->isEnabled());
    // Quitting leaves the application marked as ending; the mark is cleared so later tests run
    // normally.
    ResetApplicationTerminated();
}

TEST_F(GameAudioTest, ATuneThatCannotPlayIsReportedOnceAndNotPlayedAgain)
{
    WriteMusic(0);
    WriteMusic(1, true);
    WriteMusic(2);
    InitSound();
    ASSERT_FALSE(form->LoadMusic());
    ASSERT_EQ(form->MidiCount, 3);
    // File 01 is damaged, yet before any play the count and the playable tunes are both 3.
    EXPECT_EQ(form->PlayableTunes(), 3);

    // The damaged file took no slot: tune 1 is file 02, and tune 2 holds nothing.
    form->PlayMusic(1);
    EXPECT_EQ(PlayingFile(), "MIDIFILE02.MID");
    EXPECT_TRUE(form->MusicPlaying());
    form->PlayMusic(2);
    // The box names the tune number, 2, not the file it was expected from.
    EXPECT_EQ(boxes, std::vector<std::string>{"error: Error playing MIDI music file # 2"});
    EXPECT_EQ(form->PlayableTunes(), 2);
    // Asked again, tune 2 gives its turn to the next tune that plays, without a box.
    for (int pass = 0; pass < 3; ++pass) form->PlayMusic(2);
    EXPECT_EQ(boxes.size(), 1u);
    // There are three tunes and tune 2 is skipped, so the turn wraps round to tune 0, file 00.
    EXPECT_EQ(PlayingFile(), "MIDIFILE00.MID");

    // EndMusic ends the tune as if it had run out, so MusicPlaying turns false without any
    // StopMusic.
    dev->EndMusic();
    EXPECT_FALSE(form->MusicPlaying());
    form->PlayMusic(0);
    EXPECT_TRUE(form->MusicPlaying());
    form->StopMusic();
    EXPECT_FALSE(form->MusicPlaying());
    EXPECT_EQ(dev->Playing(), nullptr);
}

TEST_F(GameAudioTest, WhenNoTuneCanPlayNoneIsAskedFor)
{
    WriteMusic(0, true);
    InitSound();
    ASSERT_FALSE(form->LoadMusic());
    ASSERT_EQ(form->MidiCount, 1);
    // Asks for a tune only while one is playable and none plays. The single damaged tune gives one
    // box; then PlayableTunes is 0 and the loop asks no more.
    for (int pass = 0; pass < 5; ++pass)
        if (form->PlayableTunes() > 0 && !form->MusicPlaying()) form->PlayMusic(0);
    EXPECT_EQ(boxes, std::vector<std::string>{"error: Error playing MIDI music file # 0"});
    EXPECT_EQ(form->PlayableTunes(), 0);
    // A direct request for the unplayable tune also stays silent.
    form->PlayMusic(0);
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(GameAudioTest, AfterQuittingNoTuneIsAskedFor)
{
    WriteMusic(0);
    InitSound();
    ASSERT_FALSE(form->LoadMusic());
    form->QuitProgram();
    // The music is released after quitting, as at the program's end. PlayMusic must then neither
    // show a box nor reach the device.
    FreeMidis();
    form->PlayMusic(0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(Log("music").empty());
}

TEST_F(GameAudioTest, MusicSwitchedOffPlaysNoTune)
{
    WriteMusic(0);
    InitSound();
    ASSERT_FALSE(form->LoadMusic());
    form->MusicOn = 0;
    form->PlayMusic(0);
    EXPECT_FALSE(form->MusicPlaying());
    EXPECT_TRUE(Log("music").empty());
}

TEST_F(GameAudioTest, TheOpeningSongPlaysStopsAndAFailureToStartItIsOnlyShown)
{
    WriteSounds();
    ASSERT_FALSE(form->LoadSounds());
    form->PlayOpeningSong();
    EXPECT_EQ(PlayingFile(), "S99-OpeningSong.mp3");
    form->StopOpeningSong();
    EXPECT_EQ(dev->Playing(), nullptr);
    // With MusicPlayFails the device refuses to start the song. PlayOpeningSong must not throw; it
    // only shows the exception box.
    dev->MusicPlayFails = true;
    EXPECT_NO_THROW(form->PlayOpeningSong());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("exception: ", 0), 0u);
}

TEST_F(GameAudioTest, TheRealDevicePlaysAnEffectAndFindsNoSong)
{
    WriteSounds();
    std::filesystem::remove("Sounds/S99-OpeningSong.mp3");
    UseSoundDevice(MakeSdlSoundDevice());
    ASSERT_FALSE(form->LoadSounds());
    ASSERT_TRUE(SoundDeviceOpen());
    // back() checks that the MP3 message comes last, without pinning the boxes before it.
    EXPECT_EQ(boxes.back(), "error: " + MP3Message);
    form->PlayEffect(3);
    // On the real device the slot number is the mixer channel. Effect 3's channel plays, and
    // player 2's matching effect 23 stays silent.
    EXPECT_TRUE(Mix_Playing(form->SoundSlots[3]));
    EXPECT_FALSE(Mix_Playing(form->SoundSlots[23]));
}

TEST_F(GameAudioTest, AJoystickReadHandsOnTheSharedValues)
{
    // A virtual SDL joystick with two axes and two buttons stands in for a pad.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    UseJoystickBackend(MakeSdlJoystickBackend([] { return true; }));
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.naxes = 2;
    desc.nbuttons = 2;
    desc.name = "Pad";
    SDL_Joystick* pad = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&desc));
    ASSERT_EQ(InitDirectInput(), 0);
    ASSERT_EQ(AcquireJoystick(0, 1), 0);
    // Axis 0 at SDL's lowest value, -32768, must read as JoyX -1000. Button index 1 must read as
    // JoyButton2.
    SDL_JoystickSetVirtualAxis(pad, 0, -32768);
    SDL_JoystickSetVirtualButton(pad, 1, 1);

    JoystickReading r1, r2;
    // The JoyY of 77 must be replaced by player 1's value, which shows that the read copied it.
    r2.JoyY = 77;
    EXPECT_EQ(form->ReadJoystick(1, r1), 0);  // takes the device
    EXPECT_EQ(form->ReadJoystick(1, r1), 0);
    EXPECT_EQ(r1.JoyX, -1000);
    EXPECT_EQ(r1.JoyButton2, 1);
    // Player 2 has no joystick bound: its read hands on player 1's values.
    EXPECT_EQ(form->ReadJoystick(2, r2), 0);
    EXPECT_EQ(r2.JoyX, -1000);
    EXPECT_EQ(r2.JoyY, r1.JoyY);
    EXPECT_EQ(r2.JoyButton2, 1);
    // A detached controller fails, and the reading is left as it was.
    SDL_JoystickDetachVirtual(0);
    r1.JoyX = 5;
    EXPECT_LT(form->ReadJoystick(1, r1), 0);
    // The failed read leaves the earlier value 5 in place.
    EXPECT_EQ(r1.JoyX, 5);

    UseJoystickBackend(nullptr);
    SDL_JoystickClose(pad);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

} // namespace
