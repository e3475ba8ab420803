#pragma once
// Pictures from files: the object pictures are Windows bitmaps, the menu's pictures PNG files,
// the help window's credits picture a JPEG.
#include <string>

#include <QImage>

// Loads the bitmap file at path. Throws Exception, with the file's name in its text, when the
// file is missing or unreadable, or is not a valid bitmap whatever its name says.
QImage LoadBitmapFile(const std::string& path);

// The check and decoding behind LoadBitmapFile, on a bitmap file's bytes; path names the file in
// the exception's text.
QImage DecodeBitmap(const std::string& bytes, const std::string& path);

// Loads a picture file of any format the decoder knows; a null image when it is no regular file,
// cannot be read or is no picture.
QImage LoadPictureFile(const std::string& path);

// Decodes the JPEG file at path with libjpeg. A missing, unreadable, cut or corrupt file gives a
// null image: the caller shows nothing in its place, and the game goes on.
QImage LoadJpegFile(const std::string& path);
