#pragma once
// Pictures from files: the object pictures and the menu's pictures are Windows bitmaps; the help
// window's credits picture is a JPEG.
#include <string>

#include <QImage>

// Loads the bitmap file at path. Throws Exception, with the file's name in its text, when the
// file is missing or unreadable, or is not a valid bitmap whatever its name says.
QImage LoadBitmapFile(const std::string& path);

// Decodes the JPEG file at path with libjpeg. A missing, unreadable, cut or corrupt file gives a
// null image: the caller shows nothing in its place, and the game goes on.
QImage LoadJpegFile(const std::string& path);
