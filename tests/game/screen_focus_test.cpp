// Focus on the game's screen once the set-up has made it fill the screen: the settings window as
// a page of it, driven by keys and clicks that reach the screen window as the player's do. After
// a control list has been opened and closed the window's own keys work, leaving the speed box
// runs its rule, and the edit with the focus shows its caret.
#include <QAbstractItemView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGraphicsProxyWidget>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "game/main_form.h"
#include "game/screens/options_form.h"
#include "platform/display_mode.h"
#include "platform/screen_window.h"
#include "screen_fixtures.h"

namespace {

class FullScreenFocus : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        SetDisplayFailure(DisplayStep::None);
        screen = new TScreenWindow;
        MainForm = new TMainForm(screen->Pages());
        screen->AddPage(MainForm);
        OptionsForm = new TOptionsForm(screen->Pages());
        screen->AddPage(OptionsForm);
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen));
        MainForm->WelcomeLbl->hide();
        MainForm->MenuBox->show();
        ASSERT_EQ(DirectDrawCreateEx(nullptr, &display), DD_OK);
        ASSERT_EQ(display->SetCooperativeLevel(MainForm, DDSCL_FULLSCREEN | DDSCL_EXCLUSIVE), DD_OK);
        ASSERT_EQ(display->SetDisplayMode(800, 600, 16, 0, 0), DD_OK);
        ASSERT_TRUE(screen->InDisplayMode());
        QApplication::setActiveWindow(screen);
        QCoreApplication::processEvents();
        ASSERT_TRUE(screen->isActiveWindow());
        OpenSettings();
    }

    void TearDown() override
    {
        if (display) display->Release();
        // The pages go with the screen.
        delete screen;
        MainForm = nullptr;
        OptionsForm = nullptr;
        ScreenTest::TearDown();
    }

public:
    // F10 at the menu, as the player opens the settings.
    void OpenSettings()
    {
        Key(Qt::Key_F10);
        ASSERT_FALSE(OptionsForm->isHidden());
        ASSERT_TRUE(MainForm->isHidden());
    }

    // A key pressed and released on the screen window, where the keyboard's keys arrive.
    void Key(Qt::Key key)
    {
        QTest::keyClick(screen, key);
        QCoreApplication::processEvents();
    }

    // A click at a point of the 800 x 600 picture, through the screen's scaling.
    void Click(QPoint inPicture)
    {
        const QPoint at = screen->mapFromScene(QPointF(inPicture) + QPointF(0.5, 0.5));
        QTest::mouseClick(screen->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    }
    void Click(QWidget* control) { Click(control->mapTo(OptionsForm, control->rect().center())); }

    // Opens a control list with a click, as the player does.
    void OpenList(QComboBox* box)
    {
        Click(box);
        ASSERT_TRUE(box->view()->isVisible()) << "the list opened";
    }

    // The control has the keyboard: its page has it on the screen, and within the page the control.
    bool Focused(QWidget* w) const { return w->hasFocus(); }

protected:
    TScreenWindow* screen = nullptr;
    DisplayObject* display = nullptr;
};

// Each way of closing a control list leaves the settings window hearing its keys: Tab moves on
// to the next control, Print Screen saves a capture and Esc returns to the menu.
TEST_F(FullScreenFocus, AfterAControlListTheWindowsKeysWork)
{
    struct Case {
        const char* how;
        std::function<void(FullScreenFocus&, QComboBox*)> close;
    };
    const Case cases[] = {
        {"Enter", [](FullScreenFocus& t, QComboBox*) { t.Key(Qt::Key_Return); }},
        {"a click on an item",
         [](FullScreenFocus&, QComboBox* box) {
             // A release soon after the list opened is taken as the end of the opening click.
             QTest::qWait(QApplication::doubleClickInterval() + 100);
             QAbstractItemView* list = box->view();
             QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                               list->visualRect(list->model()->index(0, 0)).center());
             QCoreApplication::processEvents();
         }},
        {"Esc", [](FullScreenFocus&, QComboBox*) {
             QTest::keyPress(TScreenWindow::Current(), Qt::Key_Escape);
             QCoreApplication::processEvents();
         }},
        {"a click beside it", [](FullScreenFocus& t, QComboBox*) { t.Click(QPoint(700, 560)); }},
    };
    int captures = 0;
    for (const Case& c : cases) {
        for (QComboBox* box : {OptionsForm->P1ControlBox, OptionsForm->P2ControlBox}) {
            SCOPED_TRACE(std::string(c.how) + " on " + box->objectName().toStdString());
            OpenList(box);
            c.close(*this, box);
            ASSERT_FALSE(box->view()->isVisible()) << "the list closed";
            ASSERT_FALSE(OptionsForm->isHidden());
            EXPECT_TRUE(Focused(box)) << "the list keeps the focus";
            Key(Qt::Key_Tab);
            QWidget* next = box == OptionsForm->P1ControlBox ? OptionsForm->P1UpEdit : OptionsForm->P2UpEdit;
            EXPECT_TRUE(Focused(next)) << "Tab moves on";
            Key(Qt::Key_Print);
            char name[32];
            std::snprintf(name, sizeof name, "Capture%03d.bmp", captures);
            EXPECT_TRUE(std::filesystem::exists(dir_ / name)) << "Print Screen saves " << name;
            ++captures;
            Key(Qt::Key_Escape);
            EXPECT_TRUE(OptionsForm->isHidden()) << "Esc returns to the menu";
            EXPECT_FALSE(MainForm->isHidden());
            if (!OptionsForm->isHidden()) OptionsForm->ReturnToMenu();
            OpenSettings();
        }
    }
}

// An emptied speed box becomes "4" when the player leaves it, with Tab or with a click on another
// control, also after a control list has been used.
TEST_F(FullScreenFocus, LeavingAnEmptiedSpeedBoxPutsFourInIt)
{
    struct Case {
        const char* how;
        bool listFirst;
        std::function<void(FullScreenFocus&)> leave;
    };
    const Case cases[] = {
        {"Tab", false, [](FullScreenFocus& t) { t.Key(Qt::Key_Tab); }},
        {"a click on a key box", false, [](FullScreenFocus& t) { t.Click(OptionsForm->P2MenuEdit); }},
        {"Tab after a list", true, [](FullScreenFocus& t) { t.Key(Qt::Key_Tab); }},
        {"a click after a list", true, [](FullScreenFocus& t) { t.Click(OptionsForm->SoundEdit); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        QLineEdit* speed = OptionsForm->GameSpeedEdit;
        speed->setText("16");
        if (c.listFirst) {
            OpenList(OptionsForm->P1ControlBox);
            Key(Qt::Key_Return);
        }
        Click(speed);
        ASSERT_TRUE(Focused(speed));
        Key(Qt::Key_End);
        Key(Qt::Key_Backspace);
        Key(Qt::Key_Backspace);
        ASSERT_EQ(speed->text(), "") << "emptied by the keys";
        c.leave(*this);
        EXPECT_FALSE(Focused(speed));
        EXPECT_EQ(speed->text(), "4");
    }
}

// The edit with the focus shows its caret, the speed box and a key box alike: within a little
// more than a blink a thin upright line comes or goes in the box's picture, and nothing does so
// without the focus.
TEST_F(FullScreenFocus, TheFocusedEditShowsItsCaret)
{
    auto caretSeen = [](QLineEdit* e) {
        QImage still = e->grab().toImage();
        const int blink = std::max(QApplication::cursorFlashTime(), 200);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < blink + 100) {
            QTest::qWait(50);
            QImage now = e->grab().toImage();
            if (now == still) continue;
            // The columns that changed: a thin line is the caret blinking.
            int changed = 0;
            for (int x = 0; x < now.width(); ++x)
                for (int y = 0; y < now.height(); ++y)
                    if (now.pixel(x, y) != still.pixel(x, y)) {
                        ++changed;
                        break;
                    }
            if (changed > 0 && changed <= 3) return true;
            still = now;
        }
        return false;
    };
    for (QLineEdit* e : {OptionsForm->GameSpeedEdit, static_cast<QLineEdit*>(OptionsForm->P1FireEdit)}) {
        SCOPED_TRACE(e->objectName().toStdString());
        OpenList(OptionsForm->P2ControlBox);
        Key(Qt::Key_Return);
        Click(e);
        ASSERT_TRUE(Focused(e));
        EXPECT_TRUE(caretSeen(e)) << "no caret blinks in the focused box";
        Click(OptionsForm->MusicEdit == e ? OptionsForm->SoundEdit : OptionsForm->MusicEdit);
        ASSERT_FALSE(e->hasFocus());
        EXPECT_FALSE(caretSeen(e)) << "a caret blinks in a box without the focus";
    }
}

} // namespace
