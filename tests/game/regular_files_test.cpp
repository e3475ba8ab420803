// A named pipe in place of a file the game reads while it starts: the program does not wait for
// it. Each file's reader takes its failure path at once, shows that file's message (or none,
// where a missing file shows none) and the program carries on or ends as it does without the
// file. The shipped data stands in a data folder of the test's own, with the real devices.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "device_session.h"
#include "game/menu_image.h"
#include "support/pipe_watchdog.h"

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

struct PipeCase {
    const char* file;                    // the file the pipe stands in for
    std::vector<std::string> boxes;      // what is shown, in order ("exception: ..." matched by its start)
    bool ends;                           // the program ends during its set-up
    std::function<void(TMainForm&)> check;  // what the set-up made of the missing file
};

// A case is named by its file, in test output and in a failing case's parameter.
void PrintTo(const PipeCase& c, std::ostream* os) { *os << c.file; }

std::string Name(const testing::TestParamInfo<PipeCase>& info)
{
    std::string name;
    for (char c : fs::path(info.param.file).stem().string())
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

const std::vector<PipeCase> Cases = {
    {"Objects/00-Floor.bmp",
     {"exception: Cannot open file \"Objects/00-Floor.bmp\". Not a regular file", ObjectsMessage}, true,
     [](TMainForm& f) { EXPECT_TRUE(f.PictureOf(0).isNull()); }},
    {"Objects/98-LaserSet4-5.bmp",
     {"exception: Cannot open file \"Objects/98-LaserSet4-5.bmp\". Not a regular file", ObjectsMessage}, true,
     [](TMainForm& f) { EXPECT_FALSE(f.PictureOf(97).isNull()); }},
    {"Sounds/S00-P1-BulletShoot.wav", {}, false,
     [](TMainForm& f) {
         EXPECT_EQ(f.SoundSlots[0], -1);
         EXPECT_NE(f.SoundSlots[1], -1);
         EXPECT_EQ(f.SoundOn, 1);
     }},
    {"Sounds/S99-OpeningSong.mp3", {"exception: Cannot open ", MP3Message}, false,
     [](TMainForm& f) {
         EXPECT_EQ(f.SongLoaded, 0);
         EXPECT_EQ(f.SoundOn, 1);
     }},
    {"Music/MIDIFILE00.MID", {}, false, [](TMainForm& f) { EXPECT_EQ(f.MidiCount, 0); }},
    {"Music/MIDIFILE02.MID", {}, false, [](TMainForm& f) { EXPECT_EQ(f.MidiCount, 2); }},
    {"FELDS/FELD.00", {LevelsMessage}, true, [](TMainForm& f) { EXPECT_EQ(f.LevelCount, 0); }},
    {"Options.dat", {OptionsMessage, OptionsMessage}, false,
     [](TMainForm&) { EXPECT_EQ(OptionsForm->GameSpeedEdit->text(), "16"); }},
    {"Menu/Title.png", {}, false, [](TMainForm& f) { EXPECT_TRUE(f.TitleImage->Picture().isNull()); }},
};

class PipeAtStartTest : public DeviceSession, public testing::WithParamInterface<PipeCase> {
protected:
    // The folder that will hold the pipe is a copy of the shipped one.
    PipeAtStartTest()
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

TEST_P(PipeAtStartTest, TheSetUpGoesOnAtOnceWithThatFilesMessage)
{
    const PipeCase& c = GetParam();
    // The same start with the file in place: how long a start takes here.
    const auto usual = TimedStart();
    ASSERT_EQ(boxes, std::vector<std::string>{}) << "the shipped data starts without a message";
    ASSERT_EQ(MainForm->InitDone, 1);
    CloseProgram();

    MakePipe(PathOf(c.file));
    PipeWatchdog watchdog({PathOf(c.file)});
    const auto taken = TimedStart();
    EXPECT_EQ(watchdog.Released(), 0) << "a reader opened the pipe and waited";
    EXPECT_LT(taken, usual + std::chrono::milliseconds(1000)) << "the start took a second longer";

    ASSERT_EQ(boxes.size(), c.boxes.size()) << testing::PrintToString(boxes);
    for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i].rfind(c.boxes[i], 0), 0u) << boxes[i];
    EXPECT_EQ(ApplicationTerminated(), c.ends);
    EXPECT_EQ(MainForm->Quitting(), c.ends);
    EXPECT_EQ(MainForm->InitDone, c.ends ? 0 : 1);
    EXPECT_EQ(MainForm->MenuBox->isHidden(), c.ends);
    c.check(*MainForm);
}

INSTANTIATE_TEST_SUITE_P(EveryFileOfTheStart, PipeAtStartTest, testing::ValuesIn(Cases), Name);

} // namespace
