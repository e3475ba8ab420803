#pragma once
// The names the settings window shows for the keys a player can bind, by virtual-key code.

// The display name of virtual-key code vk ("Up", "Ctrl", "N0" ...), or nullptr when the key cannot
// be bound (Tab, Esc, Print Screen, Caps Lock, the function keys, Num Lock and every other code).
const char* KeyNameOf(int vk);

// How many keys have a name.
inline constexpr int KeyNameCount = 78;
