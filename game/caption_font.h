#pragma once
// The face of the game's captions: Comic Neue, or a plain sans face where it is missing.
#include <QFont>

// The caption face at px pixels high, bold unless told otherwise.
QFont CaptionFont(int px, bool bold = true);
