/*
 * Turns the text recipes into object pictures. The constructor loads the palette, checks the floor
 * grid, reads every recipe line and loads each grid a layer names into the grids_ cache through
 * GridNamed. Because of that cache, Compose and Picture can later work as const methods that only
 * read it. A recipe is an object code followed by layers split by "+", each layer being a grid
 * name with options, and Compose stamps the layers in order over a copy of the floor or a
 * see-through canvas. MakeObjectPictures composes every picture code over the floor and writes
 * each as a 24-bit bitmap.
 */
#include "tools/pictures/object_art.h"

#include "common/bmp_file.h"
#include "common/object_codes.h"
#include "tools/pictures/text_file.h"

#include <stdexcept>

namespace {

constexpr int PictureSize = 32;
const char* const FloorGrid = "floor";

// The value after "name=" in a recipe word, or nullptr when the word is not that option.
const char* OptionValue(const std::string& word, const char* name)
{
    std::string prefix = std::string(name) + "=";
    // rfind from position 0 can only match at the start, so this is a prefix test.
    return word.rfind(prefix, 0) == 0 ? word.c_str() + prefix.size() : nullptr;
}

} // namespace

ObjectArt::ObjectArt(const std::string& sourcesDir)
    : sourcesDir_(sourcesDir), palette_(Palette::Load(sourcesDir + "/palette.txt"))
{
    // The floor is loaded first and must cover the whole picture, since Compose copies it as the
    // canvas for pictures over the floor.
    const Grid& floor = GridNamed(FloorGrid, sourcesDir + "/grids");
    if (floor.width != PictureSize || floor.height != PictureSize ||
        floor.cells.find(SeeThrough) != std::string::npos)
        throw std::runtime_error("the floor grid must be 32 by 32 and fully coloured");
    const std::string recipes = sourcesDir + "/objects.txt";
    for (const SourceLine& source : SourceLines(recipes)) {
        const std::string& line = source.text;
        const std::string& where = source.where;
        std::vector<std::string> words = Words(line);
        // A paint line names a repainting for later layers to use. ParseLayer looks names up while
        // reading, so a paint line has to come before the recipes that name it; otherwise the name
        // is read as literal pairs.
        if (words[0] == "paint") {
            if (words.size() != 3) throw std::runtime_error(where + ": paint <name> <ab,cd...> expected");
            paints_[words[1]] = ParsePaint(words[2], where);
            continue;
        }
        int code = ParseInt(words[0], where);
        if (!HasPicture(code)) throw std::runtime_error(where + ": code " + words[0] + " has no picture");
        // The duplicate test comes before recipes_[code], which would otherwise create the entry
        // itself.
        if (recipes_.count(code)) throw std::runtime_error(where + ": code " + words[0] + " given twice");
        std::vector<Layer>& layers = recipes_[code];
        std::vector<std::string> layerWords;
        // The loop runs one step past the last word so the final layer is flushed like one ended
        // by "+". For example, "5 wall + coin at=8,8" gives two layers, while a leading, trailing
        // or doubled "+" gives an empty layer and throws.
        for (size_t w = 1; w <= words.size(); ++w) {
            if (w == words.size() || words[w] == "+") {
                if (layerWords.empty()) throw std::runtime_error(where + ": empty layer");
                layers.push_back(ParseLayer(layerWords, where));
                layerWords.clear();
            } else {
                layerWords.push_back(words[w]);
            }
        }
    }
    // Every code in PictureCodes must have a recipe; codes outside it were already rejected by
    // HasPicture.
    for (int k = 0; k < PictureCount; ++k)
        if (!recipes_.count(PictureCodes()[k]))
            throw std::runtime_error(recipes + ": no recipe for " + PictureFileName(PictureCodes()[k]));
}

ObjectArt::Layer ObjectArt::ParseLayer(const std::vector<std::string>& words, const std::string& where)
{
    Layer layer;
    layer.grid = words[0];
    // Called for its effect of loading and checking the grid into grids_, which Compose later
    // reads with at().
    GridNamed(layer.grid, where);
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (const char* v = OptionValue(w, "turn")) {
            int degrees = ParseInt(v, where);
            // Negative turns are kept: turn=-90 becomes -1, which Turned normalises to three
            // clockwise quarters.
            if (degrees % 90 != 0) throw std::runtime_error(where + ": turns go by 90 degrees");
            layer.turns = degrees / 90;
        } else if (const char* v = OptionValue(w, "at")) {
            std::string xy = v;
            size_t comma = xy.find(',');
            if (comma == std::string::npos) throw std::runtime_error(where + ": at=X,Y expected");
            layer.x = ParseInt(xy.substr(0, comma), where);
            layer.y = ParseInt(xy.substr(comma + 1), where);
        } else if (const char* v = OptionValue(w, "paint")) {
            auto named = paints_.find(v);
            // A paint name defined earlier takes precedence; anything else is read as literal
            // pairs.
            layer.paint = named != paints_.end() ? named->second : ParsePaint(v, where);
        } else if (w == "mirror") {
            layer.mirror = true;
        } else if (w == "flip") {
            layer.flip = true;
        } else if (w == "transpose") {
            layer.transpose = true;
        } else {
            throw std::runtime_error(where + ": unknown option \"" + w + "\"");
        }
    }
    return layer;
}

std::map<char, char> ObjectArt::ParsePaint(const std::string& pairs, const std::string& where) const
{
    std::map<char, char> paint;
    // Pairs come three characters apart, so "rg,bw" maps r to g and b to w. A lone last character
    // or a separator other than a comma throws, and a repeated source character keeps its last
    // partner.
    for (size_t k = 0; k < pairs.size(); k += 3) {
        if (k + 1 >= pairs.size() || (k + 2 < pairs.size() && pairs[k + 2] != ','))
            throw std::runtime_error(where + ": \"" + pairs + "\" is no repainting (ab,cd expected)");
        try {
            // Only the target is checked against the palette, which also rules out painting to
            // see-through because the palette never holds that character; the source may be any
            // character.
            palette_.Colour(pairs[k + 1]);
        } catch (const std::exception& e) {
            throw std::runtime_error(where + ": " + e.what());
        }
        paint[pairs[k]] = pairs[k + 1];
    }
    return paint;
}

const Grid& ObjectArt::GridNamed(const std::string& name, const std::string& where)
{
    // Grids are cached by name, so a grid used by many layers is read and checked once. The
    // returned reference stays valid because std::map does not move its elements on insert.
    auto it = grids_.find(name);
    if (it != grids_.end()) return it->second;
    const std::string path = sourcesDir_ + "/grids/" + name + ".txt";
    Grid g;
    try {
        g = Grid::Load(path);
    } catch (const std::exception& e) {
        throw std::runtime_error(where + ": grid \"" + name + "\": " + e.what());
    }
    // Every coloured cell must have a palette colour here, so ToImage will not meet an unknown
    // character later.
    for (char c : g.cells)
        if (c != SeeThrough) {
            try {
                palette_.Colour(c);
            } catch (const std::exception& e) {
                throw std::runtime_error(path + ": " + e.what());
            }
        }
    return grids_.emplace(name, g).first->second;
}

Grid ObjectArt::Compose(int code, bool onFloor) const
{
    // The floor is copied, so the cached grid stays unchanged from one picture to the next.
    Grid canvas = onFloor ? grids_.at(FloorGrid) : Grid::Filled(PictureSize, PictureSize, SeeThrough);
    for (const Layer& layer : recipes_.at(code)) {
        Grid g = grids_.at(layer.grid);
        // Transforms always run in this order (transpose, mirror, flip, turn, repaint), whatever
        // order the options were written in. The layer is then stamped with its top-left corner at
        // (x, y) and clipped to the canvas.
        if (layer.transpose) g = Transposed(g);
        if (layer.mirror) g = Mirrored(g);
        if (layer.flip) g = Flipped(g);
        g = Turned(g, layer.turns);
        g = Repainted(g, layer.paint);
        Stamp(canvas, g, layer.x, layer.y);
    }
    return canvas;
}

QImage ObjectArt::Picture(int code, bool onFloor) const
{
    return ToImage(Compose(code, onFloor), palette_);
}

void MakeObjectPictures(const ObjectArt& art, const std::string& dataDir)
{
    for (int k = 0; k < PictureCount; ++k) {
        const int code = PictureCodes()[k];
        const std::string name = PictureFileName(code);
        QImage picture = art.Picture(code, true);
        if (picture.width() != PictureSize || picture.height() != PictureSize)
            throw std::runtime_error(name + ": the floor grid must be 32 by 32");
        for (int y = 0; y < PictureSize; ++y)
            for (int x = 0; x < PictureSize; ++x)
                if ((picture.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF)
                    throw std::runtime_error(name + ": pure white shows as a hole in the editor");
        // Converted to packed RGB; the row stride is passed along with the pixels.
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
        WriteBytes(dataDir + "/Objects/" + name,
                   EncodeBmp24(PictureSize, PictureSize, rgb.constBits(), static_cast<size_t>(rgb.bytesPerLine()),
                               PictureDotsPerMetre));
    }
}
