#pragma once
// The virtual-key code of a key pressed in the map text, which decides whether the key takes an
// undo point (codes 32 to 127 do).
#include <Qt>

namespace editor {

// The virtual-key code of a Qt key: the platform's mapping, and for the keys it does not name
// the editing keys, function keys, keypad and punctuation as a US keyboard gives them.
int EditorKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, unsigned nativeScanCode);

// True when a key with this code takes an undo point before the map text handles it.
bool TakesUndoPoint(int keyCode);

} // namespace editor
