#pragma once
// Pixel art from text: a palette of characters and pictures drawn as grids of those characters.
#include <QImage>

#include <map>
#include <string>

// The grid character that draws nothing: whatever lies beneath shows through.
constexpr char SeeThrough = '.';

// The colours the grids may use, one per character.
class Palette {
public:
    // Reads a palette file: one colour a line, "<character> <red> <green> <blue> [name]";
    // blank lines and lines starting with "#" are skipped. Throws on a malformed line.
    static Palette Load(const std::string& path);

    // The colour of character c; throws when the palette has none for it.
    QRgb Colour(char c) const;

private:
    std::map<char, QRgb> colours_;
};

// A rectangle of palette characters, row after row.
struct Grid {
    int width = 0;
    int height = 0;
    std::string cells;

    char At(int x, int y) const { return cells[static_cast<size_t>(y * width + x)]; }
    void Set(int x, int y, char c) { cells[static_cast<size_t>(y * width + x)] = c; }

    // A grid of w by h cells, all c.
    static Grid Filled(int w, int h, char c);

    // Reads a grid file: lines starting with "#" at its top are notes; every further line is
    // one row and all rows have the same length. Throws on ragged rows or an empty grid.
    static Grid Load(const std::string& path);
};

// The grid turned clockwise by quarterTurns quarters (0 to 3).
Grid Turned(const Grid& g, int quarterTurns);

// The grid mirrored left to right.
Grid Mirrored(const Grid& g);

// The grid mirrored top to bottom.
Grid Flipped(const Grid& g);

// The grid mirrored on its top-left to bottom-right diagonal (rows become columns).
Grid Transposed(const Grid& g);

// The grid with every character found in `paint` replaced by its partner there.
Grid Repainted(const Grid& g, const std::map<char, char>& paint);

// Draws layer onto canvas with its top-left corner at (x, y); see-through cells and cells that
// fall outside the canvas are left alone.
void Stamp(Grid& canvas, const Grid& layer, int x, int y);

// The grid's picture: each cell the colour of its character, see-through cells transparent.
QImage ToImage(const Grid& g, const Palette& palette);
