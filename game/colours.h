#pragma once
// The colours of the game's texts and grounds, each named for what it paints: the main window,
// its menu and status boxes, and the side windows share them.
#include <QColor>

// The captions of the buttons, the headings, the level title and the menu's level and player
// counts.
inline const QColor CaptionRed(224, 0, 0);
// The names of the keys beside the button captions, and the titles of the side windows.
inline const QColor KeyAndTitleBlue(0, 0, 255);
// Each player's texts: his status box, his control list in the settings, his name as he enters it.
inline const QColor PlayerColours[2] = {QColor(0, 128, 0), QColor(0, 128, 128)};   // green, teal
// The dark blue ground of the welcome screen, the status boxes and the settings' control lists.
inline const QColor PanelGround(1, 0, 51);
