#pragma once
// Keys as the game speaks of them: Windows virtual-key codes, which the settings file stores.
#include <Qt>

// The virtual-key code of a Qt key event (key, modifiers, native scan code), 0 for a key the
// game does not know. Digits and punctuation come from the physical key, so Shift+1 is still 49.
int VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers, unsigned nativeScanCode);

inline constexpr int VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17,
                     VK_MENU = 18, VK_ESCAPE = 27, VK_SPACE = 32, VK_LEFT = 37, VK_UP = 38,
                     VK_RIGHT = 39, VK_DOWN = 40, VK_SNAPSHOT = 44, VK_F1 = 112, VK_F2 = 113,
                     VK_F5 = 116, VK_F6 = 117, VK_F7 = 118, VK_F10 = 121, VK_F11 = 122,
                     VK_F12 = 123;
