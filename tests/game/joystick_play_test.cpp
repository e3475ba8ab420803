// A joystick plays: SDL virtual controllers attached before the set-up appear by name in both
// control lists of the settings window, and the one chosen for player 1 walks him through a game,
// fires and opens his item menu; pulled out during the game, it hands him over to his keys.
#include <gtest/gtest.h>

#include <SDL.h>

#include <QComboBox>

#include "device_session.h"
#include "platform/joystick.h"
#include "platform/recording_sound_device.h"
#include "platform/sound.h"
#include "support/virtual_pad.h"

namespace {

class JoystickPlay : public DeviceSession {
protected:
    void SetUp() override
    {
        DeviceSession::SetUp();
        UseRecordingSoundDevice();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        left = AttachVirtualPad("Left Test Pad");
        right = AttachVirtualPad("Right Test Pad");
    }

    void TearDown() override
    {
        DeviceSession::TearDown();
        DetachVirtualPads({left, right});
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    SDL_Joystick* left = nullptr;
    SDL_Joystick* right = nullptr;
};

// One player tick of the game's loop: players step on every fourth pass.
constexpr int PassesPerStep = 4;

TEST_F(JoystickPlay, TheChosenJoystickWalksFiresAndOpensTheItemMenu)
{
    ASSERT_TRUE(left && right);
    TMainForm& f = StartProgram();
    ASSERT_EQ(f.InitDone, 1);
    EXPECT_EQ(boxes, std::vector<std::string>{});
    for (QComboBox* box : {OptionsForm->P1ControlBox, OptionsForm->P2ControlBox}) {
        ASSERT_EQ(box->count(), 3) << box->objectName().toStdString();
        EXPECT_EQ(box->itemText(0), "Keyboard");
        EXPECT_EQ(box->itemText(1), "Left Test Pad");
        EXPECT_EQ(box->itemText(2), "Right Test Pad");
        EXPECT_EQ(box->currentIndex(), 0);
    }

    // Player 1 takes the second controller; the first one, pushed left all game, steers nobody.
    OptionsForm->P1ControlBox->setCurrentIndex(2);
    SDL_JoystickSetVirtualAxis(left, 0, -32768);
    PlayGame([&] {
        TPlayer& p = f.W.Player1;
        ASSERT_EQ(p.UseKeyboard, 0);
        ASSERT_EQ(f.W.Cell(2, 5), ocPlayer1);

        // The stick at rest: he stands (the first read only takes the controller).
        ASSERT_TRUE(Passes(2 * PassesPerStep));
        EXPECT_EQ(p.X, 2);

        // Pushed right: one cell a step, his tile with him.
        SDL_JoystickSetVirtualAxis(right, 0, 32767);
        ASSERT_TRUE(Passes(3 * PassesPerStep));
        EXPECT_EQ(p.X, 5);
        EXPECT_EQ(p.Y, 5);
        EXPECT_EQ(p.Direction, dirE);
        EXPECT_EQ(f.W.Cell(2, 5), ocFloor);
        EXPECT_EQ(f.W.Cell(4, 5), ocFloor);
        EXPECT_EQ(f.W.Cell(5, 5), ocPlayer1);

        // Let go: he stops.
        SDL_JoystickSetVirtualAxis(right, 0, 0);
        ASSERT_TRUE(Passes(3 * PassesPerStep));
        EXPECT_EQ(p.X, 5);
        EXPECT_EQ(p.Direction, dirNone);

        // Button 1 held is fire, and a firing player does not walk; let go, he walks on.
        SDL_JoystickSetVirtualAxis(right, 0, 32767);
        SDL_JoystickSetVirtualButton(right, 0, 1);
        ASSERT_TRUE(Passes(2 * PassesPerStep));
        EXPECT_EQ(p.Firing, 1);
        EXPECT_EQ(p.X, 5);
        SDL_JoystickSetVirtualButton(right, 0, 0);
        ASSERT_TRUE(Passes(PassesPerStep));
        EXPECT_EQ(p.Firing, 0);
        EXPECT_EQ(p.X, 6);

        // Button 2 opens the item menu: he stops on the health kit item, and from then on the
        // stick chooses the item (right is "nothing", down the health kit); fire closes it.
        SDL_JoystickSetVirtualButton(right, 1, 1);
        ASSERT_TRUE(Passes(PassesPerStep));
        EXPECT_EQ(p.MenuOpen, 1);
        EXPECT_EQ(p.MenuItem, 2);
        EXPECT_EQ(p.Direction, dirNone);
        ASSERT_TRUE(Passes(PassesPerStep));
        EXPECT_EQ(p.MenuItem, 3);
        SDL_JoystickSetVirtualAxis(right, 0, 0);
        SDL_JoystickSetVirtualAxis(right, 1, 32767);
        SDL_JoystickSetVirtualButton(right, 1, 0);
        ASSERT_TRUE(Passes(2 * PassesPerStep));
        EXPECT_EQ(p.MenuOpen, 1);
        EXPECT_EQ(p.MenuItem, 2);
        EXPECT_EQ(p.X, 6);
        EXPECT_EQ(p.Y, 5);
        SDL_JoystickSetVirtualAxis(right, 1, 0);
        SDL_JoystickSetVirtualButton(right, 0, 1);
        ASSERT_TRUE(Passes(PassesPerStep));
        EXPECT_EQ(p.MenuOpen, 0);
        EXPECT_EQ(f.W.Cell(6, 5), ocPlayer1);
    });
    EXPECT_EQ(boxes, std::vector<std::string>{});
    EXPECT_EQ(f.GameStopped, 1);
}

TEST_F(JoystickPlay, AControllerPulledOutDuringAGameHandsThePlayerToHisKeys)
{
    ASSERT_TRUE(left && right);
    TMainForm& f = StartProgram();
    ASSERT_EQ(f.InitDone, 1);
    OptionsForm->P1ControlBox->setCurrentIndex(1);
    PlayGame([&] {
        TPlayer& p = f.W.Player1;
        SDL_JoystickSetVirtualAxis(left, 0, 32767);
        ASSERT_TRUE(Passes(3 * PassesPerStep));
        ASSERT_EQ(p.X, 4);
        ASSERT_EQ(p.Direction, dirE);

        SDL_JoystickDetachVirtual(0);
        ASSERT_TRUE(Passes(3 * PassesPerStep));
        EXPECT_EQ(boxes, std::vector<std::string>{"error: Error reading player1 joystick."});
        EXPECT_EQ(p.UseKeyboard, 1);
        EXPECT_EQ(p.Direction, dirNone);
        EXPECT_EQ(p.X, 4);

        f.FormKeyDown(p.RightKey);
        ASSERT_TRUE(Passes(2 * PassesPerStep));
        f.FormKeyUp(p.RightKey);
        EXPECT_EQ(p.X, 6);
        EXPECT_EQ(f.W.Cell(6, 5), ocPlayer1);
    });
    EXPECT_EQ(boxes, std::vector<std::string>{"error: Error reading player1 joystick."});
}

} // namespace
