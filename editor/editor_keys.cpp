#include "editor/editor_keys.h"

#include "platform/keys.h"

namespace editor {

int EditorKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, unsigned nativeScanCode)
{
    // The function keys beyond F12 and the Windows keys as the desktop names them; the game
    // knows none of them, the map text's undo points count them.
    if (qtKey >= Qt::Key_F13 && qtKey <= Qt::Key_F24) return 0x7C + (qtKey - Qt::Key_F13);
    if (qtKey == Qt::Key_Super_L) return 0x5B;
    if (qtKey == Qt::Key_Super_R) return 0x5C;
    return VirtualKeyOf(qtKey, modifiers, nativeScanCode);
}

bool TakesUndoPoint(int keyCode) { return keyCode >= 0x20 && keyCode <= 0x7F; }

} // namespace editor
