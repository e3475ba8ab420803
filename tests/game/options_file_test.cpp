// "Options.dat": the exact bytes the settings window writes, what the reader takes from well-
// and badly-formed files, and the read-only question and write failures.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <numeric>

#include <QTest>

#include "game/main_form.h"
#include "game/screens/options_form.h"
#include "platform/screen_window.h"
#include "support/fault_child.h"
#include "support/linked_file.h"
#include "screen_fixtures.h"

namespace {

const std::string DefaultFile = "16\r\n"
                                "0 Up 38 Down 40 Left 37 Right 39 Ctrl 17 Shift 16 \r\n"
                                "0 T 84 G 71 F 70 H 72 Z 90 A 65 \r\n"
                                "On\r\n"
                                "On\r\n";

using Fields = std::vector<std::string>;

const Fields Defaults = {"16", "0", "Up", "38", "Down", "40", "Left", "37", "Right", "39", "Ctrl", "17", "Shift",
                         "16", "0",  "T", "84", "G",    "71", "F",    "70", "H",     "72", "Z",    "90", "A",
                         "65", "On", "On"};
// Every field other than the defaults, so that each one read can be told from one left alone.
const Fields Custom = {"7", "0", "W", "87", "S", "83", "A", "65", "D", "68", "Space", "32", "Alt",
                       "18", "-1", "N8", "104", "N2", "98", "N4", "100", "N6", "102", "N0", "96", "Enter",
                       "13", "Off", "Loud"};

// The five lines of the settings file for 29 fields.
std::string FileOf(const Fields& f)
{
    std::string out = f[0] + "\r\n";
    for (int p = 0; p < 2; ++p) {
        for (int i = 0; i < 13; ++i) out += f[1 + 13 * p + i] + " ";
        out += "\r\n";
    }
    return out + f[27] + "\r\n" + f[28] + "\r\n";
}

// The first n fields of `read`, then the defaults.
Fields Prefix(const Fields& read, size_t n)
{
    Fields f = Defaults;
    std::copy(read.begin(), read.begin() + static_cast<long>(n), f.begin());
    return f;
}

std::string Join(const Fields& f, const std::string& sep)
{
    return std::accumulate(std::next(f.begin()), f.end(), f[0],
                           [&](const std::string& a, const std::string& b) { return a + sep + b; });
}

class OptionsFileTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        Fresh();
    }

    // A new window with its initial settings (no file to read at its creation).
    void Fresh()
    {
        std::filesystem::remove("Options.dat");
        form = std::make_unique<TOptionsForm>();
        boxes.clear();
    }

    // Reads `bytes` as Options.dat into the window.
    void Load(const std::string& bytes)
    {
        WriteBytes("Options.dat", bytes);
        form->LoadOptions();
    }

    const std::vector<std::string> loadError = {"error: Error loading 'Options.dat' file. "};
    std::unique_ptr<TOptionsForm> form;
};

TEST_F(OptionsFileTest, TheInitialSettingsWriteTheNinetyEightByteFile)
{
    EXPECT_TRUE(boxes.empty()) << "no file at the window's creation is normal";
    EXPECT_EQ(FileOf(Defaults), DefaultFile);
    ASSERT_EQ(DefaultFile.size(), 98u);
    form->SaveOptions();
    EXPECT_EQ(ReadBytes("Options.dat"), DefaultFile);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(OptionsFileTest, AFileReadBackGivesTheSameControls)
{
    Load(FileOf(Custom));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(form->GameSpeedEdit->text(), "7");
    EXPECT_EQ(form->P2ControlBox->currentIndex(), -1);
    EXPECT_EQ(form->P1FireEdit->text(), "Space");
    EXPECT_EQ(form->KeyCode(1, ksFire), 32);
    EXPECT_EQ(form->KeyCode(2, ksMenu), 13);
    EXPECT_EQ(form->MusicEdit->text(), "Loud");
    EXPECT_EQ(form->OptionsText(), FileOf(Custom));

    Load(DefaultFile);
    EXPECT_EQ(form->OptionsText(), DefaultFile);
    EXPECT_EQ(form->P2ControlBox->currentIndex(), 0);
}

TEST_F(OptionsFileTest, TheWindowReadsTheFileWhenItIsMade)
{
    WriteBytes("Options.dat", FileOf(Custom));
    TOptionsForm fresh;
    EXPECT_EQ(fresh.OptionsText(), FileOf(Custom));
}

TEST_F(OptionsFileTest, FieldsReadTheSameWhateverTheWhiteSpaceBetweenThem)
{
    const std::string layouts[] = {
        Join(Custom, "\t"),
        Join(Custom, "   \t \n"),
        Join(Custom, "\n"),
        Join(Custom, "\r"),
        "\n\n  " + Join(Custom, " \r\n") + "\r\n\r\n",
    };
    for (const std::string& file : layouts) {
        Fresh();
        Load(file);
        EXPECT_EQ(form->OptionsText(), FileOf(Custom)) << file;
        EXPECT_TRUE(boxes.empty());
    }
}

struct IndexCase {
    int stored;
    int items;
    int selected;   // after the read
};

TEST_F(OptionsFileTest, StoredControlIndexTable)
{
    const IndexCase cases[] = {{-1, 1, -1}, {-1, 3, -1}, {-7, 2, -1}, {0, 1, 0}, {1, 1, 0},
                               {1, 2, 1},   {2, 2, 0},   {5, 1, 0},   {2, 3, 2}};
    for (const IndexCase& c : cases) {
        Fresh();
        for (int i = 1; i < c.items; ++i) form->P1ControlBox->addItem(QString("Pad %1").arg(i));
        Fields f = Defaults;
        f[1] = std::to_string(c.stored);
        Load(FileOf(f));
        EXPECT_EQ(form->P1ControlBox->currentIndex(), c.selected) << c.stored << " of " << c.items;
        EXPECT_TRUE(form->OptionsText().substr(4).starts_with(std::to_string(c.selected) + " ")) << c.stored;
    }
}

struct SpeedCase {
    const char* stored;
    const char* shown;
};

TEST_F(OptionsFileTest, StoredSpeedTable)
{
    // The rules see the stored text whole, however long: only a number stands, and a number
    // longer than the box stands by its value.
    const SpeedCase cases[] = {
        {"abc", "20"},          {"0", "0"},
        {"-3", "-3"},           {"+5", "+5"},
        {"12x", "20"},          {"007", "007"},
        {"0000000000016", "16"}, {"99999999999", "20"},
        {"12345678901", "20"},  {"1234567890x", "20"},
        {"0000000016abc", "20"}, {"-2147483648", "-2147483648"},
        {"2147483647", "2147483647"},
    };
    for (const SpeedCase& c : cases) {
        Fields f = Defaults;
        f[0] = c.stored;
        Load(FileOf(f));
        EXPECT_EQ(form->GameSpeedEdit->text(), c.shown) << c.stored;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(OptionsFileTest, EveryThirtyTwoBitSpeedIsWrittenAndReadBack)
{
    for (const char* speed : {"-2147483648", "2147483647", "-1"}) {
        form->GameSpeedEdit->setText(speed);
        form->SaveOptions();
        form = std::make_unique<TOptionsForm>();
        EXPECT_EQ(form->GameSpeedEdit->text(), speed);
        EXPECT_TRUE(boxes.empty()) << speed;
    }
}

// The game's window closed through the window manager while the settings show an emptied speed
// box: the box's rule for leaving it runs on this way out too, so the file gets a number and the
// next start reads every setting back.
TEST_F(OptionsFileTest, ClosingTheGameFromTheSettingsWithAnEmptySpeedBoxKeepsTheSettings)
{
    {
        TScreenWindow screen;
        MainForm = new TMainForm(screen.Pages());
        screen.AddPage(MainForm);
        OptionsForm = new TOptionsForm(screen.Pages());
        screen.AddPage(OptionsForm);
        MainForm->InitDone = 1;
        OptionsForm->P1FireEdit->Tag = 32;
        OptionsForm->P1FireEdit->setText("Space");
        MainForm->ShowOptions();
        OptionsForm->GameSpeedEdit->setFocus();
        QTest::keyClick(OptionsForm->GameSpeedEdit, Qt::Key_End);
        for (int i = 0; i < 2; ++i) QTest::keyClick(OptionsForm->GameSpeedEdit, Qt::Key_Backspace);
        ASSERT_EQ(OptionsForm->GameSpeedEdit->text(), "");
        screen.close();
        EXPECT_TRUE(MainForm->Quitting());
    }
    MainForm = nullptr;
    OptionsForm = nullptr;
    ResetApplicationTerminated();
    EXPECT_EQ(ReadBytes("Options.dat").substr(0, 3), "4\r\n");
    boxes.clear();
    form = std::make_unique<TOptionsForm>();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(form->GameSpeedEdit->text(), "4");
    EXPECT_EQ(form->KeyCode(1, ksFire), 32);
}

TEST_F(OptionsFileTest, NamesAndCodesAreTakenAsStored)
{
    Fields f = Defaults;
    f[2] = "Foo", f[3] = "999";     // unknown name and code
    f[4] = "Up", f[5] = "65";       // a name that disagrees with its code
    f[27] = "on";                   // only an exact "On" counts as on
    Load(FileOf(f));
    EXPECT_EQ(form->P1UpEdit->text(), "Foo");
    EXPECT_EQ(form->KeyCode(1, ksUp), 999);
    EXPECT_EQ(form->P1DownEdit->text(), "Up");
    EXPECT_EQ(form->KeyCode(1, ksDown), 65);
    EXPECT_EQ(form->SoundEdit->text(), "on");
    EXPECT_EQ(form->OptionsText(), FileOf(f));
}

struct BadCase {
    const char* name;
    std::string file;
    size_t applied;   // fields of Custom that stand applied afterwards
};

TEST_F(OptionsFileTest, MalformedFilesApplyTheFieldsBeforeTheFirstBadOne)
{
    auto with = [](size_t at, const std::string& token) {
        Fields f = Custom;
        f[at] = token;
        return Join(f, " ");
    };
    auto cut = [](size_t n) { return n == 0 ? std::string() : Join(Fields(Custom.begin(), Custom.begin() + n), " "); };
    const BadCase cases[] = {
        {"empty file", "", 0},
        {"only blanks", " \r\n\t ", 0},
        {"ends after field 1", cut(1), 1},
        {"ends after field 14", cut(14), 14},
        {"ends after field 28", cut(28), 28},
        {"letter in the first index", with(1, "x"), 1},
        {"letter in a code", with(7, "6x5"), 7},
        {"sign alone", with(14, "-"), 14},
        {"code beyond 32 bits", with(3, "99999999999"), 3},
        {"index beyond 32 bits", with(14, "-2147483649"), 14},
        {"60-character name", with(2, std::string(60, 'K')), 2},
        {"50-character name", with(4, std::string(50, 'K')), 4},
        {"50-character speed", with(0, std::string(48, '0') + "16"), 0},
        {"long code beyond 32 bits", with(5, std::string(60, '0') + "2147483648"), 5},
        {"60-character speed", with(0, std::string(60, '1')), 0},
        {"60-character last field", with(28, std::string(60, 'O')), 28},
    };
    for (const BadCase& c : cases) {
        Fresh();
        Load(c.file);
        EXPECT_EQ(form->OptionsText(), FileOf(Prefix(Custom, c.applied))) << c.name;
        ASSERT_EQ(boxes.size(), 2u) << c.name;
        EXPECT_EQ(boxes[0].kind, "exception") << c.name;
        EXPECT_EQ(Shown()[1], loadError[0]) << c.name;
    }
}

// A number field is read by its value whatever its length (a code written with leading zeros,
// say): the field and every one after it are applied, and the next save writes the plain number.
TEST_F(OptionsFileTest, LongNumberFieldsAreReadByTheirValue)
{
    struct Case {
        size_t at;
        std::string stored;
        const char* value;
    };
    const Case cases[] = {
        {3, std::string(60, '0') + "87", "87"},
        {5, std::string(47, '0') + "83", "83"},   // 49 characters
        {5, std::string(48, '0') + "83", "83"},   // 50 characters
        {1, std::string(50, '0'), "0"},
        {14, "-" + std::string(50, '0') + "1", "-1"},
        {11, "+" + std::string(70, '0') + "32", "32"},
        {26, std::string(1000, '0') + "13", "13"},
        {9, std::string(40, '0') + "2147483647", "2147483647"},
        {7, "-" + std::string(40, '0') + "2147483648", "-2147483648"},
    };
    for (const Case& c : cases) {
        Fresh();
        Fields f = Custom;
        f[c.at] = c.stored;
        Load(FileOf(f));
        EXPECT_TRUE(boxes.empty()) << "field " << c.at << " of " << c.stored.size() << " characters";
        Fields expected = Custom;
        expected[c.at] = c.value;
        EXPECT_EQ(form->OptionsText(), FileOf(expected)) << "field " << c.at << " of " << c.stored.size()
                                                         << " characters";
    }
}

TEST_F(OptionsFileTest, FortyNineCharactersAreTheLongestField)
{
    Fields f = Defaults;
    f[2] = std::string(49, 'K');
    Load(FileOf(f));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(form->OptionsText(), FileOf(f));
}

TEST_F(OptionsFileTest, AFileThatCannotBeOpenedChangesNothing)
{
    // A first read, so that every check the sanitizers make on the way is made once already
    // while descriptors are plenty.
    Load(FileOf(Custom));
    WriteBytes("Options.dat", DefaultFile);
    // Every descriptor taken: the file exists but cannot be opened.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
    int lowest = dup(STDERR_FILENO);
    ASSERT_GE(lowest, 0);
    close(lowest);
    rlimit tight = old;
    tight.rlim_cur = static_cast<rlim_t>(lowest);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
    form->LoadOptions();
    setrlimit(RLIMIT_NOFILE, &old);
    EXPECT_EQ(Shown(), std::vector<std::string>{
                           "error: Unable to open 'Options.dat' file. Please make sure the disk is accessable."});
    EXPECT_EQ(form->OptionsText(), FileOf(Custom));
}

TEST_F(OptionsFileTest, AFolderNamedLikeTheFileIsNoFile)
{
    std::filesystem::create_directory("Options.dat");
    form->LoadOptions();
    EXPECT_TRUE(boxes.empty());
    form->SaveOptions();
    EXPECT_EQ(Shown(), std::vector<std::string>{
                           "error: Option settings not saved. Please make sure the disk is not write protected."});
    EXPECT_TRUE(std::filesystem::is_directory("Options.dat"));
}

const std::string ReadOnlyQuestion =
    "confirmation: The 'Options.dat' file is read-only. Do you want to make this file write able?";

TEST_F(OptionsFileTest, AReadOnlyFileIsWrittenOnlyAfterYes)
{
    WriteBytes("Options.dat", "old");
    chmod("Options.dat", 0444);
    form->GameSpeedEdit->setText("9");

    answer = mrNo;
    form->SaveOptions();
    EXPECT_EQ(Shown(), (std::vector<std::string>{ReadOnlyQuestion, "information: Options settings NOT saved."}));
    EXPECT_EQ(ReadBytes("Options.dat"), "old");
    struct stat st {};
    stat("Options.dat", &st);
    EXPECT_EQ(st.st_mode & 0777, 0444u);

    boxes.clear();
    answer = mrYes;
    form->SaveOptions();
    EXPECT_EQ(Shown(), std::vector<std::string>{ReadOnlyQuestion});
    stat("Options.dat", &st);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    Fields f = Defaults;
    f[0] = "9";
    EXPECT_EQ(ReadBytes("Options.dat"), FileOf(f));
}

TEST_F(OptionsFileTest, AReadOnlyFileThatCannotBeMadeWritableIsLeftAlone)
{
    // The kernel's process files refuse every change of their mode, also to root.
    std::filesystem::create_symlink("/proc/self/status", "Options.dat");
    ASSERT_EQ(FileGetAttr("Options.dat"), faReadOnly);
    answer = mrYes;
    form->SaveOptions();
    EXPECT_EQ(Shown(), (std::vector<std::string>{
                           ReadOnlyQuestion, "error: Unable to make the 'Options.dat' file write able. Please make sure "
                                             "it is not on a write protected disk."}));
    EXPECT_TRUE(std::filesystem::is_symlink("Options.dat"));
}

TEST_F(OptionsFileTest, AFailingWriteKeepsTheOldFileWhole)
{
    WriteBytes("Options.dat", FileOf(Custom));
    SetSafeWriteFailure(true);
    form->SaveOptions();
    EXPECT_EQ(Shown(), std::vector<std::string>{
                           "error: Option settings not saved. Please make sure the disk is not write protected."});
    EXPECT_EQ(ReadBytes("Options.dat"), FileOf(Custom));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1) << "no temporary file is left";
}

// A full disk or a folder the game may not write while the settings are saved, also where the
// links to a file kept elsewhere lead: the message, the old file whole, the links as they were
// and nothing else in the folders.
TEST_F(OptionsFileTest, AFullDiskOrAReadOnlyFolderKeepsTheOldFile)
{
    form->GameSpeedEdit->setText("9");
    ExpectFaultsKeepTheOldFileAlsoThroughLinks(20, SavedFile{dir_.string(), "Options.dat", FileOf(Custom)}, [this] {
        boxes.clear();
        form->SaveOptions();
        return testing::PrintToString(Shown());
    }, testing::PrintToString(std::vector<std::string>{
           "error: Option settings not saved. Please make sure the disk is not write protected."}));
}

const std::string SaveFailed = "error: Option settings not saved. Please make sure the disk is not write protected.";

// A player who keeps his settings in another folder through links: the save goes where they
// lead and the links stay links.
TEST_F(OptionsFileTest, SettingsAreSavedWhereTheLinksLead)
{
    form->GameSpeedEdit->setText("9");
    for (const LinkLayout& layout : LinkLayouts(dir_.string(), "Options.dat")) {
        LinkedFile linked(dir_.string(), layout, layout.fileThere ? std::optional(DefaultFile) : std::nullopt);
        form->SaveOptions();
        EXPECT_TRUE(boxes.empty()) << layout.what;
        linked.ExpectSaved(form->OptionsText());
        form = std::make_unique<TOptionsForm>();
        EXPECT_EQ(form->GameSpeedEdit->text(), "9") << layout.what << ": read back through the links";
    }
}

TEST_F(OptionsFileTest, LinksInACircleAreNotSavedThrough)
{
    std::filesystem::create_symlink("Options.lnk", "Options.dat");
    std::filesystem::create_symlink("Options.dat", "Options.lnk");
    form->SaveOptions();
    EXPECT_EQ(Shown(), std::vector<std::string>{SaveFailed});
    EXPECT_EQ(std::filesystem::read_symlink("Options.dat"), "Options.lnk");
    EXPECT_EQ(std::filesystem::read_symlink("Options.lnk"), "Options.dat");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 2);
}

// A game killed while it saves its settings leaves a temporary file; the next save clears it.
TEST_F(OptionsFileTest, ASaveClearsWhatKilledSavesLeft)
{
    ExpectASaveClearsWhatKilledSavesLeft(dir_.string(), "Options.dat", [this] { form->SaveOptions(); });
    EXPECT_TRUE(boxes.empty());
}

// Yes made the read-only file writable, then the save failed: nothing was saved, so the file is
// read-only again, with the very permissions it had.
TEST_F(OptionsFileTest, AReadOnlyFileIsReadOnlyAgainWhenTheSaveAfterYesFails)
{
    answer = mrYes;
    const SavedFile readOnly{dir_.string(), "Options.dat", FileOf(Custom), 0440};
    ExpectFaultsKeepTheOldFileAlsoThroughLinks(20, readOnly, [this] {
        boxes.clear();
        form->SaveOptions();
        return testing::PrintToString(Shown());
    }, testing::PrintToString(std::vector<std::string>{ReadOnlyQuestion, SaveFailed}));

    WriteBytes("Options.dat", FileOf(Custom));
    chmod("Options.dat", 0440);
    boxes.clear();
    SetSafeWriteFailure(true);
    form->SaveOptions();
    EXPECT_EQ(Shown(), (std::vector<std::string>{ReadOnlyQuestion, SaveFailed}));
    struct stat st {};
    stat("Options.dat", &st);
    EXPECT_EQ(st.st_mode & 0777, 0440u);
}

} // namespace
