#pragma once
// The editor's three faces, at the pixel sizes its layout was drawn for: the windows' "MS Sans
// Serif" of 11 pixels, the map text box's "Courier New" of 13 and the status bar's "Tahoma" of
// 11. A face the system lacks comes from the free face drawn to its metrics, which the editor
// adds to its own font list when it finds it installed; where that is missing too, a face of
// about the same widths stands in, and last the system's own face of the kind.
#include <QFont>

namespace editor {

// The main window's and the preview window's face; the hints bar and the menus take it too.
QFont WindowFont();
// The map text box's face: fixed pitch, so that the map's columns line up.
QFont TextBoxFont();
// The status bar's face, in which each panel's widest text fits the panel's width.
QFont StatusBarFont();

} // namespace editor
