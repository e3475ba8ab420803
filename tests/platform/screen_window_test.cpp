// The screen window: pages, keys and clicks through the scaled picture, the display mode and
// its failing steps.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "platform/display_mode.h"
#include "platform/keys.h"
#include "platform/screen_window.h"
#include "support/qt_app.h"

namespace {

// A page that logs the keys it gets and whether it was asked to close.
class LoggingPage : public QWidget {
public:
    // The page is 800 x 600, the size of the unscaled picture, and takes strong focus so it can
    // hold the keyboard. The log is held by reference, so the vector passed in must outlive the
    // page. The numbers logged are those the KeyPreview hands to OnKeyDown, not Qt's key values:
    // the test below expects Tab as 9 and Escape as 27.
    LoggingPage(QWidget* parent, std::string name, std::vector<std::string>& log) : QWidget(parent), name_(name), log_(log)
    {
        resize(800, 600);
        setFocusPolicy(Qt::StrongFocus);
        auto* keys = new KeyPreview(this, true);
        keys->OnKeyDown = [this](int k) { log_.push_back(name_ + " down " + std::to_string(k)); };
    }

protected:
    // The close is accepted, so it goes ahead, and the log shows which pages were asked to close.
    void closeEvent(QCloseEvent* e) override
    {
        log_.push_back(name_ + " close");
        e->accept();
    }

private:
    std::string name_;
    // A reference to the fixture's log, shared by both pages, so one vector holds their events in
    // the order they happened.
    std::vector<std::string>& log_;
};

// Each test gets a fresh screen window holding two logging pages, "main" added before "side".
class ScreenWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApp();
        // The pages are made with screen->Pages() as their parent before AddPage is called. After
        // set-up, main is shown and side is hidden, which the key test relies on.
        screen = new TScreenWindow;
        main = new LoggingPage(screen->Pages(), "main", log);
        side = new LoggingPage(screen->Pages(), "side", log);
        screen->AddPage(main);
        screen->AddPage(side);
        screen->show();
        // Key and mouse events are sent only once the window is exposed on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen));
    }
    void TearDown() override
    {
        // The display failure is reset before the screen is deleted, so the next test starts with
        // every display step working. main and side are never deleted on their own.
        SetDisplayFailure(DisplayStep::None);
        delete screen;
    }

    std::vector<std::string> log;
    TScreenWindow* screen = nullptr;
    LoggingPage* main = nullptr;
    LoggingPage* side = nullptr;
};

// Keys are sent to the screen window, never to a page, and each key must reach whichever page is
// visible at that moment.
TEST_F(ScreenWindowTest, KeysGoToThePageShown)
{
    EXPECT_FALSE(main->isHidden());
    EXPECT_TRUE(side->isHidden());
    QTest::keyClick(screen, Qt::Key_A);
    side->show();
    main->hide();
    QTest::keyClick(screen, Qt::Key_B);
    // Tab is a key for the page, not a move between controls.
    QTest::keyClick(screen, Qt::Key_Tab);
    side->hide();
    main->show();
    QTest::keyClick(screen, Qt::Key_Escape);
    // Qt::Key_A and Key_B log as 65 and 66. Tab and Escape log as 9 and 27, not as Qt's own key
    // values.
    EXPECT_EQ(log, (std::vector<std::string>{"main down 65", "side down 66", "side down 9", "main down 27"}));
}

// The 800 x 600 picture is scaled by the smaller of width/800 and height/600 and centred. For 1280
// x 720 that is min(1.6, 1.2) = 1.2, giving 960 x 720 at left (1280 - 960) / 2 = 160. For 800 x
// 900 it is 1, giving 800 x 600 at top (900 - 600) / 2 = 150.
TEST_F(ScreenWindowTest, ThePictureFillsTheWindowWithItsAspectKept)
{
    struct Case {
        QSize window;
        QRect picture;
    };
    const std::vector<Case> cases = {
        {{800, 600}, {0, 0, 800, 600}},
        {{1280, 720}, {160, 0, 960, 720}},
        {{1024, 768}, {0, 0, 1024, 768}},
        {{800, 900}, {0, 150, 800, 600}},
    };
    for (const Case& c : cases) {
        screen->resize(c.window);
        // Lets the resize be handled before PictureRect is read.
        QCoreApplication::processEvents();
        QRect r = screen->PictureRect();
        // Allows one pixel on the position and two on the size for rounding in the scaling.
        EXPECT_NEAR(r.left(), c.picture.left(), 1) << c.window.width() << "x" << c.window.height();
        EXPECT_NEAR(r.top(), c.picture.top(), 1) << c.window.width() << "x" << c.window.height();
        EXPECT_NEAR(r.width(), c.picture.width(), 2) << c.window.width() << "x" << c.window.height();
        EXPECT_NEAR(r.height(), c.picture.height(), 2) << c.window.width() << "x" << c.window.height();
    }
}

TEST_F(ScreenWindowTest, ClicksReachThePagesControlsThroughTheScaling)
{
    auto* button = new QPushButton("Start", main);
    button->setGeometry(100, 100, 50, 50);
    button->show();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    // 1600 x 1200 is exactly twice 800 x 600, so there is no border, and window points are page
    // points times two.
    screen->resize(1600, 1200);
    QCoreApplication::processEvents();
    // Twice the size: the button lies at 200..300 in the window.
    QTest::mouseClick(screen->viewport(), Qt::LeftButton, {}, QPoint(250, 250));
    EXPECT_EQ(clicks, 1);
    // (120, 120) in the window is (60, 60) on the page, outside the button's 100..150, so the
    // count must stay at 1.
    QTest::mouseClick(screen->viewport(), Qt::LeftButton, {}, QPoint(120, 120));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScreenWindowTest, ClosingTheScreenClosesTheMainPage)
{
    screen->close();
    // Only main is asked to close. side, though also a page, is not logged.
    EXPECT_EQ(log, (std::vector<std::string>{"main close"}));
}

TEST_F(ScreenWindowTest, DisplayModeStepsAndTheirFailures)
{
    struct Case {
        DisplayStep failing;
        int create, level, mode;
    };
    const unsigned flags = DDSCL_FULLSCREEN | DDSCL_ALLOWREBOOT | DDSCL_EXCLUSIVE | DDSCL_ALLOWMODEX;
    const std::vector<Case> cases = {
        {DisplayStep::None, DD_OK, DD_OK, DD_OK},
        {DisplayStep::Create, DDERR_GENERIC, DD_OK, DD_OK},
        {DisplayStep::CooperativeLevel, DD_OK, DDERR_GENERIC, DD_OK},
        {DisplayStep::DisplayMode, DD_OK, DD_OK, DDERR_GENERIC},
    };
    for (const Case& c : cases) {
        SetDisplayFailure(c.failing);
        DisplayObject* dd = nullptr;
        ASSERT_EQ(DirectDrawCreateEx(nullptr, &dd), c.create);
        // When creation fails, no object comes back, and the later steps have nothing to run on.
        if (c.create != DD_OK) {
            EXPECT_EQ(dd, nullptr);
            continue;
        }
        ASSERT_EQ(dd->SetCooperativeLevel(main, flags), c.level);
        // The mode is asked for only once the cooperative level is held.
        if (c.level == DD_OK) {
            EXPECT_EQ(dd->SetDisplayMode(800, 600, 16, 0, 0), c.mode);
        }
        bool switched = c.level == DD_OK && c.mode == DD_OK;
        EXPECT_EQ(screen->InDisplayMode(), switched);
        EXPECT_EQ(screen->isFullScreen(), switched);
        dd->Release();
        EXPECT_FALSE(screen->InDisplayMode());
        EXPECT_FALSE(screen->isFullScreen());
    }
}

// The game's screen is a borderless window of 800 x 600 in the middle of the screen from its
// creation on, the welcome screen's time, and stays one after a failed display step and after
// the display mode has been left.
TEST_F(ScreenWindowTest, TheWindowIsBorderlessAndCentredOutOfTheDisplayMode)
{
    // The ASSERT_NE returns only from this lambda, not from the test, when the window has no
    // screen.
    auto expectWindow = [this](const std::string& when) {
        EXPECT_TRUE(screen->windowFlags() & Qt::FramelessWindowHint) << when;
        EXPECT_FALSE(screen->isFullScreen()) << when;
        EXPECT_EQ(screen->size(), QSize(800, 600)) << when;
        ASSERT_NE(screen->screen(), nullptr);
        EXPECT_EQ(screen->geometry().center(), screen->screen()->geometry().center()) << when;
    };
    expectWindow("before the display mode");
    const unsigned flags = DDSCL_FULLSCREEN | DDSCL_ALLOWREBOOT | DDSCL_EXCLUSIVE | DDSCL_ALLOWMODEX;
    struct Case {
        DisplayStep failing;
        const char* when;
    };
    for (const Case& c : {Case{DisplayStep::Create, "after the failed creation"},
                          Case{DisplayStep::CooperativeLevel, "after the failed cooperative level"},
                          Case{DisplayStep::DisplayMode, "after the failed display mode"},
                          Case{DisplayStep::None, "after the display mode is left"}}) {
        SetDisplayFailure(c.failing);
        DisplayObject* dd = nullptr;
        if (DirectDrawCreateEx(nullptr, &dd) == DD_OK) {
            if (dd->SetCooperativeLevel(main, flags) == DD_OK && dd->SetDisplayMode(800, 600, 16, 0, 0) == DD_OK) {
                EXPECT_TRUE(screen->isFullScreen());
                EXPECT_TRUE(screen->windowFlags() & Qt::FramelessWindowHint) << "borderless in the display mode";
            }
            // On success the release comes first, so the check after it covers the window once the
            // mode is left. A failed case is checked before its release and again after
            // processEvents, and is released at the end of the loop.
            if (c.failing == DisplayStep::None) dd->Release();
            else expectWindow(std::string(c.when) + ", before the release");
        }
        QCoreApplication::processEvents();
        expectWindow(c.when);
        // dd is non-null only when creation succeeded and the object has not yet been released.
        if (dd && c.failing != DisplayStep::None) dd->Release();
    }
}

TEST_F(ScreenWindowTest, OnlyTheGamesModeIsOffered)
{
    const unsigned flags = DDSCL_FULLSCREEN | DDSCL_EXCLUSIVE;
    DisplayObject* dd = nullptr;
    ASSERT_EQ(DirectDrawCreateEx(nullptr, &dd), DD_OK);
    // SetDisplayMode is refused before any window is taken with SetCooperativeLevel.
    EXPECT_NE(dd->SetDisplayMode(800, 600, 16, 0, 0), DD_OK);  // no window taken yet
    EXPECT_NE(dd->SetCooperativeLevel(nullptr, flags), DD_OK);
    // A window alone is refused without both DDSCL_FULLSCREEN and DDSCL_EXCLUSIVE, which the call
    // at 208 passes.
    EXPECT_NE(dd->SetCooperativeLevel(main, DDSCL_ALLOWREBOOT), DD_OK);
    ASSERT_EQ(dd->SetCooperativeLevel(main, flags), DD_OK);
    // Only 800 x 600 at 16 bits is accepted. A refused size or depth leaves the window out of the
    // display mode.
    EXPECT_NE(dd->SetDisplayMode(1024, 768, 16, 0, 0), DD_OK);
    EXPECT_NE(dd->SetDisplayMode(800, 600, 32, 0, 0), DD_OK);
    EXPECT_FALSE(screen->InDisplayMode());
    EXPECT_EQ(dd->SetDisplayMode(800, 600, 16, 0, 0), DD_OK);
    EXPECT_TRUE(screen->InDisplayMode());
    dd->Release();
}

// Any widget handed to SetCooperativeLevel goes full screen itself, not only a TScreenWindow. The
// release brings it back.
TEST(StandaloneWindow, DisplayModeFillsTheScreenWithTheWindowItself)
{
    TestApp();
    // With no fixture, the failure setting is reset here, so an earlier test cannot leave a step
    // failing.
    SetDisplayFailure(DisplayStep::None);
    QWidget form;
    form.resize(800, 600);
    form.show();
    DisplayObject* dd = nullptr;
    ASSERT_EQ(DirectDrawCreateEx(nullptr, &dd), DD_OK);
    ASSERT_EQ(dd->SetCooperativeLevel(&form, DDSCL_FULLSCREEN | DDSCL_EXCLUSIVE), DD_OK);
    ASSERT_EQ(dd->SetDisplayMode(800, 600, 16, 0, 0), DD_OK);
    EXPECT_TRUE(form.isFullScreen());
    dd->Release();
    EXPECT_FALSE(form.isFullScreen());
}

} // namespace
