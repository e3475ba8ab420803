#pragma once
// The object pictures as their recipes draw them: layers of pixel-art grids over the floor.
#include "tools/pictures/pixel_art.h"

#include <map>
#include <string>
#include <vector>

class ObjectArt {
public:
    // Reads the palette, the recipes ("objects.txt") and every grid the recipes name from the
    // picture sources folder (data/pictures). Throws when a recipe is malformed, names a grid
    // that does not exist, or when a code with a picture has no recipe or two.
    explicit ObjectArt(const std::string& sourcesDir);

    // Code c's picture as grid characters: over the floor, or over nothing (see-through) for
    // the figures of the title art.
    Grid Compose(int code, bool onFloor) const;

    // Code c's picture in colour; over nothing, the ground is transparent.
    QImage Picture(int code, bool onFloor) const;

    const Palette& Colours() const { return palette_; }

private:
    struct Layer {
        std::string grid;
        int turns = 0;
        bool mirror = false;
        bool flip = false;
        bool transpose = false;
        int x = 0;
        int y = 0;
        std::map<char, char> paint;
    };

    Layer ParseLayer(const std::vector<std::string>& words, const std::string& where);
    std::map<char, char> ParsePaint(const std::string& pairs, const std::string& where) const;
    const Grid& GridNamed(const std::string& name, const std::string& where);

    std::string sourcesDir_;
    Palette palette_;
    std::map<std::string, Grid> grids_;
    std::map<std::string, std::map<char, char>> paints_;
    std::map<int, std::vector<Layer>> recipes_;
};

// Writes the 88 object pictures into <dataDir>/Objects/ as 32 by 32 24-bit bitmaps. Throws when
// a picture is not 32 by 32 or holds pure white, which the editor's palette would show as a hole.
void MakeObjectPictures(const ObjectArt& art, const std::string& dataDir);
