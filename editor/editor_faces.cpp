#include "editor/editor_faces.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStandardPaths>
#include <QStringList>
#include <mutex>

namespace editor {

namespace {

struct Face {
    const char* family;
    // The free face drawn to the family's metrics, as its package installs it below the shared
    // data folders (fonts-wine), or "" where the system's font list answers for the family.
    const char* file;
    // The faces that stand in when the family is found nowhere, the nearest first.
    const char* standIn;
    int pixelSize;
    QFont::StyleHint kind;
};

const Face Window = {"MS Sans Serif", "wine/fonts/ms_sans_serif.ttf", "Liberation Sans", 11, QFont::SansSerif};
const Face TextBox = {"Courier New", "", "Liberation Mono", 13, QFont::TypeWriter};
const Face StatusBar = {"Tahoma", "wine/fonts/tahoma.ttf", "Liberation Sans", 11, QFont::SansSerif};

// Adds the free faces that are installed and that the system's font list lacks, once.
void AddFreeFaces()
{
    static std::once_flag added;
    std::call_once(added, [] {
        for (const Face* face : {&Window, &StatusBar}) {
            if (QFontDatabase::hasFamily(face->family)) continue;
            const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation, face->file);
            if (!path.isEmpty()) QFontDatabase::addApplicationFont(path);
        }
    });
}

QFont FontOf(const Face& face)
{
    AddFreeFaces();
    QFont font(face.family);
    font.setFamilies({face.family, face.standIn});
    font.setStyleHint(face.kind);
    font.setPixelSize(face.pixelSize);
    return font;
}

} // namespace

QFont WindowFont() { return FontOf(Window); }

QFont StatusBarFont() { return FontOf(StatusBar); }

QFont TextBoxFont()
{
    QFont font = FontOf(TextBox);
    font.setFixedPitch(true);
    if (QFontInfo(font).fixedPitch()) return font;
    font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(TextBox.pixelSize);
    return font;
}

} // namespace editor
