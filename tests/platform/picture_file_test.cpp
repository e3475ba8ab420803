// Bitmap files: a good one loads; a missing, unreadable or false one fails with its name.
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

} // namespace
