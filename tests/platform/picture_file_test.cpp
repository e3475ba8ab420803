// Bitmap files: a good one loads; a missing, unreadable or false one fails with its name.
// JPEG files: a good one decodes; a broken one gives no picture and never ends the program.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <vector>

#include <sys/stat.h>

#include "platform/picture_file.h"
#include "platform/vcl.h"
#include "support/qt_app.h"

namespace {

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
    auto put = [&b](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xff));
    };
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
    };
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

// Headers whose rows would not fit in any file: the sizes multiply beyond what an integer
// holds, or the pixels' offset lies past the file's end; headers of no known layout, which the
// decoder took seconds to turn down; and run-length coded pictures of 917,510 x 32 pixels in
// 109 bytes, which took it seconds and half a gigabyte to fill, and of 14 x 65,770 pixels in 63
// bytes (all found by fuzzing the loader).
TEST_F(PictureFileTest, HeadersThatPromiseMoreThanTheFileHoldsAreRefused)
{
    auto header = [](uint32_t offset, int32_t width, int32_t height, uint16_t bits) {
        QByteArray b("BM");
        auto put = [&b](uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xff));
        };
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

} // namespace
