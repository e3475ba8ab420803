// Files the game reads while it starts that are not what they should be: a named pipe, which the
// program does not wait for, and files far too big for their kind (the file made 3 GiB long with
// zeros that take no room on disk, a tune followed by zeros up to 1 GiB, a progressive JPEG of
// 10,000 scans named as the title picture), which are not read. Each file's reader takes the
// path of a missing or damaged file of its kind at once, shows that file's message (or none,
// where such a file shows none) and the program carries on or ends as it does without the file,
// taking no more time and memory than a usual start. The shipped data stands in a data folder of
// the test's own, with the real devices.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

#include <fstream>

#include "device_session.h"
#include "game/menu_image.h"
#include "support/jpeg_files.h"
#include "support/memory_peak.h"
#include "support/pipe_watchdog.h"
#include "support/sound_files.h"

namespace fs = std::filesystem;

namespace {

const std::string ObjectsMessage =
    "error: Error loading objects. Please make sure the objects directory exists and that it is in the same "
    "directory as this program.";
const std::string LevelsMessage =
    "error: Error loading levels (no levels found). Please make sure the FELDS directory exists and that it is in "
    "the same directory as this program.";
const std::string MP3Message =
    "error: Error loading MP3 sounds. Please make sure the 'Sounds' folder exists in the directory of this program "
    "and that you have the latest version of windows media player installed.";
const std::string OptionsMessage =
    "error: Unable to open 'Options.dat' file. Please make sure the disk is accessable.";
const std::string OptionsDamagedMessage = "error: Error loading 'Options.dat' file. ";

// What stands in the file's place.
enum class StandIn { Pipe, Huge, LongTune, ScansJpeg, SlowEffect };
const char* const StandInNames[] = {"Pipe", "Huge", "LongTune", "ScansJpeg", "SlowEffect"};

// Puts the stand-in at path: a named pipe; the file made 3 GiB long (of zeros only where the
// data has none), or 1 GiB for a tune; a
// progressive 4096 x 4096 JPEG whose last scan is sent again up to 10,000 scans; an effect of
// 256 KiB of 8-bit mono samples at 100 Hz, which the mixer's 44.1 kHz 16-bit stereo makes 441 MiB.
void MakeStandIn(StandIn how, const std::string& path)
{
    switch (how) {
    case StandIn::Pipe: MakePipe(path); return;
    case StandIn::Huge:
        std::ofstream(path, std::ios::binary | std::ios::app).flush();  // made when the data has none
        ASSERT_EQ(truncate(path.c_str(), 3LL << 30), 0);
        return;
    case StandIn::LongTune: ASSERT_EQ(truncate(path.c_str(), 1LL << 30), 0); return;
    case StandIn::ScansJpeg: {
        const QByteArray jpeg = WithScans(GreyJpeg(4096, 4096, 2), 10000);
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(jpeg.data(), jpeg.size());
        return;
    }
    case StandIn::SlowEffect:
        WriteBytes(path, Riff("WAVE", {Chunk("fmt ", FmtBody(1, 1, 100, 8)), Chunk("data", Bytes(256 * 1024, 0x80))}));
        return;
    }
}

struct StandInCase {
    StandIn how;
    const char* file;                    // the file the stand-in replaces
    std::vector<std::string> boxes;      // what is shown, in order ("exception: ..." matched by its start)
    bool ends;                           // the program ends during its set-up
    std::function<void(TMainForm&)> check;  // what the set-up made of the file
};

// A case is named by its stand-in and file, in test output and in a failing case's parameter.
void PrintTo(const StandInCase& c, std::ostream* os) { *os << StandInNames[int(c.how)] << " " << c.file; }

std::string Name(const testing::TestParamInfo<StandInCase>& info)
{
    std::string name = StandInNames[int(info.param.how)];
    for (char c : fs::path(info.param.file).stem().string())
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

// How many files the shipped data has in folder.
int ShippedCount(const char* folder)
{
    const auto files = fs::directory_iterator(fs::path(ZARV_DATA_DIR) / folder);
    return static_cast<int>(std::distance(fs::begin(files), fs::end(files)));
}

const std::vector<StandInCase> Cases = {
    {StandIn::Pipe, "Objects/00-Floor.bmp",
     {"exception: Cannot open file \"Objects/00-Floor.bmp\". Not a regular file", ObjectsMessage}, true,
     [](TMainForm& f) { EXPECT_TRUE(f.PictureOf(0).isNull()); }},
    {StandIn::Pipe, "Objects/98-LaserSet4-5.bmp",
     {"exception: Cannot open file \"Objects/98-LaserSet4-5.bmp\". Not a regular file", ObjectsMessage}, true,
     [](TMainForm& f) { EXPECT_FALSE(f.PictureOf(97).isNull()); }},
    {StandIn::Pipe, "Sounds/S00-P1-BulletShoot.wav", {}, false,
     [](TMainForm& f) {
         EXPECT_EQ(f.SoundSlots[0], -1);
         EXPECT_NE(f.SoundSlots[1], -1);
         EXPECT_EQ(f.SoundOn, 1);
     }},
    {StandIn::Pipe, "Sounds/S99-OpeningSong.mp3", {"exception: Cannot open ", MP3Message}, false,
     [](TMainForm& f) {
         EXPECT_EQ(f.SongLoaded, 0);
         EXPECT_EQ(f.SoundOn, 1);
     }},
    {StandIn::Pipe, "Music/MIDIFILE00.MID", {}, false, [](TMainForm& f) { EXPECT_EQ(f.MidiCount, 0); }},
    {StandIn::Pipe, "Music/MIDIFILE02.MID", {}, false, [](TMainForm& f) { EXPECT_EQ(f.MidiCount, 2); }},
    {StandIn::Pipe, "FELDS/FELD.00", {LevelsMessage}, true, [](TMainForm& f) { EXPECT_EQ(f.LevelCount, 0); }},
    {StandIn::Pipe, "Options.dat", {OptionsMessage, OptionsMessage}, false,
     [](TMainForm&) { EXPECT_EQ(OptionsForm->GameSpeedEdit->text(), "16"); }},
    {StandIn::Pipe, "Menu/Title.png", {}, false, [](TMainForm& f) { EXPECT_TRUE(f.TitleImage->Picture().isNull()); }},
    {StandIn::Huge, "Objects/00-Floor.bmp",
     {"exception: Bitmap image is not valid: \"Objects/00-Floor.bmp\"", ObjectsMessage}, true,
     [](TMainForm& f) { EXPECT_TRUE(f.PictureOf(0).isNull()); }},
    {StandIn::Huge, "Sounds/S00-P1-BulletShoot.wav", {}, false,
     [](TMainForm& f) {
         EXPECT_EQ(f.SoundSlots[0], -1);
         EXPECT_NE(f.SoundSlots[1], -1);
         EXPECT_EQ(f.SoundOn, 1);
     }},
    // An effect too long once converted is a damaged one: it alone stays silent.
    {StandIn::SlowEffect, "Sounds/S00-P1-BulletShoot.wav", {}, false,
     [](TMainForm& f) {
         EXPECT_EQ(f.SoundSlots[0], -1);
         for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32})
             EXPECT_NE(f.SoundSlots[n], -1) << n;
         EXPECT_EQ(f.SoundOn, 1);
     }},
    {StandIn::Huge, "Sounds/S99-OpeningSong.mp3", {"exception: Cannot open ", MP3Message}, false,
     [](TMainForm& f) { EXPECT_EQ(f.SongLoaded, 0); }},
    // A tune that does not load still counts, and takes no slot: the next file's tune is the
    // first one loaded.
    {StandIn::LongTune, "Music/MIDIFILE00.MID", {}, false,
     [](TMainForm& f) {
         EXPECT_EQ(f.MidiCount, ShippedCount("Music"));
         EXPECT_EQ(MidiBank[0].Status, msLoaded);
         EXPECT_EQ(MidiBank[f.MidiCount - 2].Status, msLoaded);
         EXPECT_EQ(MidiBank[f.MidiCount - 1].Status, msFree);
     }},
    // Only a level's first 2,200 bytes are read: it is a level like any other.
    {StandIn::Huge, "FELDS/FELD.00", {}, false,
     [](TMainForm& f) { EXPECT_EQ(f.LevelCount, ShippedCount("FELDS")); }},
    // Settings far bigger than any are damaged: none is taken, at either reading.
    {StandIn::Huge, "Options.dat",
     {"exception: The settings file is larger than 64 KiB.", OptionsDamagedMessage, "exception: The settings file is larger than 64 KiB.",
      OptionsDamagedMessage},
     false, [](TMainForm&) { EXPECT_EQ(OptionsForm->GameSpeedEdit->text(), "16"); }},
    {StandIn::Huge, "Menu/Title.png", {}, false, [](TMainForm& f) { EXPECT_TRUE(f.TitleImage->Picture().isNull()); }},
    {StandIn::ScansJpeg, "Menu/Title.png", {}, false,
     [](TMainForm& f) { EXPECT_TRUE(f.TitleImage->Picture().isNull()); }},
};

class StandInAtStartTest : public DeviceSession, public testing::WithParamInterface<StandInCase> {
protected:
    // The folder that will hold the stand-in is a copy of the shipped one.
    StandInAtStartTest()
    {
        const fs::path file(GetParam().file);
        if (file.has_parent_path()) copiedFolders.push_back(file.begin()->string());
    }

    std::string PathOf(const char* file) const { return dir.filePath(file).toStdString(); }

    // Starts the program and runs its set-up; returns the time both took.
    std::chrono::milliseconds TimedStart()
    {
        ResetApplicationTerminated();
        const auto start = std::chrono::steady_clock::now();
        StartProgram();
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    }
};

TEST_P(StandInAtStartTest, TheSetUpGoesOnAtOnceWithThatFilesMessage)
{
    const StandInCase& c = GetParam();
    // The same start with the file in place: how long a start takes here, and how much memory.
    const MemoryPeak usualMemory;
    const auto usual = TimedStart();
    const long usualMb = usualMemory.GrownMb();
    ASSERT_EQ(boxes, std::vector<std::string>{}) << "the shipped data starts without a message";
    ASSERT_EQ(MainForm->InitDone, 1);
    CloseProgram();

    MakeStandIn(c.how, PathOf(c.file));
    PipeWatchdog watchdog(c.how == StandIn::Pipe ? std::vector<std::string>{PathOf(c.file)} : std::vector<std::string>{});
    const MemoryPeak memory;
    const auto taken = TimedStart();
    EXPECT_EQ(watchdog.Released(), 0) << "a reader opened the pipe and waited";
    EXPECT_LT(taken, usual + std::chrono::milliseconds(1000)) << "the start took a second longer";
    EXPECT_LT(memory.GrownMb(), usualMb + 64) << "the start took more memory than a usual one";

    ASSERT_EQ(boxes.size(), c.boxes.size()) << testing::PrintToString(boxes);
    for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i].rfind(c.boxes[i], 0), 0u) << boxes[i];
    EXPECT_EQ(ApplicationTerminated(), c.ends);
    EXPECT_EQ(MainForm->Quitting(), c.ends);
    EXPECT_EQ(MainForm->InitDone, c.ends ? 0 : 1);
    EXPECT_EQ(MainForm->MenuBox->isHidden(), c.ends);
    c.check(*MainForm);
}

INSTANTIATE_TEST_SUITE_P(EveryFileOfTheStart, StandInAtStartTest, testing::ValuesIn(Cases), Name);

} // namespace
