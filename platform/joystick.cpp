#include "platform/joystick.h"

std::string JoystickNames[MaxJoysticks];
int32_t JoystickCount = 0;
int32_t JoyX = 0, JoyY = 0;
uint8_t JoyButton1 = 0, JoyButton2 = 0;

int InitDirectInput() { return 0; }
int AcquireJoystick(int, int) { return 0; }
int ReadJoystick(int) { return 0; }
void FreeDirectInput() {}
