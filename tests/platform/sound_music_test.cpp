// The music half of the sound module and the opening song's player: tunes in slots taking turns
// on the one music stream, which the song shares. A recording device stands in for the output.
#include <gtest/gtest.h>

#include "platform/media_player.h"
#include "platform/recording_sound_device.h"
#include "platform/sound.h"
#include "platform/vcl.h"
#include "support/sound_files.h"

namespace {

class MidiBankTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dev = &UseRecordingSoundDevice();
        ASSERT_EQ(InitSound(), 1);
        ASSERT_EQ(InitMusic(), 1);
        WriteBytes("a.mid", MidiTune());
        WriteBytes("b.mid", MidiTune(2));
        WriteBytes("song.mp3", Bytes(64, 0xFF));
    }
    void TearDown() override
    {
        DoneMusic();
        UseSoundDevice(nullptr);
    }

    ScratchFolder folder;
    RecordingSoundDevice* dev = nullptr;
};

std::string PlayingFile(const RecordingSoundDevice& d)
{
    return d.Playing() ? std::filesystem::path(d.Playing()->Path).filename().string() : "";
}

TEST_F(MidiBankTest, StartingATuneStopsTheCurrentOneAndStoppingClearsCurrentMidi)
{
    int a = LoadMidi("a.mid"), b = LoadMidi("b.mid");
    ASSERT_EQ(a, 0);
    ASSERT_EQ(b, 1);
    EXPECT_EQ(MidiBank[a].Status, msLoaded);
    EXPECT_EQ(CurrentMidi, -1);

    EXPECT_EQ(PlayMidi(a), 1);
    EXPECT_EQ(MidiBank[a].Status, msPlaying);
    EXPECT_EQ(CurrentMidi, a);
    EXPECT_EQ(PlayingFile(*dev), "a.mid");

    EXPECT_EQ(PlayMidi(b), 1);
    EXPECT_EQ(MidiBank[a].Status, msStopped);
    EXPECT_EQ(MidiBank[b].Status, msPlaying);
    EXPECT_EQ(CurrentMidi, b);

    // Stopping a tune that is not current clears CurrentMidi but leaves b playing.
    EXPECT_EQ(StopMidi(a), 1);
    EXPECT_EQ(CurrentMidi, -1);
    EXPECT_EQ(PlayingFile(*dev), "b.mid");
    EXPECT_EQ(PollMidi(b), msPlaying);
    EXPECT_EQ(PollMidi(a), msStopped);

    // A free slot: 0, and CurrentMidi stays as it is.
    ASSERT_EQ(PlayMidi(b), 1);
    EXPECT_EQ(PlayMidi(5), 0);
    EXPECT_EQ(StopMidi(5), 0);
    EXPECT_EQ(PollMidi(5), 0);
    EXPECT_EQ(PlayMidi(-1), 0);
    EXPECT_EQ(PlayMidi(MidiSlots), 0);
    EXPECT_EQ(CurrentMidi, b);

    // The tune plays to its end: the poll says so and stores it.
    dev->EndMusic();
    EXPECT_EQ(PollMidi(b), msStopped);
    EXPECT_EQ(MidiBank[b].Status, msStopped);

    // Playing the current tune again starts it from the beginning.
    dev->Log.clear();
    ASSERT_EQ(PlayMidi(b), 1);
    ASSERT_EQ(PlayMidi(b), 1);
    EXPECT_EQ(dev->Log, (std::vector<std::string>{"music b.mid", "halt", "music b.mid"}));
}

TEST_F(MidiBankTest, OnlyStandardMidiFilesLoadAndTheBankHoldsSixtyFour)
{
    WriteBytes("noise.mid", Bytes{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0});
    WriteBytes("short.mid", Bytes{'M', 'T'});
    EXPECT_EQ(LoadMidi("noise.mid"), -1);
    EXPECT_EQ(LoadMidi("short.mid"), -1);
    EXPECT_EQ(LoadMidi("missing.mid"), -1);
    for (int i = 0; i < MidiSlots; ++i) ASSERT_EQ(LoadMidi("a.mid"), i);
    EXPECT_EQ(LoadMidi("a.mid"), -1);
    EXPECT_EQ(dev->TracksLive, MidiSlots);
    FreeMidis();
    EXPECT_EQ(dev->TracksLive, 0);
    for (const TMidiEntry& e : MidiBank) EXPECT_EQ(e.Status, msFree);
    EXPECT_EQ(LoadMidi("b.mid"), 0);
}

TEST_F(MidiBankTest, ATuneTheStreamWillNotStartIsReportedAsNotPlaying)
{
    int a = LoadMidi("a.mid");
    dev->MusicPlayFails = true;
    EXPECT_EQ(PlayMidi(a), 0);
    EXPECT_EQ(MidiBank[a].Status, msStopped);
    EXPECT_EQ(CurrentMidi, -1);
}

TEST_F(MidiBankTest, TheSongAndTheTunesShareTheStreamWithoutCuttingEachOtherOff)
{
    int a = LoadMidi("a.mid");
    TMediaPlayer song;
    song.FileName = "song.mp3";
    song.Open();
    song.Play();
    EXPECT_TRUE(song.Playing());
    // A tune that is not playing cannot stop the song.
    EXPECT_EQ(StopMidi(a), 1);
    EXPECT_TRUE(song.Playing());
    EXPECT_EQ(PollMidi(a), msStopped);
    // A tune started after the song replaces it; stopping the song then leaves the tune alone.
    ASSERT_EQ(PlayMidi(a), 1);
    EXPECT_FALSE(song.Playing());
    song.Stop();
    EXPECT_EQ(PollMidi(a), msPlaying);
    // Rewind and Play start the song from its beginning again.
    song.Rewind();
    song.Play();
    EXPECT_EQ(PlayingFile(*dev), "song.mp3");
    // Quitting stops the tunes only.
    DoneMusic();
    EXPECT_TRUE(song.Playing());
}

TEST_F(MidiBankTest, TheSongPlayerThrowsWhenItCannotOpenOrPlay)
{
    TMediaPlayer song;
    EXPECT_THROW(song.Play(), Exception);
    EXPECT_THROW(song.Stop(), Exception);
    EXPECT_THROW(song.Rewind(), Exception);
    song.FileName = "missing.mp3";
    EXPECT_THROW(song.Open(), Exception);
    song.FileName = "song.mp3";
    song.Open();
    dev->MusicPlayFails = true;
    EXPECT_THROW(song.Play(), Exception);
    EXPECT_FALSE(song.Playing());
}

TEST(MidiBankWithoutSynthesiser, InitMusicFailsAndLoadingAFileThrows)
{
    ScratchFolder folder;
    WriteBytes("a.mid", MidiTune());
    struct {
        const char* what;
        bool openFails;
        bool midiMissing;
    } cases[] = {{"no sound device", true, false}, {"no synthesiser or sound font", false, true}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingSoundDevice& dev = UseRecordingSoundDevice();
        dev.OpenFails = c.openFails;
        dev.MidiMissing = c.midiMissing;
        InitSound();
        EXPECT_EQ(InitMusic(), 0);
        EXPECT_THROW(LoadMidi("a.mid"), Exception);
        EXPECT_EQ(PlayMidi(0), 0);
        DoneMusic();
        DoneMusic();
        EXPECT_EQ(dev.TracksLive, 0);
    }
    // Quitting before any set-up releases nothing and does not fail.
    UseRecordingSoundDevice();
    FreeMidis();
    DoneMusic();
    UseSoundDevice(nullptr);
}

} // namespace
