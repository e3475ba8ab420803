#pragma once
// The comic face of the text in the game's pictures.
#include <QFont>

// Comic Neue Bold at the given pixel height, loaded from the file that fontconfig (fc-match)
// names for it; when the face is not installed, a bold sans face, with a note on stderr.
QFont ComicFont(int pixelSize);
