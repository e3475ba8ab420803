// The players' joysticks as the main window hands them on: their names in the control boxes,
// a player's joystick taken at the game start, and each tick's reading for the rules.
#include <QComboBox>
#include <algorithm>

#include "game/main_form.h"
#include "game/screens/options_form.h"
#include "platform/joystick.h"
#include "platform/vcl.h"

void TMainForm::ListJoysticks()
{
    if (!OptionsForm) return;
    int n = std::clamp<int>(JoystickCount, 0, MaxJoysticks);
    for (QComboBox* box : {OptionsForm->P1ControlBox, OptionsForm->P2ControlBox}) {
        for (int i = 0; i < n; ++i) box->insertItem(i + 1, QString::fromLocal8Bit(JoystickNames[i].c_str()));
        box->setCurrentIndex(0);
    }
}

bool TMainForm::BindControl(int itemIndex, int player)
{
    if (itemIndex <= 0) return true;
    if (AcquireJoystick(itemIndex - 1, player) < 0) {
        MessageDlg(player == 1 ? "Error getting player1 joystick. Keyboard will be used."
                               : "Error getting player2 joystick. Keyboard will be used.",
                   mtError, mbOK);
        return true;
    }
    return false;
}

int TMainForm::ReadJoystick(int player, JoystickReading& r)
{
    // Both joysticks share one set of values: a read that fetched nothing hands on the values
    // of the last good read, whichever joystick made it.
    int result = ::ReadJoystick(player);
    if (result < 0) return result;
    r = JoystickReading{JoyX, JoyY, JoyButton1, JoyButton2};
    return 0;
}
