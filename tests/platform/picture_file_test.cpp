// Bitmap files: a good one loads; a missing, unreadable or false one fails with its name.
// JPEG files: a good one decodes; a broken one, or one beyond the decoder's bounds, gives no
// picture and never ends the program.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/picture_file.h"
#include "platform/vcl.h"
#include "support/fault_child.h"
#include "support/jpeg_files.h"
#include "support/qt_app.h"

namespace {

// Appends v to b as a little-endian number of the given bytes, as a bitmap's headers hold it.
void Put(QByteArray& b, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xff));
}

class PictureFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApp();
        QImage red(32, 32, QImage::Format_RGB32);
        red.fill(QColor(200, 10, 20));
        ASSERT_TRUE(red.save(Path("good.bmp"), "BMP"));
        ASSERT_TRUE(red.save(Path("png.bmp"), "PNG"));
        Write("text.bmp", "not a picture at all");
        QFile good(Path("good.bmp"));
        ASSERT_TRUE(good.open(QIODevice::ReadOnly));
        Write("short.bmp", good.read(60));
        Write("empty.bmp", "");
        QDir(dir.path()).mkdir("folder.bmp");
        ASSERT_EQ(mkfifo(Path("pipe.bmp").toLocal8Bit().constData(), 0600), 0);
    }

    // A copy of name made huge: its bytes followed by zeros up to 3 GiB, taking no room on disk.
    void Huge(const char* name, const char* from)
    {
        ASSERT_TRUE(QFile::copy(Path(from), Path(name)));
        ASSERT_EQ(truncate(Path(name).toLocal8Bit().constData(), 3LL << 30), 0);
    }

    QString Path(const char* name) const { return dir.path() + "/" + name; }
    void Write(const char* name, const QByteArray& bytes)
    {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir;
};

TEST_F(PictureFileTest, AGoodBitmapLoads)
{
    QImage image = LoadBitmapFile(Path("good.bmp").toStdString());
    EXPECT_EQ(image.size(), QSize(32, 32));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(200, 10, 20));
}

// A picture of 2 x 2 pixels in run-length coded 8-bit colour: the bottom row red, the top blue.
TEST_F(PictureFileTest, ARunLengthCodedBitmapLoads)
{
    QByteArray b("BM");
    auto put = [&b](uint32_t v, int bytes) { Put(b, v, bytes); };
    const QByteArray pixels("\x02\x00\x00\x00\x02\x01\x00\x00\x00\x01", 10);
    put(14 + 40 + 8 + pixels.size(), 4), put(0, 4), put(14 + 40 + 8, 4);
    put(40, 4), put(2, 4), put(2, 4), put(1, 2), put(8, 2), put(1, 4), put(pixels.size(), 4);
    put(0, 4), put(0, 4), put(2, 4), put(0, 4);
    put(0x00FF0000, 4), put(0x000000FF, 4);  // red, blue
    Write("run-length.bmp", b + pixels);
    QImage image = LoadBitmapFile(Path("run-length.bmp").toStdString());
    ASSERT_EQ(image.size(), QSize(2, 2));
    EXPECT_EQ(image.pixelColor(0, 1), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(1, 0), QColor(0, 0, 255));
}

// The oldest bitmap header, 12 bytes with 16-bit sizes, and its palette of 3-byte colours (16 of
// them at 4 bits a pixel): pictures of 2 x 2 pixels, the bottom row red and green, the top row blue and white.
TEST_F(PictureFileTest, ABitmapWithTheCoreHeaderLoads)
{
    struct Case {
        const char* name;
        uint16_t bits;
        QByteArray palette;  // blue, green, red for each colour
        QByteArray pixels;   // bottom row first, each row padded to 4 bytes
    };
    const std::vector<Case> cases = {
        {"core-24.bmp", 24, {},
         QByteArray("\x00\x00\xff\x00\xff\x00\x00\x00\xff\x00\x00\xff\xff\xff\x00\x00", 16)},
        {"core-4-bits.bmp", 4,
         QByteArray("\x00\x00\xff\x00\xff\x00\xff\x00\x00\xff\xff\xff", 12) + QByteArray(12 * 3, '\0'),
         QByteArray("\x01\x00\x00\x00\x23\x00\x00\x00", 8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const uint32_t offset = 14 + 12 + static_cast<uint32_t>(c.palette.size());
        QByteArray b("BM");
        Put(b, offset + static_cast<uint32_t>(c.pixels.size()), 4), Put(b, 0, 4), Put(b, offset, 4);
        Put(b, 12, 4), Put(b, 2, 2), Put(b, 2, 2), Put(b, 1, 2), Put(b, c.bits, 2);
        Write(c.name, b + c.palette + c.pixels);
        QImage image = LoadBitmapFile(Path(c.name).toStdString());
        ASSERT_EQ(image.size(), QSize(2, 2));
        EXPECT_EQ(image.pixelColor(0, 1), QColor(255, 0, 0));
        EXPECT_EQ(image.pixelColor(1, 1), QColor(0, 255, 0));
        EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 255));
        EXPECT_EQ(image.pixelColor(1, 0), QColor(255, 255, 255));
    }
}

TEST_F(PictureFileTest, FalseFilesFailWithTheirName)
{
    struct Case {
        const char* name;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"missing.bmp", "Cannot open file"},
        {"folder.bmp", "Cannot open file"},
        {"pipe.bmp", "Cannot open file"},
        {"png.bmp", "not valid"},
        {"text.bmp", "not valid"},
        {"short.bmp", "not valid"},
        {"empty.bmp", "not valid"},
        {"huge.bmp", "not valid"},
    };
    Huge("huge.bmp", "good.bmp");
    for (const Case& c : cases) {
        std::string path = Path(c.name).toStdString();
        try {
            LoadBitmapFile(path);
            ADD_FAILURE() << c.name << " loaded";
        } catch (const Exception& e) {
            std::string text = e.what();
            EXPECT_NE(text.find(path), std::string::npos) << text;
            EXPECT_NE(text.find(c.says), std::string::npos) << text;
        }
    }
}

TEST_F(PictureFileTest, AGoodJpegDecodesAndABrokenOneGivesNoPicture)
{
    QImage picture(120, 90, QImage::Format_RGB32);
    picture.fill(QColor(30, 140, 220));
    ASSERT_TRUE(picture.save(Path("good.jpg"), "JPEG", 95));
    QImage decoded = LoadJpegFile(Path("good.jpg").toStdString());
    ASSERT_EQ(decoded.size(), QSize(120, 90));
    const QColor c = decoded.pixelColor(60, 45);
    EXPECT_NEAR(c.red(), 30, 6);
    EXPECT_NEAR(c.green(), 140, 6);
    EXPECT_NEAR(c.blue(), 220, 6);

    QFile good(Path("good.jpg"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray bytes = good.readAll();
    Write("cut.jpg", bytes.left(bytes.size() / 3));
    QByteArray scrambled = bytes;
    for (qsizetype i = 2; i < 40 && i < scrambled.size(); ++i) scrambled[i] = char(0xA5);
    Write("scrambled.jpg", scrambled);
    QDir(dir.path()).mkdir("folder.jpg");
    // libjpeg's own handler would end the program on each of these.
    for (const char* name : {"cut.jpg", "scrambled.jpg", "text.bmp", "empty.bmp", "missing.jpg", "folder.jpg", "good.bmp"})
        EXPECT_TRUE(LoadJpegFile(Path(name).toStdString()).isNull()) << name;
}

// The check sum of a PNG chunk's type and data.
uint32_t Crc32(const QByteArray& bytes)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (char b : bytes) {
        crc ^= static_cast<unsigned char>(b);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The menu pictures are PNG files and decode only as such: a good one loads; a picture of any
// other format under its name, one claiming more pixels than a picture may have, and a file too
// big for a menu picture give no picture, at once.
TEST_F(PictureFileTest, AMenuPictureDecodesOnlyAsPng)
{
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(QColor(30, 140, 220, 200));
    ASSERT_TRUE(picture.save(Path("good.png"), "PNG"));
    const QImage loaded = LoadPngFile(Path("good.png").toStdString());
    ASSERT_EQ(loaded.size(), QSize(40, 30));
    EXPECT_EQ(loaded.pixelColor(20, 15), QColor(30, 140, 220, 200));

    ASSERT_TRUE(picture.save(Path("jpeg.png"), "JPEG"));
    ASSERT_TRUE(QFile::copy(Path("good.bmp"), Path("bmp.png")));
    // A PNG header claiming 30,000 x 30,000 pixels, 3.6 GB of them, with the rest of a small PNG.
    QFile good(Path("good.png"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    QByteArray claiming = good.readAll();
    for (int i = 0; i < 2; ++i) claiming[16 + 4 * i + 2] = char(30000 >> 8), claiming[16 + 4 * i + 3] = char(30000 & 0xff);
    const uint32_t crc = Crc32(claiming.mid(12, 17));
    for (int i = 0; i < 4; ++i) claiming[29 + i] = char(crc >> (24 - 8 * i));
    Write("claiming.png", claiming);
    Huge("huge.png", "good.png");
    for (const char* name : {"jpeg.png", "bmp.png", "claiming.png", "huge.png", "text.bmp", "missing.png"}) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(LoadPngFile(Path(name).toStdString()).isNull()) << name;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200)) << name;
    }
}

// Headers whose rows would not fit in any file: the sizes multiply beyond what an integer
// holds, or the pixels' offset lies past the file's end; headers of no known layout, which the
// decoder took seconds to turn down; and run-length coded pictures of 917,510 x 32 pixels in
// 109 bytes, which took it seconds and half a gigabyte to fill, and of 14 x 65,770 pixels in 63
// bytes (all found by fuzzing the loader).
TEST_F(PictureFileTest, HeadersThatPromiseMoreThanTheFileHoldsAreRefused)
{
    auto header = [](uint32_t offset, int32_t width, int32_t height, uint16_t bits) {
        QByteArray b("BM");
        auto put = [&b](uint32_t v, int bytes) { Put(b, v, bytes); };
        put(0, 4), put(0, 4), put(offset, 4);
        put(40, 4), put(static_cast<uint32_t>(width), 4), put(static_cast<uint32_t>(height), 4);
        put(1, 2), put(bits, 2), put(0, 4), put(0, 4), put(0, 4), put(0, 4), put(0, 4), put(0, 4);
        return b.append(64, '\x52');
    };
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"huge.bmp", header(54, 0x52525252, 0x52525252, 0x5252)},
        {"huge-bottom-up.bmp", header(54, 0x7FFFFFFF, INT32_MIN + 1, 32)},
        {"offset-past-end.bmp", header(0xFFFFFF00u, 1, 1, 24)},
        {"27-bits.bmp", header(54, 0x03e54d00, 0x10001, 27)},
        {"no-such-header.bmp", QByteArray::fromBase64("Qk0mAAAAAAAACBgAAAAAAAABAE3lAwEAAQAAABsAGABAAAAA")},
        {"wide-run-length.bmp",
         QByteArray::fromBase64("Qk02DAAAAAAAADYAAAAoAAAABgAOACAAAAABAAQAAgAAAAAMAAAkIio4LCo4NgwAAAAAAACrNgAAACgAAAAOAAAA"
                                "IAAAAAH///8/AATtAgAAAAAMAAATYAAAJCIqNiwqODgsKjgsOCwqOCwqOA==")},
        {"tall-run-length.bmp",
         QByteArray::fromBase64("Qk02DAAAABgAADYAAAAoAAAADgAAAOoAAQABAAQAAgAAAAAMAAAkIio4AAQAKgIAAAAADAAAE2AsOCo4LCoT")},
    };
    for (const auto& [name, bytes] : cases) {
        Write(name, bytes);
        try {
            LoadBitmapFile(Path(name).toStdString());
            ADD_FAILURE() << name << " loaded";
        } catch (const Exception& e) {
            EXPECT_NE(std::string(e.what()).find("not valid"), std::string::npos) << e.what();
        }
    }
}

// The picture's size in its frame header set to w x h, whatever the data that follows holds.
QByteArray Claiming(QByteArray jpeg, int w, int h)
{
    const qsizetype frame = jpeg.indexOf("\xff\xc0");
    jpeg[frame + 5] = char(h >> 8), jpeg[frame + 6] = char(h), jpeg[frame + 7] = char(w >> 8), jpeg[frame + 8] = char(w);
    return jpeg;
}

// The bounds: pictures up to them decode, one pixel or scan more is refused.
TEST(JpegBounds, PicturesUpToTheBoundsDecodeAndBeyondThemGiveNoPicture)
{
    static_assert(JpegMaxPixels == 4096LL * 4096);
    struct Case {
        const char* what;
        QByteArray bytes;
        QSize decoded;
    };
    const QSize none(0, 0);
    const std::vector<Case> cases = {
        {"the longest side", GreyJpeg(JpegMaxSide, 1), QSize(JpegMaxSide, 1)},
        {"one pixel longer", GreyJpeg(JpegMaxSide + 1, 1), none},
        {"the most pixels", GreyJpeg(4096, 4096), QSize(4096, 4096)},
        {"a row more", GreyJpeg(4096, 4097), none},
        {"the most scans", GreyJpeg(16, 16, JpegMaxScans), QSize(16, 16)},
        {"a scan more", GreyJpeg(16, 16, JpegMaxScans + 1), none},
    };
    for (const Case& c : cases) {
        const QImage image = DecodeJpeg(c.bytes.toStdString());
        EXPECT_EQ(image.size(), c.decoded) << c.what;
        if (!image.isNull()) {
            EXPECT_EQ(image.format(), QImage::Format_RGB888) << c.what;
        }
    }
    const QImage gradient = DecodeJpeg(GreyJpeg(16, 16, JpegMaxScans).toStdString());
    EXPECT_NEAR(gradient.pixelColor(15, 8).red(), 239, 8) << "a progressive file keeps its picture";
}

// The largest file a picture within the pixel bound makes, colour noise of 4096 x 4096 pixels at
// quality 100 with its colour at full size (some 66 MiB; a photograph at quality 100 is 24 MB),
// still loads from its file: the file's byte bound lets every such picture through.
TEST_F(PictureFileTest, EveryPictureWithinThePixelBoundLoadsFromItsFile)
{
    const QByteArray noise = NoiseJpeg(4096, 4096, 100);
    EXPECT_GT(noise.size(), 60 * 1024 * 1024) << "the largest such picture";
    Write("noise.jpg", noise);
    const QImage image = LoadJpegFile(Path("noise.jpg").toStdString());
    EXPECT_EQ(image.size(), QSize(4096, 4096));
}

// A few hundred bytes that claim a huge picture and then end: they are refused from the header,
// or at the first damaged row, without the decoder filling what they claim. Before, the first
// took 800 MB and seconds, and every cut file was decoded to its end in grey rows.
TEST(JpegBounds, ACutFileClaimingAHugePictureTakesNoMemoryForIt)
{
    const QByteArray small = GreyJpeg(64, 64);
    const qsizetype scan = small.indexOf("\xff\xda");
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"16384 x 16384", Claiming(small, 16384, 16384).left(scan + 40)},
        {"4096 x 4096", Claiming(small, 4096, 4096).left(scan + 40)},
    };
    for (const auto& [what, bytes] : cases) {
        ChildResult r = RunInChild([&bytes = bytes] {
            rusage before{}, after{};
            getrusage(RUSAGE_SELF, &before);
            const bool none = DecodeJpeg(bytes.toStdString()).isNull();
            getrusage(RUSAGE_SELF, &after);
            const long grownMb = (after.ru_maxrss - before.ru_maxrss) / 1024;
            return std::string(none ? "no picture" : "a picture") + (grownMb < 16 ? "" : ", " + std::to_string(grownMb) + " MB");
        }, {});
        EXPECT_EQ(r.status, 0) << what;
        EXPECT_EQ(r.report, "no picture") << what;
    }
}

} // namespace
