/*
 * Builds the picture's path from the folder and the code's file name and loads it as a BMP,
 * throwing an Exception that names the path on failure.
 */
#include "editor/object_picture.h"

#include <QFile>

#include "common/object_codes.h"
#include "platform/vcl.h"

namespace editor {

QImage LoadObjectPicture(const std::string& folder, int code)
{
    std::string path = folder + PictureFileName(code);
    QImage picture;
    if (!picture.load(QFile::decodeName(path.c_str()), "BMP"))
        throw Exception("Cannot load the picture \"" + path + "\". It is missing or no bitmap.");
    return picture;
}

} // namespace editor
