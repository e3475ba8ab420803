#pragma once
// The face of the game's captions, labels and edits: Comic Neue, or a sans face where it is
// missing. Sizes are in pixels.
#include <QFont>

QFont CaptionFont(int pixelSize, bool bold);
