// make_pictures: draws the game's pictures and writes its shipped score table.
//   make_pictures <data sources folder> <data folder to write>
// From <sources>/pictures it makes Objects/*.bmp, the menu pictures in Menu/ and the help
// window's Help/Credits.jpg; from <sources>/scores it makes HighScores.dat when the data folder
// has none (the one there is the players' table).
#include "tools/pictures/credits_picture.h"
#include "tools/pictures/menu_pictures.h"
#include "tools/pictures/object_art.h"
#include "tools/pictures/score_table.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <data sources> <data folder>\n", argv[0]);
        return 2;
    }
    // The pictures are painted off screen, so the generator runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string sources = argv[1];
    const std::string data = argv[2];
    try {
        ObjectArt art(sources + "/pictures");
        MakeObjectPictures(art, data);
        MakeMenuPictures(art, data);
        MakeCreditsPicture(art, sources + "/pictures", data);
        MakeScoreTable(sources + "/scores/high_scores.txt", data);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
