#pragma once
// Pictures from files: the object pictures and the menu's pictures are Windows bitmaps.
#include <string>

#include <QImage>

// Loads the bitmap file at path. Throws Exception, with the file's name in its text, when the
// file is missing or unreadable, or is not a valid bitmap whatever its name says.
QImage LoadBitmapFile(const std::string& path);
