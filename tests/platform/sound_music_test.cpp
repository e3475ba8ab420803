// The music half of the sound module and the opening song's player: tunes in slots taking turns
// on the one music stream, which the song shares. A recording device stands in for the output.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/media_player.h"
#include "platform/midi_times.h"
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

// A tune has ended 0.3 s after its last note's release, however long the synthesiser's echo or
// the file's silence after it: the stream stops then. The song has no notes; the stream tells its end.
TEST_F(MidiBankTest, ATuneEndsShortlyAfterItsLastNotesRelease)
{
    WriteBytes("rest.mid", MidiTune(2, 192));   // released at 1 s, the file ends at 2 s
    int tune = LoadMidi("rest.mid");
    ASSERT_EQ(PlayMidi(tune), 1);
    dev->PlayedSeconds = 1.29;
    EXPECT_EQ(PollMidi(tune), msPlaying);
    dev->Log.clear();
    dev->PlayedSeconds = 1.3;
    EXPECT_EQ(PollMidi(tune), msStopped);
    EXPECT_EQ(dev->Log, std::vector<std::string>{"halt"});
    EXPECT_EQ(dev->Playing(), nullptr);
    EXPECT_EQ(StopMidi(tune), 1);
    EXPECT_EQ(dev->Log, std::vector<std::string>{"halt"}) << "a tune that has ended is not stopped again";

    TMediaPlayer song;
    song.FileName = "song.mp3";
    song.Open();
    song.Play();
    dev->PlayedSeconds = 1000;
    EXPECT_TRUE(song.Playing());
}

// Bytes of a Standard MIDI File: its division and its tracks' events (each track is closed with
// its end).
Bytes Smf(uint16_t division, std::initializer_list<Bytes> tracks)
{
    Bytes f = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, static_cast<uint8_t>(tracks.size()),
               static_cast<uint8_t>(division >> 8), static_cast<uint8_t>(division)};
    for (Bytes t : tracks) {
        t.insert(t.end(), {0x00, 0xFF, 0x2F, 0x00});
        f.insert(f.end(), {'M', 'T', 'r', 'k', 0, 0, static_cast<uint8_t>(t.size() >> 8), static_cast<uint8_t>(t.size())});
        f.insert(f.end(), t.begin(), t.end());
    }
    return f;
}

TEST(MidiTimes, TheLastNotesReleaseAndTheLastEventInSeconds)
{
    const Bytes tempos = {0x00, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90,         // 250,000 us a quarter
                          0x60, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40};        // 1 s a quarter from tick 96
    struct {
        const char* what;
        Bytes file;
        double notesEnd, end;
        int tracks, notes;
    } cases[] = {
        {"two quarters, then a rest", Bytes(MidiTune(2, 192)), 1.0, 2.0, 1, 2},
        {"a tempo change on the way", Smf(96, {tempos, {0x00, 0x90, 60, 100, 0x81, 0x40, 0x80, 60, 0}}), 1.25, 1.25, 2, 1},
        {"running status, a note-on of velocity 0 releases",
         Smf(96, {{0x00, 0x91, 60, 100, 0x00, 64, 100, 0x60, 60, 0, 0x60, 64, 0, 0x60, 0xB1, 7, 100}}), 1.0, 1.5, 1, 2},
        {"all notes off releases", Smf(96, {{0x00, 0x92, 60, 100, 0x30, 0xB2, 123, 0, 0x60, 0xC2, 5}}), 0.25, 0.75, 1, 1},
        {"a note never released ends with its track", Smf(96, {{0x00, 0x93, 60, 100, 0x60, 0xFF, 0x01, 0x01, 'x'}}), 0.5,
         0.5, 1, 1},
        {"a release of a note that never sounded", Smf(96, {{0x00, 0x83, 60, 0, 0x60, 0xF0, 0x01, 0xF7}}), -1, 0.5, 1, 0},
        {"time code: 25 frames of 40 ticks a second", Smf(0xE728, {{0x00, 0x90, 60, 1, 0x87, 0x68, 0x80, 60, 0}}), 1.0,
         1.0, 1, 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        MidiTimes t;
        ASSERT_TRUE(ReadMidiTimes(std::string(c.file.begin(), c.file.end()), t));
        EXPECT_NEAR(t.NotesEnd, c.notesEnd, 1e-9);
        EXPECT_NEAR(t.End, c.end, 1e-9);
        EXPECT_EQ(t.Tracks, c.tracks);
        EXPECT_EQ(t.Notes, c.notes);
    }
}

// Sixteen of the longest deltas take a track past 2^32 ticks in a hundred bytes: counted in 32
// bits, the ticks went back to 16 and the last event came long before the last release.
TEST(MidiTimes, TicksPastThirtyTwoBitsGoOnCounting)
{
    Bytes far = {0x00, 0x90, 60, 100};
    for (int i = 0; i < 16; ++i) far.insert(far.end(), {0xFF, 0xFF, 0xFF, 0x7F, 0xB0, 7, 100});
    far.insert(far.end(), {0x00, 0x80, 60, 0, 0x20, 0xB0, 7, 100});
    const Bytes file = Smf(96, {far});
    MidiTimes t;
    ASSERT_TRUE(ReadMidiTimes(std::string(file.begin(), file.end()), t));
    const double releaseTick = 16.0 * 0x0FFFFFFF;
    EXPECT_DOUBLE_EQ(t.NotesEnd, releaseTick / 96 * 0.5);
    EXPECT_DOUBLE_EQ(t.End, (releaseTick + 32) / 96 * 0.5);
}

TEST(MidiTimes, FilesThatAreNoStandardMidiFileAreRefused)
{
    Bytes whole = MidiTune(2);
    Bytes cut(whole.begin(), whole.end() - 6);
    Bytes noTrack(whole.begin(), whole.begin() + 14);
    Bytes badStatus = Smf(96, {{0x00, 0x40, 60, 100}});
    Bytes longDelta = Smf(96, {{0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x90, 60, 1}});
    for (const Bytes& b : {Bytes{}, Bytes(20, 'M'), cut, noTrack, badStatus, longDelta}) {
        MidiTimes t;
        EXPECT_FALSE(ReadMidiTimes(std::string(b.begin(), b.end()), t)) << b.size() << " bytes";
    }
    MidiTimes t;
    EXPECT_FALSE(ReadMidiFileTimes("missing.mid", t));

    // A good tune followed by zeros up to 1 GiB is too big to be a tune, and is not read.
    const std::string longTune = (std::filesystem::temp_directory_path() / ("zarv-long-tune-" + std::to_string(getpid()) + ".mid")).string();
    std::ofstream(longTune, std::ios::binary).write(reinterpret_cast<const char*>(whole.data()), whole.size());
    ASSERT_TRUE(ReadMidiFileTimes(longTune, t));
    ASSERT_EQ(truncate(longTune.c_str(), 1LL << 30), 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(ReadMidiFileTimes(longTune, t));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    std::filesystem::remove(longTune);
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
