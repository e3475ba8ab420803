#pragma once
// The menu panel's pictures, drawn transparent over the black panel.
#include "tools/pictures/object_art.h"

#include <string>

// Writes into <dataDir>/Menu/ the PNG pictures with alpha that the menu shows: WideButton.png
// (317 x 54), NarrowButton.png (157 x 54), LevelUp.png and LevelDown.png (42 x 42) and
// Title.png (690 x 235, the title art above the buttons). The buttons carry no text: the game
// writes the captions on them.
void MakeMenuPictures(const ObjectArt& art, const std::string& dataDir);
