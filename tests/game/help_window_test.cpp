// The help window: its pages and their cycle, the way back to the menu, the legend's pictures
// and captions, the credits picture (and a broken one), and Print Screen in every side window.
#include <unistd.h>

#include <chrono>

#include <QPixmap>
#include <QScopeGuard>
#include <QTest>
#include <set>

#include "game/main_form.h"
#include "game/menu_image.h"
#include "game/screens/help_form.h"
#include "game/screens/hscore_form.h"
#include "game/screens/name_form.h"
#include "game/screens/options_form.h"
#include "platform/keys.h"
#include "side_window_fixture.h"

namespace {

class HelpWindowTest : public SideWindowTest {
protected:
    void SetUp() override
    {
        // SideWindowTest::SetUp runs first because the loop below writes into main->Pictures, so
        // main must already exist.
        SideWindowTest::SetUp();
        // Pictures of the codes as the set-up loads them: each one its own colour.
        for (int c = 0; c <= 98; ++c) {
            // Codes 69 to 79 get no picture here. Every other code from 0 to 98 gets a solid 32 x
            // 32 fill.
            if (c >= 69 && c <= 79) continue;
            QImage p(32, 32, QImage::Format_RGB16);
            // The colour comes from the code alone. For example, code 25 gives (50, 205, 157),
            // because 25 * 37 = 925 and 925 % 256 = 157.
            p.fill(QColor(c * 2, 255 - c * 2, (c * 37) % 256));
            main->Pictures[static_cast<size_t>(c)] = p;
        }
        // The form is built only after the pictures are in place. Tests that change
        // Help/Credits.jpg call MakeHelp again, so a new constructor reads the new file.
        MakeHelp();
    }

    void TearDown() override
    {
        // The form is freed and HelpForm is cleared before the base tear-down runs, so HelpForm
        // never outlives the form it names.
        help.reset();
        HelpForm = nullptr;
        SideWindowTest::TearDown();
    }

    // Replaces any earlier form. Resetting the unique_ptr frees the old form, and HelpForm is set
    // to the new one.
    void MakeHelp()
    {
        help = std::make_unique<THelpForm>();
        HelpForm = help.get();
    }

    // The pages shown, 1 to 4.
    std::vector<int> Shown() const
    {
        // The page numbers are 1-based, and a page counts when its MenuBox is not explicitly
        // hidden. For example, only MenuBox[2] visible gives {3}. This works before the window
        // itself is shown.
        std::vector<int> pages;
        for (int n = 1; n <= 4; ++n)
            if (!help->MenuBox[static_cast<size_t>(n - 1)]->isHidden()) pages.push_back(n);
        return pages;
    }

    std::unique_ptr<THelpForm> help;
};

TEST_F(HelpWindowTest, FourPagesWithTheirHeadingAndButtons)
{
    // The menu's RandomImage and OptionsImage pictures are the references for every page's Return
    // and Next pictures. The two ASSERT_NE checks make sure these pictures differ from the start
    // and help pictures, so a match below points to the right source.
    const QImage& menuReturn = main->RandomImage->Picture();
    const QImage& menuNext = main->OptionsImage->Picture();
    ASSERT_FALSE(menuReturn.isNull());
    ASSERT_FALSE(menuNext.isNull());
    ASSERT_NE(menuReturn, main->StartImage->Picture()) << "the return picture is the random start's alone";
    ASSERT_NE(menuNext, main->HelpImage->Picture()) << "the next picture is the options' alone";
    EXPECT_EQ(help->windowTitle(), "Help");
    // A new form shows page 1 and no other page.
    EXPECT_EQ(Shown(), std::vector<int>{1});
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        // Each page found by its object name "MenuBox1" to "MenuBox4" must be the same widget that
        // MenuBox holds at n - 1.
        QWidget* page = help->findChild<QWidget*>(QString("MenuBox%1").arg(n));
        ASSERT_EQ(page, help->MenuBox[static_cast<size_t>(n - 1)]);
        EXPECT_EQ(page->geometry(), QRect(5, 5, 790, 562));
        EXPECT_EQ(page->palette().color(QPalette::Window), QColor(Qt::black));
        QLabel* heading = nullptr;
        // The heading is found by its text. If several labels match, the last one wins.
        for (QLabel* l : page->findChildren<QLabel*>())
            if (l->text() == "HELP / ABOUT") heading = l;
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->pos(), QPoint(294, 0));
        EXPECT_EQ(heading->font().pixelSize(), 27);
        EXPECT_TRUE(heading->font().underline());
        EXPECT_EQ(heading->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        TMenuImage* back = help->ReturnImage[static_cast<size_t>(n - 1)];
        TMenuImage* next = help->NextImage[static_cast<size_t>(n - 1)];
        EXPECT_EQ(back->objectName(), QString("Return%1Image").arg(n));
        EXPECT_EQ(next->objectName(), QString("Next%1Image").arg(n));
        EXPECT_EQ(back->geometry(), QRect(30, 482, 317, 54));
        EXPECT_EQ(next->geometry(), QRect(541, 482, 157, 54));
        EXPECT_EQ(back->Picture(), menuReturn);
        EXPECT_EQ(next->Picture(), menuNext);
        // Each picture has two labels named after it. "Lbl" is the 24-pixel caption and "KeyLbl"
        // is the 13-pixel key name, for example "Return1ImageLbl" and "Return1ImageKeyLbl".
        for (auto [name, text, px] : {std::tuple{back->objectName() + "Lbl", "Return to Main Menu", 24},
                                      std::tuple{back->objectName() + "KeyLbl", "ESC", 13},
                                      std::tuple{next->objectName() + "Lbl", "Next", 24},
                                      std::tuple{next->objectName() + "KeyLbl", "N", 13}}) {
            auto* l = page->findChild<QLabel*>(name);
            ASSERT_NE(l, nullptr) << name.toStdString();
            EXPECT_EQ(l->text(), text);
            EXPECT_EQ(l->font().pixelSize(), px);
            // The colour is chosen from the size: 24-pixel captions are red (224, 0, 0) and
            // 13-pixel key labels are blue.
            EXPECT_EQ(l->palette().color(QPalette::WindowText), px == 24 ? QColor(224, 0, 0) : QColor(0, 0, 255));
        }
    }
}

// (start page, turns) -> page, for the key N (with and without Shift) and the Next pictures.
TEST_F(HelpWindowTest, NAndNextTurnThePagesInACycle)
{
    struct Case {
        int start;
        int turns;
        int page;
    };
    // Each triple is (start, turns, expected page). For example, {3, 2, 1} runs 3 to 4 to 1, and
    // {2, 7, 1} runs 3, 4, 1, 2, 3, 4, 1, so the cycle wraps after page 4.
    const Case cases[] = {{1, 0, 1}, {1, 1, 2}, {1, 3, 4}, {1, 4, 1}, {3, 2, 1}, {4, 1, 1}, {2, 7, 1}};
    enum Way { Key, ShiftKey, Picture };
    for (Way way : {Key, ShiftKey, Picture}) {
        for (const Case& c : cases) {
            // Each case starts with only its start page visible, so PageShown and Shown read that
            // page.
            for (int n = 1; n <= 4; ++n) help->MenuBox[static_cast<size_t>(n - 1)]->setVisible(n == c.start);
            help->show();
            for (int i = 0; i < c.turns; ++i) {
                // Each page has its own Next picture, so the page on top is read before every
                // click. The click then goes to that page's picture.
                const int on = help->PageShown();
                if (way == Picture)
                    QTest::mouseClick(help->NextImage[static_cast<size_t>(on - 1)], Qt::LeftButton, Qt::NoModifier,
                                      QPoint(50, 20));
                else
                    QTest::keyClick(help.get(), Qt::Key_N, way == ShiftKey ? Qt::ShiftModifier : Qt::NoModifier);
            }
            EXPECT_EQ(Shown(), std::vector<int>{c.page}) << way << ": " << c.start << " + " << c.turns;
        }
    }
    // The last case leaves page 1. The expectation of page 1 after a press with no release
    // therefore shows that the press alone does not turn the page.
    QTest::keyPress(help.get(), Qt::Key_N);
    EXPECT_EQ(Shown(), std::vector<int>{1}) << "nothing happens on the press";
}

TEST_F(HelpWindowTest, EscOrAReturnPictureLeadsBackAndThePageStays)
{
    // Main is hidden first, as it is when the help window is opened from the menu.
    main->hide();
    help->show();
    // Two clicks of N move from page 1 to page 3. Escape must leave that page in place for the
    // next opening.
    QTest::keyClick(help.get(), Qt::Key_N);
    QTest::keyClick(help.get(), Qt::Key_N);
    QTest::keyClick(help.get(), Qt::Key_Escape);
    EXPECT_TRUE(help->isHidden());
    EXPECT_FALSE(main->isHidden());
    // The main window's F12 release brings the help window back and hides main.
    main->FormKeyUp(VK_F12);
    EXPECT_FALSE(help->isHidden());
    EXPECT_TRUE(main->isHidden());
    EXPECT_EQ(Shown(), std::vector<int>{3}) << "the page left is the page shown again";
    // Each page's own Return picture is clicked. Main is hidden again before each click, so the
    // return visibly shows it.
    for (int n = 1; n <= 4; ++n) {
        help->show();
        main->hide();
        QTest::mouseClick(help->ReturnImage[static_cast<size_t>(n - 1)], Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));
        EXPECT_TRUE(help->isHidden()) << n;
        EXPECT_FALSE(main->isHidden()) << n;
    }
}

TEST_F(HelpWindowTest, TheLegendShowsTheMainWindowsPictureOfEachCodeOnEveryShow)
{
    // The legend codes of help pages 2, 3 and 4 (MenuBox index p + 1), in row order.
    const std::vector<std::vector<int>> pages = {
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
        {14, 22, 38, 21, 31, 56, 18, 16, 17, 15, 19, 20, 42},
        {48, 39, 80, 32, 33, 37, 25, 26, 23, 24},
    };
    // The first row's top on each page; each later row is 32 pixels lower. For example, code 22,
    // second on page 2, sits at y = 56 + 32 = 88.
    const int firstTop[] = {48, 56, 128};
    help->show();
    std::set<int> codes;
    for (int p = 0; p < 3; ++p) {
        for (size_t i = 0; i < pages[static_cast<size_t>(p)].size(); ++i) {
            const int code = pages[static_cast<size_t>(p)][i];
            SCOPED_TRACE(code);
            codes.insert(code);
            QLabel* picture = help->LegendPicture(code);
            ASSERT_NE(picture, nullptr);
            // The object name is "A" and the code in two digits, for example "A05" for code 5.
            EXPECT_EQ(picture->objectName(), QString::asprintf("A%02d", code));
            EXPECT_EQ(picture->parentWidget(), help->MenuBox[static_cast<size_t>(p + 1)]);
            EXPECT_EQ(picture->geometry(), QRect(40, firstTop[p] + 32 * static_cast<int>(i), 32, 32));
            // Both sides are converted to RGB32, because the pixmap's format need not match the
            // RGB16 source picture.
            EXPECT_EQ(picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                      main->PictureOf(code).convertToFormat(QImage::Format_RGB32));
        }
    }
    // The three lists have 13 + 13 + 10 = 36 entries. A set size of 36 therefore proves that no
    // code appears twice.
    EXPECT_EQ(codes.size(), 36u);
    // The set-up loads other pictures later: the next show copies them anew.
    help->hide();
    QImage changed(32, 32, QImage::Format_RGB16);
    changed.fill(QColor(1, 2, 3));
    main->Pictures[25] = changed;
    help->show();
    // One pixel is enough, since the new picture is a single solid fill.
    EXPECT_EQ(help->LegendPicture(25)->pixmap().toImage().pixelColor(5, 5), changed.pixelColor(5, 5));
}

TEST_F(HelpWindowTest, TheCaptionsReadAsTheLegendWritesThem)
{
    struct Caption {
        int code;
        const char* text;
        // When teal is true, the caption's colour is (0, 128, 128); otherwise it is red (255, 0,
        // 0).
        bool teal;
    };
    const Caption captions[] = {
        {6, "(5) Frog enemy. Removes 50% of life silently. Does not chase you. Has the ability to move into "
            "neighboring rooms.",
         true},
        {13, "Random producer/enemy. Produces enemies 1 - 5. Removes 50% of life. Has the ability to move and "
             "produce into neighboring rooms.",
         false},
        {37, "Adult pig producer. Virtually indestructable.", true},
        {17, "Bomb. Press menu key, then left key, then hold down fire key and move.", false},
        {23, "Player start.", true},
        {24, "Level finish. Warps player to next level. Must find.", false},
    };
    for (const Caption& c : captions) {
        auto* l = help->findChild<QLabel*>(QString::asprintf("A%02dLbl", c.code));
        ASSERT_NE(l, nullptr) << c.code;
        EXPECT_EQ(l->text(), c.text);
        // Every caption starts at x 88. This is right of the 32-pixel picture, which starts at x
        // 40.
        EXPECT_EQ(l->x(), 88);
        EXPECT_EQ(l->palette().color(QPalette::WindowText), c.teal ? QColor(0, 128, 128) : QColor(255, 0, 0));
        // A caption fits its row: on one line at 19 pixels, or wrapped onto two at 13 to 16.
        const QFontMetrics m(l->font());
        // At 19 pixels the whole text must fit the label's width on one line. Any other size must
        // be 13 to 16 pixels and wrapped, and its wrapped height may exceed the label by at most 2
        // pixels.
        if (l->font().pixelSize() == 19) {
            EXPECT_LE(m.horizontalAdvance(l->text()), l->width()) << c.code;
        } else {
            EXPECT_GE(l->font().pixelSize(), 13) << c.code;
            EXPECT_LE(l->font().pixelSize(), 16) << c.code;
            EXPECT_TRUE(l->wordWrap());
            EXPECT_LE(m.boundingRect(QRect(0, 0, l->width(), 1000), Qt::TextWordWrap, l->text()).height(), l->height() + 2)
                << c.code;
        }
    }
    // The short caption of code 23 keeps the full 19-pixel size.
    EXPECT_EQ(help->findChild<QLabel*>("A23Lbl")->font().pixelSize(), 19);
}

TEST_F(HelpWindowTest, TheCreditsPictureIsShownStretchedAndABrokenOrHugeOneIsLeftOut)
{
    // A plain 200 x 100 picture is saved as Help/Credits.jpg in the current folder. MakeHelp then
    // rebuilds the form, so its constructor reads the file.
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(QColor(20, 160, 90));
    std::filesystem::create_directory("Help");
    ASSERT_TRUE(picture.save("Help/Credits.jpg", "JPEG", 95));
    MakeHelp();
    // The label has a fixed size and scales its contents. The pixmap keeps the source's 200 x 100
    // size and is stretched to 489 x 369 when drawn.
    EXPECT_EQ(help->CreditsImage->geometry(), QRect(24, 72, 489, 369));
    EXPECT_TRUE(help->CreditsImage->hasScaledContents());
    EXPECT_EQ(help->CreditsImage->pixmap().size(), QSize(200, 100));

    const std::string bytes = ReadBytes("Help/Credits.jpg");
    // Only the first half of the JPEG's bytes is written. The form must still build, with no
    // picture and page 1 showing.
    WriteBytes("Help/Credits.jpg", bytes.substr(0, bytes.size() / 2));
    MakeHelp();
    EXPECT_TRUE(help->CreditsImage->pixmap().isNull()) << "the page goes without it";
    EXPECT_EQ(help->PageShown(), 1);

    // The good picture followed by zeros up to 3 GiB is far too big to be read.
    WriteBytes("Help/Credits.jpg", bytes);
    // truncate extends the good picture with zeros to 3 << 30 = 3221225472 bytes. The 500 ms limit
    // below shows the constructor gives up on it without reading it all.
    ASSERT_EQ(truncate("Help/Credits.jpg", 3LL << 30), 0);
    const auto start = std::chrono::steady_clock::now();
    MakeHelp();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_TRUE(help->CreditsImage->pixmap().isNull()) << "the page goes without it";
}

// Print Screen in each side window writes a capture of that window, not of the main window: the
// capture's pixels are the window's own.
TEST_F(HelpWindowTest, PrintScreenCapturesEachSideWindow)
{
    // Three more side windows are built on the stack beside the fixture's help form, and each one
    // receives Print Screen.
    THScoreForm scores;
    TNameForm name;
    TOptionsForm options;
    struct Case {
        const char* what;
        QWidget* window;
        std::function<void()> press;
        QSize size;
    };
    // The name entry is 482 x 413 and gets the key through its NameEdit. The other windows are 800
    // x 600 and get it directly.
    const Case cases[] = {
        {"help", help.get(), [&] { QTest::keyClick(help.get(), Qt::Key_Print); }, {800, 600}},
        {"high scores", &scores, [&] { QTest::keyClick(&scores, Qt::Key_Print); }, {800, 600}},
        {"name entry", &name, [&] { QTest::keyClick(name.NameEdit, Qt::Key_Print); }, {482, 413}},
        {"settings", &options, [&] { QTest::keyClick(&options, Qt::Key_Print); }, {800, 600}},
    };
    // A text cursor that does not blink looks alike in the capture and in the window after it.
    const int flash = QApplication::cursorFlashTime();
    // A flash time of 0 stops the blinking. The scope guard puts the old value back even when an
    // ASSERT leaves the test early.
    QApplication::setCursorFlashTime(0);
    const auto restoreFlash = qScopeGuard([flash] { QApplication::setCursorFlashTime(flash); });
    // The main window is grabbed once. Each capture is then compared with the same-size top-left
    // part of this grab, to show it is not a picture of main.
    const QImage menu = main->grab().toImage().convertToFormat(QImage::Format_RGB888);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.window->show();
        // Shown and settled first, so that the window looks alike when it is captured and after.
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.window));
        c.press();
        char file[32];
        // Captures are numbered from Capture000.bmp, one per press in case order: help is 000,
        // scores 001, name entry 002 and settings 003.
        std::snprintf(file, sizeof file, "Capture%03d.bmp", n++);
        const std::string b = ReadBytes(dir_ / file);
        // The file is decoded as a BMP. Both it and the window's own grab are converted to RGB888,
        // so the comparison ignores pixel format.
        const QImage captured = QImage::fromData(reinterpret_cast<const uchar*>(b.data()), static_cast<int>(b.size()), "BMP")
                                    .convertToFormat(QImage::Format_RGB888);
        ASSERT_FALSE(captured.isNull()) << file << " is no bitmap";
        EXPECT_EQ(captured.size(), c.size) << file;
        const QImage own = c.window->grab().toImage().convertToFormat(QImage::Format_RGB888);
        EXPECT_TRUE(captured == own) << file << " is not a picture of the window";
        EXPECT_FALSE(captured == menu.copy(QRect(QPoint(0, 0), c.size))) << file << " shows the main window";
        EXPECT_FALSE(c.window->isHidden()) << "Print Screen does not leave the window";
        c.window->hide();
    }
    // Four presses give four files, so a fifth file must not exist.
    EXPECT_FALSE(FileExists((dir_ / "Capture004.bmp").string()));
}

} // namespace
