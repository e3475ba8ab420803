// The game's start: the welcome screen, the one-time set-up with its failures, and quitting.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "common/object_codes.h"
#include "game/main_form.h"
#include "game/screens/options_form.h"
#include "platform/display_mode.h"
#include "platform/joystick.h"
#include "platform/keys.h"
#include "platform/vcl.h"
#include "support/qt_app.h"

namespace {

// The exact texts of the set-up's failure boxes; Shown and the checks below compare whole texts,
// character for character, so a change in wording anywhere fails these tests.
const char* const ObjectsMessage =
    "Error loading objects. Please make sure the objects directory exists and that it is in the same directory as "
    "this program.";
const char* const LevelsMessage =
    "Error loading levels (no levels found). Please make sure the FELDS directory exists and that it is in the same "
    "directory as this program.";
// The set-up's own closing message: the display-step failures must show it as the last box, while
// the picture and level failures must never show it.
const char* const InitMessage = "Error initializing game.";

// A colour of its own for each code's picture, so a test can tell which file filled a slot.
QColor ColourOf(int code) { return QColor(code * 2, 255 - code * 2, (code * 37) % 256); }

// A colour as the 16-bit screen canvas holds it.
QColor OnCanvas(QColor c)
{
    // Passing the colour through a one-pixel 16-bit image drops the low bits the canvas cannot
    // hold, so an expected colour compares equal to what a grab or a loaded picture reads back.
    QImage one(1, 1, QImage::Format_RGB16);
    one.fill(c);
    return one.pixelColor(0, 0);
}

// A data folder made for each test (the current folder while it runs), the main window and the
// settings window, and a log of every box shown.
class StartupTest : public ::testing::Test {
protected:
    // The order matters: the application object comes first, the temporary folder becomes current
    // before any window is made, and the data written last gives every test a full picture set and
    // a single level file, FELD.00, unless the test rewrites them.
    void SetUp() override
    {
        TestApp();
        ASSERT_TRUE(dir.isValid());
        oldDir = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        // Every box is logged with its kind and text, in order, and answered with OK, so no test
        // waits on a dialog.
        SetMessageBoxResponder([this](const ShownBox& b) {
            boxes.push_back(b);
            return int(mrOk);
        });
        // These platform switches and counters are shared and outlive a single test, so each one
        // is reset here: no display step fails, and the call counts and the terminated flag start
        // at zero.
        SetDisplayFailure(DisplayStep::None);
        ResetDisplayCalls();
        ResetApplicationTerminated();
        WritePictures();
        WriteLevels({0});
    }

    void TearDown() override
    {
        // Deletes whatever windows the test left in the globals; deleting a null pointer does
        // nothing, so tests that freed and nulled them already pass through here unharmed.
        delete MainForm;
        delete OptionsForm;
        MainForm = nullptr;
        OptionsForm = nullptr;
        ClearMessageBoxResponder();
        SetDisplayFailure(DisplayStep::None);
        SetScreenCursor(crDefault);
        // The old folder is made current again before the temporary directory member is destroyed
        // and removes itself with its contents.
        QDir::setCurrent(oldDir);
    }

    // The two windows, made as the game's entry makes them, in the current folder.
    TMainForm& Start()
    {
        // The windows go into the globals that the game's code reaches them through; a test that
        // starts twice must delete them and set them to null first, as the loops below do.
        MainForm = new TMainForm;
        OptionsForm = new TOptionsForm;
        MainForm->show();
        return *MainForm;
    }

    // Writes one 32 by 32 BMP for each code in the picture table into the Objects folder, each
    // filled with its code's own colour; a file that cannot be saved fails the test.
    void WritePictures()
    {
        QDir(dir.path()).mkdir("Objects");
        for (int i = 0; i < PictureCount; ++i) {
            int c = PictureCodes()[i];
            QImage picture(32, 32, QImage::Format_RGB32);
            picture.fill(ColourOf(c));
            ASSERT_TRUE(picture.save(Path(ObjectsDir + PictureFileName(c)), "BMP"));
        }
    }

    // Level n's file is FELD. followed by at least two digits, zero-padded below ten: 0 gives
    // FELD.00, 7 gives FELD.07 and 12 gives FELD.12; each file holds 2200 zero bytes.
    void WriteLevels(const std::vector<int>& numbers)
    {
        QDir(dir.path()).mkdir("FELDS");
        for (int n : numbers) {
            QFile f(Path(std::string(FeldsDir) + "FELD." + (n < 10 ? "0" : "") + std::to_string(n)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(2200, '\0'));
        }
    }

    void WriteFile(const std::string& name, const QByteArray& bytes)
    {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Names are joined to the temporary folder itself rather than to the current folder, so files
    // land in the data folder whatever folder is current.
    QString Path(const std::string& name) const { return dir.path() + "/" + QString::fromStdString(name); }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> t;
        for (const ShownBox& b : boxes) t.push_back(b.text);
        return t;
    }
    // A box counts only when its whole text equals the given one; a text that merely contains it
    // does not count.
    bool Shown(const std::string& text) const
    {
        auto t = Texts();
        return std::find(t.begin(), t.end(), text) != t.end();
    }

    // The program ended on its way through the set-up: no menu, nothing saved.
    void ExpectEndedDuringSetUp(TMainForm& f)
    {
        EXPECT_TRUE(f.Quitting());
        EXPECT_TRUE(ApplicationTerminated());
        EXPECT_EQ(f.InitDone, 0);
        // The welcome label still showing while the menu stays hidden tells that the set-up
        // stopped before its end.
        EXPECT_FALSE(f.WelcomeLbl->isHidden());
        EXPECT_TRUE(f.MenuBox->isHidden());
        // The failing step's own box is the last one shown; the set-up's closing message belongs
        // only to the display failures.
        EXPECT_FALSE(Shown(InitMessage));
        EXPECT_EQ(ScreenCursor(), crDefault);
        EXPECT_FALSE(QFile::exists(Path("Options.dat")));
    }

    QTemporaryDir dir;
    QString oldDir;
    std::vector<ShownBox> boxes;
};

TEST_F(StartupTest, WelcomeScreenAndDataFolder)
{
    TMainForm& f = Start();
    // canonicalFilePath resolves any links in the temporary path, so the expected folder is the
    // resolved one with a trailing slash added.
    std::string here = QFileInfo(dir.path()).canonicalFilePath().toStdString();
    EXPECT_EQ(f.DataDir(), here + "/");
    EXPECT_EQ(f.DirLbl->text().toStdString(), here + "/");
    EXPECT_TRUE(f.DirLbl->isHidden());
    EXPECT_EQ(f.WelcomeLbl->text(), "Welcome to ZARV Quelt for Windows.  Press any key to start the game.");
    EXPECT_FALSE(f.WelcomeLbl->isHidden());
    EXPECT_TRUE(f.MenuBox->isHidden());
    // The welcome screen's background colour, read at a point well inside the window and passed
    // through the 16-bit canvas.
    EXPECT_EQ(f.grab().toImage().pixelColor(10, 10), OnCanvas(QColor(1, 0, 51)));
    // Keys that type no character leave the welcome screen as it is.
    for (auto key : {Qt::Key_F1, Qt::Key_F12, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Left, Qt::Key_Up,
                     Qt::Key_Tab, Qt::Key_Print})
        QTest::keyClick(&f, key);
    EXPECT_EQ(f.InitStarted, 0);
    EXPECT_FALSE(f.WelcomeLbl->isHidden());
}

TEST_F(StartupTest, FirstCharacterKeyRunsTheSetUpAndShowsTheMenu)
{
    TMainForm& f = Start();
    QTest::keyClick(&f, Qt::Key_Space);
    EXPECT_EQ(f.InitStarted, 1);
    EXPECT_EQ(f.InitDone, 1);
    // SetUp wrote FELD.00 alone, so exactly one level is counted.
    EXPECT_EQ(f.LevelCount, 1);
    EXPECT_TRUE(f.WelcomeLbl->isHidden());
    EXPECT_FALSE(f.MenuBox->isHidden());
    EXPECT_EQ(ScreenCursor(), crDefault);
    EXPECT_TRUE(f.isFullScreen());
    EXPECT_EQ(f.MainHwnd, &f);
    for (const char* mine : {ObjectsMessage, LevelsMessage, InitMessage, "Error creating Direct Draw interface.",
                             "Error switching to full screen.", "Error changing screen resolution."})
        EXPECT_FALSE(Shown(mine)) << mine;
    // The loop also covers -1 and MaxObjectCode + 1, and for every code PictureOf has to agree
    // with what HasPicture says.
    for (int c = -1; c <= MaxObjectCode + 1; ++c) {
        if (HasPicture(c)) {
            ASSERT_FALSE(f.PictureOf(c).isNull()) << c;
            // ColourOf differs for each code, so a matching pixel proves the slot was filled from
            // its own code's file and not from a neighbour's.
            EXPECT_EQ(f.PictureOf(c).pixelColor(3, 3), OnCanvas(ColourOf(c))) << c;
        } else {
            EXPECT_TRUE(f.PictureOf(c).isNull()) << c;
        }
    }
    EXPECT_EQ(DisplayCallCounts().creates, 1);
}

TEST_F(StartupTest, DisplayStepFailureEndsTheSetUpButShowsTheMenu)
{
    struct Case {
        DisplayStep step;
        const char* message;
    };
    const std::vector<Case> cases = {
        {DisplayStep::Create, "Error creating Direct Draw interface."},
        {DisplayStep::CooperativeLevel, "Error switching to full screen."},
        {DisplayStep::DisplayMode, "Error changing screen resolution."},
    };
    // Each case makes fresh windows with exactly one display step set to fail.
    for (const Case& c : cases) {
        boxes.clear();
        SetDisplayFailure(c.step);
        TMainForm& f = Start();
        QTest::keyClick(&f, Qt::Key_A);
        auto texts = Texts();
        // Guards the indexing of the last two texts below; with fewer than two boxes those reads
        // would fall out of range.
        ASSERT_GE(texts.size(), 2u) << c.message;
        // The step's message, then the set-up's own, and nothing after them.
        EXPECT_EQ(texts[texts.size() - 2], c.message);
        EXPECT_EQ(texts.back(), InitMessage);
        EXPECT_EQ(boxes.back().kind, "error");
        EXPECT_TRUE(f.WelcomeLbl->isHidden());
        EXPECT_FALSE(f.MenuBox->isHidden());
        // The menu is shown, yet InitDone stays 0 and the window never went full screen.
        EXPECT_EQ(f.InitDone, 0);
        EXPECT_EQ(ScreenCursor(), crDefault);
        EXPECT_FALSE(f.isFullScreen());
        // A single entry in each box: no joystick names were added to either control box.
        EXPECT_EQ(OptionsForm->P1ControlBox->count(), 1);
        EXPECT_EQ(OptionsForm->P2ControlBox->count(), 1);
        // Quitting after a failed set-up still leaves no Options.dat behind.
        f.close();
        EXPECT_TRUE(f.Quitting());
        EXPECT_FALSE(QFile::exists(Path("Options.dat")));
        // Freed here so that the next case's Start does not leak the old windows; TearDown then
        // finds only null pointers.
        delete MainForm;
        delete OptionsForm;
        MainForm = nullptr;
        OptionsForm = nullptr;
    }
}

TEST_F(StartupTest, AMissingOrFalsePictureEndsTheProgram)
{
    struct Case {
        const char* what;
        bool remove;
        QByteArray content;
    };
    const std::vector<Case> cases = {
        {"missing", true, {}},
        {"text", false, "these are not pixels"},
        {"picture of another kind", false, QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(100, 'x')},
    };
    // Code 37's file is spoiled in each case; the checks below expect codes 0 to 36 loaded and
    // every code from 37 on left empty.
    const std::string pig = std::string(ObjectsDir) + "37-PigP5.bmp";
    for (const Case& c : cases) {
        boxes.clear();
        // The flags are reset for each case, because the case before has already ended the
        // program.
        ResetApplicationTerminated();
        ResetDisplayCalls();
        // The file is removed in every case, so the cases that write bytes start from a fresh file
        // instead of a leftover one.
        QFile::remove(Path(pig));
        if (!c.remove) WriteFile(pig, c.content);
        TMainForm& f = Start();
        QTest::keyClick(&f, Qt::Key_Return);
        for (int code = 0; code <= 36; ++code) EXPECT_FALSE(f.PictureOf(code).isNull()) << c.what << " " << code;
        for (int code = 37; code <= MaxObjectCode; ++code) EXPECT_TRUE(f.PictureOf(code).isNull()) << c.what << " " << code;
        // Exactly two boxes: an exception box whose text names the spoiled file, then the objects
        // message.
        ASSERT_EQ(boxes.size(), 2u) << c.what;
        EXPECT_EQ(boxes[0].kind, "exception");
        EXPECT_NE(boxes[0].text.find(pig), std::string::npos) << boxes[0].text;
        EXPECT_EQ(boxes[1].kind, "error");
        EXPECT_EQ(boxes[1].text, ObjectsMessage);
        ExpectEndedDuringSetUp(f);
        // Nothing after the pictures ran: no level count, no display mode.
        EXPECT_EQ(f.LevelCount, 0);
        EXPECT_EQ(DisplayCallCounts().creates, 0);
        delete MainForm;
        delete OptionsForm;
        MainForm = nullptr;
        OptionsForm = nullptr;
    }
}

TEST_F(StartupTest, OnlyThePicturesOfTheTableAreRead)
{
    // Files named like pictures but with codes outside the table, holding bytes that no picture
    // reader accepts; the set-up must still finish as if they were not there.
    WriteFile(std::string(ObjectsDir) + "69-Stray.bmp", "not a picture");
    WriteFile(std::string(ObjectsDir) + "78-Clamped.bmp", "not a picture");
    TMainForm& f = Start();
    QTest::keyClick(&f, Qt::Key_A);
    EXPECT_EQ(f.InitDone, 1);
    EXPECT_FALSE(Shown(ObjectsMessage));
}

TEST_F(StartupTest, LevelsAreCountedFromZeroUntilTheFirstGap)
{
    struct Case {
        std::vector<int> files;
        bool folder00;
        int count;
    };
    // Counting stops at the first missing number. Files 0 to 4 plus 6 give 5, because 5 is
    // missing, and 0 to 11 give 12, reaching the two-digit names. A set without 0 gives 0, and a
    // folder named FELD.00 does not count as level 0.
    const std::vector<Case> cases = {
        {{0, 1, 2, 3, 4, 6}, false, 5},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, false, 12},
        {{1}, false, 0},
        {{1, 2}, true, 0},
    };
    for (const Case& c : cases) {
        boxes.clear();
        ResetDisplayCalls();
        ResetApplicationTerminated();
        // The whole level folder is rebuilt for each case, so files from SetUp or from an earlier
        // case do not carry over.
        QDir(Path(FeldsDir)).removeRecursively();
        WriteLevels(c.files);
        if (c.folder00) QDir(Path(FeldsDir)).mkdir("FELD.00");
        TMainForm& f = Start();
        QTest::keyClick(&f, Qt::Key_A);
        EXPECT_EQ(f.LevelCount, c.count);
        if (c.count > 0) {
            EXPECT_EQ(f.InitDone, 1);
            EXPECT_FALSE(Shown(LevelsMessage));
        } else {
            // The levels message is the last box shown; the failure ends the set-up at that step.
            EXPECT_EQ(Texts().back(), LevelsMessage);
            ExpectEndedDuringSetUp(f);
            // No later step ran: no display mode, no joysticks.
            EXPECT_EQ(DisplayCallCounts().creates, 0);
            EXPECT_FALSE(f.isFullScreen());
        }
        delete MainForm;
        delete OptionsForm;
        MainForm = nullptr;
        OptionsForm = nullptr;
    }
}

// Every key that types a character starts the set-up: letters, digits, punctuation, space,
// Enter, Backspace and Esc.
TEST_F(StartupTest, EveryCharacterKeyStartsTheSetUp)
{
    for (auto key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Backspace, Qt::Key_7, Qt::Key_Comma, Qt::Key_Z}) {
        SCOPED_TRACE(key);
        TMainForm& f = Start();
        QTest::keyClick(&f, key);
        EXPECT_EQ(f.InitDone, 1);
        EXPECT_FALSE(f.MenuBox->isHidden());
        delete MainForm;
        delete OptionsForm;
        MainForm = nullptr;
        OptionsForm = nullptr;
    }
}

// The levels are counted once, at the set-up: a level file saved while the game runs is played
// from the game's next start on.
TEST_F(StartupTest, ALevelSavedWhileTheGameRunsCountsAtTheNextStart)
{
    TMainForm& f = Start();
    QTest::keyClick(&f, Qt::Key_A);
    ASSERT_EQ(f.LevelCount, 1);
    // FELD.01 appears only after the set-up has run; the next key press must not run the set-up
    // again or recount the levels.
    WriteLevels({1});
    QTest::keyClick(&f, Qt::Key_B);
    EXPECT_EQ(f.LevelCount, 1);
    delete MainForm;
    delete OptionsForm;
    MainForm = nullptr;
    OptionsForm = nullptr;
    // A fresh pair of windows runs the set-up again and now finds both FELD.00 and FELD.01.
    TMainForm& next = Start();
    QTest::keyClick(&next, Qt::Key_A);
    EXPECT_EQ(next.LevelCount, 2);
}

TEST_F(StartupTest, ASecondKeyDuringTheSetUpDoesNothing)
{
    TMainForm& f = Start();
    // A second look at the keys, to see when the second one arrives.
    std::vector<std::pair<int, int>> seen;  // InitStarted, InitDone at each key-press
    // A KeyPreview on the window calls OnKeyPress for each key press, recording InitStarted and
    // InitDone at that moment.
    auto* spy = new KeyPreview(&f, false);
    spy->OnKeyPress = [&](char) { seen.push_back({f.InitStarted, f.InitDone}); };
    // The B press is posted, not sent, so it waits in the queue; it reaches the window only while
    // the set-up started by A handles events, which is why it sees InitStarted 1 with InitDone
    // still 0.
    QCoreApplication::postEvent(&f, new QKeyEvent(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b"));
    QTest::keyClick(&f, Qt::Key_A);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}}));
    // One display creation and one finished set-up: the second key started nothing.
    EXPECT_EQ(DisplayCallCounts().creates, 1);
    EXPECT_EQ(f.InitDone, 1);
    EXPECT_FALSE(f.MenuBox->isHidden());
}

TEST_F(StartupTest, ClosingDuringTheSetUpEndsItThere)
{
    TMainForm& f = Start();
    // The queued close reaches the window only once the set-up handles events, so the close lands
    // in the middle of the set-up.
    QCoreApplication::postEvent(&f, new QCloseEvent);
    QTest::keyClick(&f, Qt::Key_A);
    ExpectEndedDuringSetUp(f);
    EXPECT_EQ(DisplayCallCounts().creates, 0);
    // No display was created and no box was shown: the set-up stopped before its display steps,
    // and ending this way shows no error.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(StartupTest, ClosingOnTheWelcomeScreenEndsWithoutSaving)
{
    TMainForm& f = Start();
    f.close();
    EXPECT_TRUE(f.Quitting());
    EXPECT_TRUE(ApplicationTerminated());
    EXPECT_EQ(f.GameStopped, 1);
    EXPECT_FALSE(QFile::exists(Path("Options.dat")));
    // A key that still arrives while the program ends starts nothing.
    QTest::keyClick(&f, Qt::Key_A);
    EXPECT_EQ(f.InitStarted, 0);
    EXPECT_EQ(DisplayCallCounts().creates, 0);
}

TEST_F(StartupTest, QuittingActsOnceAndLeavesTheDisplayMode)
{
    TMainForm& f = Start();
    QTest::keyClick(&f, Qt::Key_A);
    ASSERT_TRUE(f.isFullScreen());
    // GameStopped is cleared so the count shows only what follows; two direct quits and a close
    // must still stop the game once and release the display once.
    f.GameStopped = 0;
    f.QuitProgram();
    f.close();
    f.QuitProgram();
    EXPECT_EQ(f.GameStopped, 1);
    EXPECT_EQ(DisplayCallCounts().releases, 1);
    EXPECT_EQ(f.DirectDrawObject, nullptr);
    EXPECT_FALSE(f.isFullScreen());
    EXPECT_TRUE(ApplicationTerminated());
}

TEST_F(StartupTest, JoystickNamesFollowKeyboardInBothBoxes)
{
    struct Case {
        int count;
        int items;
    };
    TMainForm& f = Start();
    // Every name slot is filled, so the cases differ only in JoystickCount.
    for (int i = 0; i < MaxJoysticks; ++i) JoystickNames[i] = "Pad " + std::to_string(i);
    // With 0 joysticks only Keyboard is listed, and 2 joysticks give three entries. MaxJoysticks
    // gives 26 entries, and a count above it lists no more than that.
    for (Case c : {Case{0, 1}, Case{2, 3}, Case{MaxJoysticks, 26}, Case{MaxJoysticks + 9, 26}}) {
        for (QComboBox* box : {OptionsForm->P1ControlBox, OptionsForm->P2ControlBox}) {
            box->clear();
            box->addItem("Keyboard");
        }
        JoystickCount = c.count;
        f.ListJoysticks();
        for (QComboBox* box : {OptionsForm->P1ControlBox, OptionsForm->P2ControlBox}) {
            ASSERT_EQ(box->count(), c.items) << c.count;
            EXPECT_EQ(box->itemText(0), "Keyboard");
            if (c.items > 2) {
                // Item 2 is Pad 1, so the names follow Keyboard in list order, with Pad 0 at index
                // 1.
                EXPECT_EQ(box->itemText(2), "Pad 1");
            }
            EXPECT_EQ(box->currentIndex(), 0);
        }
    }
    // The joystick globals are shared with later tests, so they are emptied here.
    JoystickCount = 0;
    for (auto& name : JoystickNames) name.clear();
}

TEST_F(StartupTest, SoundSwitchAfterTheSettings)
{
    struct Case {
        uint8_t soundOn;
        const char* stored;
        uint8_t soundOnAfter;
        const char* textAfter;
        bool enabledAfter;
    };
    // SoundOn 1 keeps whatever was stored and leaves the edit usable; SoundOn 0 forces Off and
    // greys the edit out, whatever was stored.
    const std::vector<Case> cases = {
        {1, "Off", 0, "Off", true},
        {1, "On", 1, "On", true},
        {0, "On", 0, "Off", false},
        {0, "Off", 0, "Off", false},
    };
    TMainForm& f = Start();
    for (const Case& c : cases) {
        QLineEdit* edit = OptionsForm->SoundEdit;
        // Each case starts from an enabled edit with a default palette, so any greying it finds
        // comes from its own call alone.
        edit->setEnabled(true);
        edit->setPalette(QPalette());
        edit->setText(c.stored);
        f.SoundOn = c.soundOn;
        f.ApplySoundSwitch();
        EXPECT_EQ(f.SoundOn, c.soundOnAfter) << int(c.soundOn) << " " << c.stored;
        EXPECT_EQ(edit->text().toStdString(), c.textAfter);
        EXPECT_EQ(edit->isEnabled(), c.enabledAfter);
        if (!c.enabledAfter) {
            EXPECT_EQ(edit->palette().color(QPalette::Disabled, QPalette::Base), QColor(128, 128, 128));
        }
    }
}

TEST_F(StartupTest, AMusicFailureOutlastsTheSettings)
{
    TMainForm& f = Start();
    QLineEdit* edit = OptionsForm->MusicEdit;
    edit->setText("On");
    // With no music failure recorded, the call leaves the edit as the settings set it.
    f.ApplyMusicFailure();
    EXPECT_EQ(edit->text(), "On");
    EXPECT_TRUE(edit->isEnabled());
    f.MusicFailed = true;
    f.MusicOn = 1;
    f.ApplyMusicFailure();
    EXPECT_EQ(edit->text(), "Off");
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_EQ(f.MusicOn, 0);
    // Greyed as the sound switch is after a sound failure.
    f.SoundOn = 0;
    f.ApplySoundSwitch();
    QLineEdit* sound = OptionsForm->SoundEdit;
    // The greyed music edit must use the same disabled base colour as the sound edit greyed out by
    // ApplySoundSwitch with SoundOn 0.
    EXPECT_EQ(edit->palette().color(QPalette::Disabled, QPalette::Base), QColor(128, 128, 128));
    EXPECT_EQ(edit->palette().color(QPalette::Disabled, QPalette::Base),
              sound->palette().color(QPalette::Disabled, QPalette::Base));
}

TEST_F(StartupTest, ThePaintShowsTheCanvas)
{
    TMainForm& f = Start();
    // The canvas is filled directly and the window only repainted, so the grab shows what the
    // paint copies from the canvas, checked near two opposite corners.
    f.Canvas.fill(QColor(0, 128, 0));
    f.update();
    QImage shot = f.grab().toImage();
    EXPECT_EQ(shot.pixelColor(5, 590), OnCanvas(QColor(0, 128, 0)));
    EXPECT_EQ(shot.pixelColor(790, 5), OnCanvas(QColor(0, 128, 0)));
}

} // namespace
