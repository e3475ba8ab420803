#include "tools/pictures/comic_font.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace {

const char* const ComicFamily = "Comic Neue";

// The font file fontconfig picks for bold Comic Neue (it may name a stand-in face).
QString MatchedFontFile()
{
    QString path;
    if (FILE* pipe = popen("fc-match -f '%{file}' 'Comic Neue:bold' 2>/dev/null", "r")) {
        char buffer[512];
        size_t n = fread(buffer, 1, sizeof buffer - 1, pipe);
        buffer[n] = '\0';
        path = QString::fromLocal8Bit(buffer).trimmed();
        pclose(pipe);
    }
    return path;
}

// The family to draw with: Comic Neue when its file could be added, else a sans face.
QString ChosenFamily()
{
    QString file = MatchedFontFile();
    if (!file.isEmpty()) {
        int id = QFontDatabase::addApplicationFont(file);
        if (id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(ComicFamily))
            return ComicFamily;
    }
    if (QFontDatabase::families().contains(ComicFamily)) return ComicFamily;
    std::fprintf(stderr, "make_pictures: Comic Neue is not installed; drawing text in a sans face\n");
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

} // namespace

QFont ComicFont(int pixelSize)
{
    static const QString family = ChosenFamily();
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
