#pragma once
// The picture on the help window's credits page.
#include "tools/pictures/object_art.h"

#include <string>

// Writes <dataDir>/Help/Credits.jpg, 489 x 369 (the size the help window shows it at): the room
// laid out in <sourcesDir>/credits_room.txt, the title art over it and the project's credit
// line. Throws when the room file is malformed.
void MakeCreditsPicture(const ObjectArt& art, const std::string& sourcesDir, const std::string& dataDir);
