#pragma once
// Pictures from files: the object pictures are Windows bitmaps, the menu's pictures PNG files,
// the help window's credits picture a JPEG.
#include <string>

#include <QImage>

// Loads the bitmap file at path. Throws Exception, with the file's name in its text, when the
// file is missing or unreadable, or is not a valid bitmap whatever its name says (a file too big
// to be an object picture is not one either).
QImage LoadBitmapFile(const std::string& path);

// The check and decoding behind LoadBitmapFile, on a bitmap file's bytes; path names the file in
// the exception's text.
QImage DecodeBitmap(const std::string& bytes, const std::string& path);

// Loads the PNG file at path (a menu picture); a null image when it is no regular file, cannot
// be read, is too big for a menu picture or is no PNG picture, whatever else it may be.
QImage LoadPngFile(const std::string& path);

// The decoding behind LoadPngFile, on a file's bytes: only as PNG, and only a picture whose
// pixels fit the decoding limit; a null image otherwise.
QImage DecodePng(const std::string& bytes);

// Decodes the JPEG file at path with libjpeg. A missing, unreadable, cut, corrupt or oversized
// file gives a null image: the caller shows nothing in its place, and the game goes on.
QImage LoadJpegFile(const std::string& path);

// The largest JPEG picture the decoder takes: 16384 pixels a side and 4096 x 4096 pixels in all
// (a photograph from a camera still loads, at most 48 MB of pixels), in at most 256 scans (a
// progressive file has some ten).
inline constexpr int JpegMaxSide = 16384;
inline constexpr long long JpegMaxPixels = 4096LL * 4096;
inline constexpr int JpegMaxScans = 256;

// The decoding behind LoadJpegFile, on a JPEG file's bytes: an 8-bit RGB picture, or a null
// image for anything that does not decode whole and without a fault.
QImage DecodeJpeg(const std::string& bytes);
