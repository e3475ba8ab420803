// The pictures the build ships: the object bitmaps, the menu pictures and the credits picture,
// and the generator that makes them.
#include "common/object_codes.h"
#include "data_files.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <jpeglib.h>
#include <map>
#include <set>
#include <sstream>

namespace {

// Holds no trailing slash, so every path built from it adds its own "/".
const std::string DataDir = ZARV_DATA_DIR;
const std::string SourcesDir = std::string(ZARV_SOURCE_DIR) + "/data";

// Reads `size` bytes from `at` as an unsigned little-endian number: the loop starts at the highest
// byte and shifts each lower one in after it. Bytes 0x36 0x0C 0x00 0x00 give 0xC36, which is 3126.
uint32_t LittleEndian(const std::string& bytes, size_t at, int size)
{
    uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return v;
}

std::string ObjectPath(int code)
{
    return DataDir + "/Objects/" + PictureFileName(code);
}

// Converting to RGB32 gives every loaded picture one format, so that pixel() and image equality
// compare like with like. A file that fails to load shows up later as a null image.
QImage ObjectPicture(int code)
{
    QImage img;
    img.load(QString::fromStdString(ObjectPath(code)), "BMP");
    return img.convertToFormat(QImage::Format_RGB32);
}

// The number of pixels at which two pictures of one size differ plainly to the eye.
int PlainlyDifferentPixels(const QImage& a, const QImage& b)
{
    // Uses the size of `a` only, so both pictures must be the same size. A pixel counts when its
    // three channel differences add up to more than 48. For example, greys of 100 and 117 differ
    // by 17 on each channel, 51 in all, and count.
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            int d = std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
            if (d > 48) ++n;
        }
    return n;
}

// The 0xFFFFFF mask drops the alpha byte that RGB32 pixels carry, so only red, green and blue are
// compared.
bool HoldsColour(const QImage& img, QRgb colour)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
    return false;
}

} // namespace

TEST(ObjectPictures, EachIsA32By32UncompressedBitmapThatQtLoadsWithoutWhite)
{
    for (int k = 0; k < PictureCount; ++k) {
        const int code = PictureCodes()[k];
        SCOPED_TRACE(PictureFileName(code));
        const std::string bytes = FileBytes(ObjectPath(code));
        // 3126 is 54 header bytes plus 32 × 32 pixels of 3 bytes each. A row is 96 bytes, a
        // multiple of four, so the rows carry no padding.
        ASSERT_EQ(bytes.size(), 3126u);
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        EXPECT_EQ(LittleEndian(bytes, 2, 4), 3126u);  // file size
        EXPECT_EQ(LittleEndian(bytes, 10, 4), 54u);   // pixels start after the headers
        EXPECT_EQ(LittleEndian(bytes, 14, 4), 40u);   // the classic info header
        EXPECT_EQ(LittleEndian(bytes, 18, 4), 32u);   // width
        EXPECT_EQ(LittleEndian(bytes, 22, 4), 32u);   // height, rows bottom-up
        EXPECT_EQ(LittleEndian(bytes, 28, 2), 24u);   // bits per pixel
        EXPECT_EQ(LittleEndian(bytes, 30, 4), 0u);    // no compression
        QImage img = ObjectPicture(code);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(32, 32));
        EXPECT_FALSE(HoldsColour(img, qRgb(255, 255, 255))) << "white is a hole in the editor's palette";
    }
}

TEST(ObjectPictures, NoTwoAreAlike)
{
    // Keyed by code, so the nested loop over std::next compares each pair once. QImage equality is
    // exact to the pixel.
    std::map<int, QImage> pictures;
    for (int k = 0; k < PictureCount; ++k) pictures[PictureCodes()[k]] = ObjectPicture(PictureCodes()[k]);
    for (auto a = pictures.begin(); a != pictures.end(); ++a)
        for (auto b = std::next(a); b != pictures.end(); ++b)
            EXPECT_NE(a->second, b->second) << PictureFileName(a->first) << " and " << PictureFileName(b->first);
}

TEST(ObjectPictures, ThePairsThatTheGameAndEditorTellApartLookPlainlyDifferent)
{
    const std::pair<int, int> pairs[] = {
        {ocBrickSolid, ocBrickEdge},
        {ocDeathField, ocDeathFieldForEditor},
        {ocSlideFieldOmni, ocSlideFieldOmniForEditor},
        {ocSlideRight, ocSlideRightForEditor},
        {ocSlideLeft, ocSlideLeftForEditor},
        {ocSlideUp, ocSlideUpForEditor},
        {ocSlideDown, ocSlideDownForEditor},
        {ocPlayer1, ocPlayer2},
        {ocP1Bullet1, ocP2Bullet1},
        {ocBrickSolid, ocBrickShootable},
        {ocBrickSolid, ocBrickEnemyTrans},
        {ocBrickShootable, ocBrickEdge},
    };
    // The threshold is 100 of the 1024 pixels of a 32 × 32 picture.
    for (auto [a, b] : pairs)
        EXPECT_GE(PlainlyDifferentPixels(ObjectPicture(a), ObjectPicture(b)), 100)
            << PictureFileName(a) << " and " << PictureFileName(b);
}

namespace {

// The usual luma weights for red, green and blue, on a 0 to 255 scale.
double Luminance(QRgb c) { return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c); }

// The mortar lines that cross a wall's picture from side to side in its middle, away from any
// frame: rows whose pixels are nearly all much darker than the picture as a whole.
int CrossingMortarLines(const QImage& img)
{
    // Each term is divided by 1024, the pixel count, so the sum is the mean luminance.
    double mean = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) mean += Luminance(img.pixel(x, y)) / 1024;
    int lines = 0;
    // Rows 6 to 25 leave out six rows at the top and at the bottom, where a frame would lie. A row
    // counts when at least 28 of its 32 pixels are darker than 60 % of the mean: with a mean of
    // 120, darker than 72.
    for (int y = 6; y < 26; ++y) {
        int dark = 0;
        for (int x = 0; x < 32; ++x) dark += Luminance(img.pixel(x, y)) < 0.6 * mean;
        lines += dark >= 28;
    }
    return lines;
}

} // namespace

// A player learns that brick courses break under his bullets: no other wall may look laid in
// courses, the edge of the grid of rooms least of all.
TEST(ObjectPictures, OnlyTheShootableWallIsLaidInBrickCourses)
{
    // The shootable wall needs two such rows.
    EXPECT_GE(CrossingMortarLines(ObjectPicture(ocBrickShootable)), 2);
    for (int code : {ocBrickSolid, ocBrickEnemyTrans, ocBrickEdge})
        EXPECT_EQ(CrossingMortarLines(ObjectPicture(code)), 0) << PictureFileName(code);
}

namespace {

// The producers' pictures made again without their creatures: the bare nests, in a folder.
void MakeBareNests(const std::string& out)
{
    // The sources are copied into a temporary folder, so editing objects.txt leaves the real
    // sources untouched.
    TempFolder sources;
    std::filesystem::copy(SourcesDir + "/pictures", sources.Path() + "/pictures",
                          std::filesystem::copy_options::recursive);
    std::filesystem::copy(SourcesDir + "/scores", sources.Path() + "/scores",
                          std::filesystem::copy_options::recursive);
    const std::string recipes = sources.Path() + "/pictures/objects.txt";
    std::istringstream in(FileBytes(recipes));
    std::string text, line;
    while (std::getline(in, line)) {
        // The creature is the last layer of a nest's recipe.
        for (const char* code : {"09 ", "10 ", "11 ", "12 ", "13 ", "14 ", "37 "})
            if (line.rfind(code, 0) == 0) line = line.substr(0, line.rfind(" + "));
        text += line + "\n";
    }
    std::ofstream(recipes, std::ios::binary | std::ios::trunc) << text;
    // An ASSERT in a void helper leaves only this helper; the caller's ASSERT on loading the nest
    // then stops the test.
    ASSERT_EQ(RunGenerator(ZARV_MAKE_PICTURES, sources.Path(), out), 0);
}

} // namespace

// Each producer's creature stands out from its nest, so that a player reads at a glance what
// it will send at him: its body (the outline left aside) is plainly lighter or darker than the
// nest around it within the creature's square.
TEST(ObjectPictures, EveryProducersCreatureStandsOutFromItsNest)
{
    TempFolder bare;
    MakeBareNests(bare.Path());
    // These are seven codes, as many as the recipe prefixes stripped in MakeBareNests.
    for (int code : {ocAntP, ocDevilP, ocCowP, ocFrogP, ocRandomP, ocHorseP, ocPigP5}) {
        SCOPED_TRACE(PictureFileName(code));
        const QImage shipped = ObjectPicture(code);
        QImage nest;
        ASSERT_TRUE(nest.load(QString::fromStdString(bare.Path() + "/Objects/" + PictureFileName(code)), "BMP"));
        nest = nest.convertToFormat(QImage::Format_RGB32);
        double body = 0, ground = 0;
        int bodyPixels = 0, groundPixels = 0;
        // Only the middle 16 × 16 square, 256 pixels, is weighed.
        for (int y = 8; y < 24; ++y)
            for (int x = 8; x < 24; ++x) {
                // A pixel that the creature layer left unchanged is nest ground. A changed pixel
                // is body only when its luminance is over 25, which leaves the near-black outline
                // aside.
                if (shipped.pixel(x, y) == nest.pixel(x, y)) {
                    ground += Luminance(nest.pixel(x, y));
                    ++groundPixels;
                } else if (Luminance(shipped.pixel(x, y)) > 25) {
                    body += Luminance(shipped.pixel(x, y));
                    ++bodyPixels;
                }
            }
        // Over 32 body pixels and over 16 ground pixels keep each mean from resting on a handful
        // of pixels.
        ASSERT_GT(bodyPixels, 32);
        ASSERT_GT(groundPixels, 16);
        EXPECT_GE(std::abs(body / bodyPixels - ground / groundPixels), 30);
    }
}

// The two players must be told apart by more than their colours: recolouring one of them
// cannot give the other, as their numbers on their chests differ.
TEST(ObjectPictures, ThePlayersDifferByMoreThanTheirColours)
{
    const QImage one = ObjectPicture(ocPlayer1), two = ObjectPicture(ocPlayer2);
    // The pixels of b that the best recolouring of a gets wrong.
    auto unexplained = [](const QImage& a, const QImage& b) {
        std::map<QRgb, std::map<QRgb, int>> becomes;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) ++becomes[a.pixel(x, y)][b.pixel(x, y)];
        int wrong = 0;
        for (const auto& [from, to] : becomes) {
            int all = 0, most = 0;
            for (const auto& [colour, n] : to) {
                all += n;
                most = std::max(most, n);
            }
            wrong += all - most;
        }
        return wrong;
    };
    // Both directions are checked, as a recolouring can merge two colours one way but cannot split
    // one the other way.
    EXPECT_GE(unexplained(one, two), 8);
    EXPECT_GE(unexplained(two, one), 8);
}

TEST(ObjectPictures, TheDeathFieldHidesOnTheFloorButIsNotTheFloor)
{
    QImage floor = ObjectPicture(ocFloor), field = ObjectPicture(ocDeathField);
    EXPECT_NE(floor, field);
    // The largest difference on any one channel of any pixel must stay at 24 or less, while the
    // pictures still differ somewhere.
    int worst = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            QColor p = floor.pixelColor(x, y), q = field.pixelColor(x, y);
            worst = std::max({worst, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                              std::abs(p.blue() - q.blue())});
        }
    EXPECT_LE(worst, 24);
}

TEST(ObjectPictures, PlayersWearTheirStatusColours)
{
    // Exact colours are needed; HoldsColour ignores near matches.
    const QRgb green = qRgb(0, 128, 0), teal = qRgb(0, 128, 128);
    EXPECT_TRUE(HoldsColour(ObjectPicture(ocPlayer1), green));
    EXPECT_FALSE(HoldsColour(ObjectPicture(ocPlayer1), teal));
    EXPECT_TRUE(HoldsColour(ObjectPicture(ocPlayer2), teal));
    EXPECT_FALSE(HoldsColour(ObjectPicture(ocPlayer2), green));
}

TEST(MenuPictures, HaveTheirSizesAndATransparentGround)
{
    const struct {
        const char* name;
        int width, height;
        bool opaqueMiddle;  // a button's face, which the captions are written on
    } pictures[] = {
        {"WideButton.png", 317, 54, true},
        {"NarrowButton.png", 157, 54, true},
        {"LevelUp.png", 42, 42, true},
        {"LevelDown.png", 42, 42, true},
        {"Title.png", 690, 235, false},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        QImage img;
        ASSERT_TRUE(img.load(QString::fromStdString(DataDir + "/Menu/" + p.name), "PNG"));
        EXPECT_EQ(img.size(), QSize(p.width, p.height));
        ASSERT_TRUE(img.hasAlphaChannel());
        // Both the top-left and the bottom-right corner must be fully transparent.
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(img.pixel(p.width - 1, p.height - 1)), 0);
        int opaque = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) opaque += qAlpha(img.pixel(x, y)) == 255;
        // Over a tenth of the pixels must be fully opaque: for the wide button, more than 317 × 54
        // / 10 = 1711 pixels.
        EXPECT_GT(opaque, p.width * p.height / 10);
        if (p.opaqueMiddle) {
            EXPECT_EQ(qAlpha(img.pixel(p.width / 2, p.height / 2)), 255);
        }
    }
    // The two arrows have one size, so they must differ in their pixels.
    QImage up(QString::fromStdString(DataDir + "/Menu/LevelUp.png"));
    QImage down(QString::fromStdString(DataDir + "/Menu/LevelDown.png"));
    EXPECT_NE(up, down);
}

namespace {

// `manager` is the first member, so the error pointer libjpeg hands back, which points at it, also
// points at the whole struct.
struct JpegFailure {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// Replaces libjpeg's default error exit, which ends the process, with a jump back to the setjmp in
// DecodeJpeg.
void OnJpegError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegFailure*>(info->err)->jump, 1);
}

struct DecodedJpeg {
    unsigned width = 0;
    unsigned height = 0;
    int components = 0;
    std::set<uint32_t> colours;  // in steps of 8 per channel
};

// Decodes a whole JPEG with libjpeg; false when libjpeg reports an error.
bool DecodeJpeg(const std::string& bytes, DecodedJpeg& out)
{
    jpeg_decompress_struct info{};
    JpegFailure failure{};
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = OnJpegError;
    // setjmp returns 0 when it is first called and 1 after OnJpegError jumps back; then the
    // decoder is destroyed and the decode reports failure.
    if (setjmp(failure.jump) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    out.width = info.output_width;
    out.height = info.output_height;
    out.components = info.output_components;
    // One scanline holds width × components samples.
    std::vector<unsigned char> row(static_cast<size_t>(info.output_width) * static_cast<size_t>(info.output_components));
    while (info.output_scanline < info.output_height) {
        JSAMPROW r = row.data();
        jpeg_read_scanlines(&info, &r, 1);
        // Each pixel is packed into 15 bits, 5 per channel, after dividing by 8. For example,
        // (200, 100, 50) gives 25, 12 and 6, so 25 << 10 | 12 << 5 | 6 = 25990.
        for (size_t x = 0; x + 2 < row.size(); x += 3)
            out.colours.insert((row[x] / 8u) << 10 | (row[x + 1] / 8u) << 5 | (row[x + 2] / 8u));
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

TEST(CreditsPicture, DecodesWithLibjpegAtItsShownSize)
{
    const std::string bytes = FileBytes(DataDir + "/Help/Credits.jpg");
    ASSERT_FALSE(bytes.empty());
    DecodedJpeg picture;
    ASSERT_TRUE(DecodeJpeg(bytes, picture));
    EXPECT_EQ(picture.width, 489u);
    EXPECT_EQ(picture.height, 369u);
    EXPECT_EQ(picture.components, 3);
    // Counted in those 8-step colours, over 200 distinct values.
    EXPECT_GT(picture.colours.size(), 200u) << "a picture, not a plain fill";
    // The first 200 bytes of the file must make libjpeg report an error rather than decode.
    EXPECT_FALSE(DecodeJpeg(bytes.substr(0, 200), picture)) << "the decoder does report a broken file";
}

TEST(PictureGenerator, MakesTheSameBytesOnEveryRunAndTheBuildShipsThem)
{
    TempFolder first, second;
    // Two runs into separate folders must list the same files with the same bytes. Each file must
    // also match the shipped data folder, except the score table.
    ASSERT_EQ(RunGenerator(ZARV_MAKE_PICTURES, SourcesDir, first.Path()), 0);
    ASSERT_EQ(RunGenerator(ZARV_MAKE_PICTURES, SourcesDir, second.Path()), 0);
    const std::vector<std::string> files = FilesUnder(first.Path());
    EXPECT_EQ(files, FilesUnder(second.Path()));
    for (const std::string& f : files) {
        SCOPED_TRACE(f);
        const std::string bytes = FileBytes(first.Path() + "/" + f);
        EXPECT_FALSE(bytes.empty());
        EXPECT_EQ(bytes, FileBytes(second.Path() + "/" + f));
        // The data folder's score table is the players' once they have played.
        if (f != "HighScores.dat") {
            EXPECT_EQ(bytes, FileBytes(DataDir + "/" + f));
        }
    }
    // std::count gives 0 for a missing object picture, which fails the check.
    for (int k = 0; k < PictureCount; ++k)
        EXPECT_TRUE(std::count(files.begin(), files.end(), "Objects/" + PictureFileName(PictureCodes()[k])));
}

namespace {

// Replaces the first occurrence of `from` in a file by `to`.
void Edit(const std::string& path, const std::string& from, const std::string& to)
{
    // Replaces only the first match. The breakages below start with "\n", so each one matches the
    // start of a line.
    std::string text = FileBytes(path);
    size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << path;
    text.replace(at, from.size(), to);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

} // namespace

TEST(PictureGenerator, StopsWithAClearMessageOnABrokenSource)
{
    const struct {
        const char* file;
        const char* from;
        const char* to;
        const char* message;
    } breakages[] = {
        {"pictures/objects.txt", "\n37 ", "\n# 37 ", "no recipe for 37-PigP5.bmp"},
        {"pictures/objects.txt", "\n25 player", "\n25 player + nosuchgrid", "grid \"nosuchgrid\""},
        {"pictures/grids/heart.txt", "\n....", "\n...", "heart.txt"},
        {"pictures/palette.txt", "\nr 196  36  36", "\nr 255 255 255", "pure white"},
        {"pictures/palette.txt", "\nr 196  36  36", "\n# r", "no colour for 'r'"},
        {"scores/high_scores.txt", "\n61250 19", "\n100 19", "best to worst"},
    };
    // Each breakage gets a fresh copy of the sources. The generator must exit with 1 and print the
    // expected text among its errors.
    for (const auto& b : breakages) {
        SCOPED_TRACE(b.message);
        TempFolder sources, out;
        std::filesystem::copy(SourcesDir + "/pictures", sources.Path() + "/pictures",
                              std::filesystem::copy_options::recursive);
        std::filesystem::copy(SourcesDir + "/scores", sources.Path() + "/scores",
                              std::filesystem::copy_options::recursive);
        Edit(sources.Path() + "/" + b.file, b.from, b.to);
        std::string errors;
        EXPECT_EQ(RunGenerator(ZARV_MAKE_PICTURES, sources.Path(), out.Path(), &errors), 1);
        EXPECT_NE(errors.find(b.message), std::string::npos) << errors;
    }
}
