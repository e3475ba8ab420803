/*
 * Implements the text pixel art. Palette::Load and Grid::Load read the source files, and the
 * transforms build new grids through Remapped, which pulls each output cell from a computed source
 * cell. Stamp copies the coloured cells of one grid onto another, and ToImage colours a grid
 * through the palette. The transforms never change their input; each returns a fresh grid.
 */
#include "tools/pictures/pixel_art.h"

#include "tools/pictures/text_file.h"

#include <stdexcept>

Palette Palette::Load(const std::string& path)
{
    Palette p;
    for (const SourceLine& source : SourceLines(path)) {
        const std::string& line = source.text;
        const std::string& where = source.where;
        std::vector<std::string> w = Words(line);
        // Words after the fourth, such as a name, are ignored; the see-through character may not
        // be given a colour, so it stays transparent.
        if (w.size() < 4 || w[0].size() != 1 || w[0][0] == SeeThrough)
            throw std::runtime_error(where + ": expected <character> <red> <green> <blue>");
        int rgb[3];
        for (int k = 0; k < 3; ++k) {
            rgb[k] = ParseInt(w[static_cast<size_t>(k + 1)], where);
            if (rgb[k] < 0 || rgb[k] > 255) throw std::runtime_error(where + ": colour out of 0-255");
        }
        // emplace fails on a character already present, which is reported as a duplicate.
        if (!p.colours_.emplace(w[0][0], qRgb(rgb[0], rgb[1], rgb[2])).second)
            throw std::runtime_error(where + ": character '" + w[0] + "' given twice");
    }
    return p;
}

QRgb Palette::Colour(char c) const
{
    auto it = colours_.find(c);
    if (it == colours_.end()) throw std::runtime_error(std::string("no colour for '") + c + "'");
    return it->second;
}

Grid Grid::Filled(int w, int h, char c)
{
    return Grid{w, h, std::string(static_cast<size_t>(w * h), c)};
}

Grid Grid::Load(const std::string& path)
{
    std::vector<std::string> lines = ReadLines(path);
    size_t first = 0;
    while (first < lines.size() && !lines[first].empty() && lines[first][0] == '#') ++first;
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    if (first >= lines.size()) throw std::runtime_error(path + ": no rows");
    Grid g;
    g.width = static_cast<int>(lines[first].size());
    for (size_t i = first; i < lines.size(); ++i) {
        if (static_cast<int>(lines[i].size()) != g.width || g.width == 0)
            throw std::runtime_error(path + ":" + std::to_string(i + 1) + ": row length " +
                                     std::to_string(lines[i].size()) + ", expected " +
                                     std::to_string(g.width));
        g.cells += lines[i];
        ++g.height;
    }
    return g;
}

namespace {

// A grid of the given size whose cell (x, y) is taken from source cell from(x, y).
template <typename From>
Grid Remapped(const Grid& g, int w, int h, From from)
{
    Grid out = Grid::Filled(w, h, SeeThrough);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto [sx, sy] = from(x, y);
            out.Set(x, y, g.At(sx, sy));
        }
    return out;
}

} // namespace

Grid Turned(const Grid& g, int quarterTurns)
{
    Grid out = g;
    // Any count is reduced to 0 to 3: -1 gives 3 and 5 gives 1.
    for (int i = 0; i < ((quarterTurns % 4) + 4) % 4; ++i) {
        const Grid in = out;
        // One clockwise quarter swaps width and height, so a 2 by 1 row "ab" becomes a column with
        // a on top and b below.
        out = Remapped(in, in.height, in.width,
                       [&](int x, int y) { return std::pair{y, in.height - 1 - x}; });
    }
    return out;
}

Grid Mirrored(const Grid& g)
{
    return Remapped(g, g.width, g.height, [&](int x, int y) { return std::pair{g.width - 1 - x, y}; });
}

Grid Flipped(const Grid& g)
{
    return Remapped(g, g.width, g.height, [&](int x, int y) { return std::pair{x, g.height - 1 - y}; });
}

Grid Transposed(const Grid& g)
{
    return Remapped(g, g.height, g.width, [](int x, int y) { return std::pair{y, x}; });
}

Grid Repainted(const Grid& g, const std::map<char, char>& paint)
{
    Grid out = g;
    for (char& c : out.cells) {
        auto it = paint.find(c);
        if (it != paint.end()) c = it->second;
    }
    return out;
}

void Stamp(Grid& canvas, const Grid& layer, int x, int y)
{
    for (int ly = 0; ly < layer.height; ++ly)
        for (int lx = 0; lx < layer.width; ++lx) {
            int cx = x + lx, cy = y + ly;
            char c = layer.At(lx, ly);
            // Cells outside the canvas are skipped, so a layer may be placed partly off the
            // picture with negative or large offsets.
            if (c == SeeThrough || cx < 0 || cy < 0 || cx >= canvas.width || cy >= canvas.height)
                continue;
            canvas.Set(cx, cy, c);
        }
}

QImage ToImage(const Grid& g, const Palette& palette)
{
    QImage img(g.width, g.height, QImage::Format_ARGB32);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            char c = g.At(x, y);
            // Colour throws for a character the palette lacks.
            img.setPixel(x, y, c == SeeThrough ? qRgba(0, 0, 0, 0) : palette.Colour(c));
        }
    return img;
}
