// A named pipe in place of a file the game reads while it starts: the program does not wait for
// it. Each file's reader takes its failure path at once, shows that file's message (or none,
// where a missing file shows none) and the program carries on or ends as it does without the
// file. The shipped data stands in a data folder of the test's own, with the real devices.
#include <gtest/gtest.h>

#include <QTest>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/main_form.h"
#include "game/menu_image.h"
#include "game/screens/help_form.h"
#include "game/screens/hscore_form.h"
#include "game/screens/options_form.h"
#include "platform/display_mode.h"
#include "platform/joystick.h"
#include "platform/sound.h"
#include "platform/vcl.h"
#include "support/pipe_watchdog.h"
#include "support/qt_app.h"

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

class PipeAtStartTest : public ::testing::TestWithParam<PipeCase> {
protected:
    void SetUp() override
    {
        TestApp();
        UseVirtualTime(true);
        SetDisplayFailure(DisplayStep::None);
        UseJoystickBackend(nullptr);
        SetMessageBoxResponder([this](const ShownBox& b) {
            boxes.push_back(b.kind + ": " + b.text);
            return int(mrOk);
        });
        std::string pattern = (fs::temp_directory_path() / "zarv-pipe-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        oldDir = fs::current_path();
        LayDataFolder(GetParam().file);
        fs::current_path(dir);
    }

    void TearDown() override
    {
        Close();
        ClearMessageBoxResponder();
        SetScreenCursor(crDefault);
        UseVirtualTime(false);
        fs::current_path(oldDir);
        fs::remove_all(dir);
    }

    // The shipped data: its folders linked, but the one that will hold the pipe copied; its
    // files copied.
    void LayDataFolder(const fs::path& file)
    {
        const fs::path shipped(ZARV_DATA_DIR);
        ASSERT_TRUE(fs::is_directory(shipped / "Sounds")) << "build the data target first";
        const std::string pipeFolder = file.has_parent_path() ? file.begin()->string() : "";
        for (const auto& e : fs::directory_iterator(shipped)) {
            const fs::path target = dir / e.path().filename();
            if (!e.is_directory()) fs::copy_file(e.path(), target);
            else if (e.path().filename() == pipeFolder) fs::copy(e.path(), target, fs::copy_options::recursive);
            else fs::create_directory_symlink(e.path(), target);
        }
    }

    // Starts the program as its entry does and runs the set-up with the first key; returns the
    // time both took.
    std::chrono::milliseconds Start()
    {
        ResetApplicationTerminated();
        UseSoundDevice(nullptr);
        const auto start = std::chrono::steady_clock::now();
        MainForm = new TMainForm;
        OptionsForm = new TOptionsForm;
        HScoreForm = new THScoreForm;
        HelpForm = new THelpForm;
        MainForm->show();
        QTest::keyClick(MainForm, Qt::Key_Space);
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    }

    void Close()
    {
        delete MainForm;
        MainForm = nullptr;
        delete OptionsForm;
        OptionsForm = nullptr;
        delete HelpForm;
        HelpForm = nullptr;
        delete HScoreForm;
        HScoreForm = nullptr;
        UseSoundDevice(nullptr);
    }

    fs::path dir, oldDir;
    std::vector<std::string> boxes;
};

TEST_P(PipeAtStartTest, TheSetUpGoesOnAtOnceWithThatFilesMessage)
{
    const PipeCase& c = GetParam();
    // The same start with the file in place: how long a start takes here.
    const auto usual = Start();
    ASSERT_EQ(boxes, std::vector<std::string>{}) << "the shipped data starts without a message";
    ASSERT_EQ(MainForm->InitDone, 1);
    Close();
    boxes.clear();

    MakePipe((dir / c.file).string());
    PipeWatchdog watchdog({(dir / c.file).string()});
    const auto taken = Start();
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
