#pragma once
// The virtual-key code of a key pressed in the map text, which decides whether the key takes an
// undo point (codes 32 to 127 do).
#include <Qt>

namespace editor {

// The virtual-key code of a Qt key: the platform's mapping, with F13 to F24 and the Windows
// keys added.
int EditorKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, unsigned nativeScanCode);

// True when a key with this code takes an undo point before the map text handles it.
bool TakesUndoPoint(int keyCode);

} // namespace editor
