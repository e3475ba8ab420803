#pragma once
// Loading one object picture from the data folder's Objects/ for the palette and the preview.
#include <QImage>
#include <string>

namespace editor {

// The picture of an object code from folder (ending in "/"), read as a BMP file; throws
// Exception when the file is missing or is no readable BMP.
QImage LoadObjectPicture(const std::string& folder, int code);

} // namespace editor
