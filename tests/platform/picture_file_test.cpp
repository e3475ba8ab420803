// Bitmap files: a good one loads; a missing, unreadable or false one fails with its name.
// JPEG files: a good one decodes; a broken one gives no picture and never ends the program.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <vector>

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

TEST_F(PictureFileTest, FalseFilesFailWithTheirName)
{
    struct Case {
        const char* name;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"missing.bmp", "Cannot open file"},
        {"folder.bmp", "Cannot open file"},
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

} // namespace
