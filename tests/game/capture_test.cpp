// Screen captures: the bitmap file's bytes, the first free name and the failure message.
#include "game/bmp_file.h"
#include "game/main_form.h"
#include "screen_fixtures.h"
#include "support/fault_child.h"

namespace {

// Reads a little-endian 32-bit value from b at byte offset at, the lowest byte first. The top byte
// is widened to uint32_t before its shift by 24, because a uint8_t promotes to int, and a byte of
// 0x80 or more in bit 31 would not fit a signed int. The caller keeps at + 3 inside b, which is
// why the capture test checks for at least 54 bytes before reading any field.
uint32_t U32(const std::string& b, size_t at)
{
    return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 | static_cast<uint8_t>(b[at + 2]) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
// Reads a 16-bit value the same way, low byte first. Both shifts stay inside int, so only the
// result is narrowed.
uint16_t U16(const std::string& b, size_t at)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

// Compares the whole output of EncodeBmp24 for a 3-by-2 picture with fixed bytes. One comparison
// pins every header field, the row order, the channel order and the row padding.
TEST(Bmp24, GoldenBytesOfASmallPicture)
{
    // Each channel value from 1 to 18 is used exactly once, so a swapped channel, column or row
    // moves some byte and makes the comparison fail.
    QImage img(3, 2, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(1, 2, 3));
    img.setPixel(1, 0, qRgb(4, 5, 6));
    img.setPixel(2, 0, qRgb(7, 8, 9));
    img.setPixel(0, 1, qRgb(10, 11, 12));
    img.setPixel(1, 1, qRgb(13, 14, 15));
    img.setPixel(2, 1, qRgb(16, 17, 18));
    // The lengths are passed explicitly because the literals hold zero bytes; without them, the
    // string would end at the first zero.
    const std::string header = std::string("BM") +
                               std::string("\x4e\x00\x00\x00" "\x00\x00\x00\x00" "\x36\x00\x00\x00", 12) +
                               std::string("\x28\x00\x00\x00" "\x03\x00\x00\x00" "\x02\x00\x00\x00" "\x01\x00"
                                           "\x18\x00" "\x00\x00\x00\x00" "\x18\x00\x00\x00",
                                           24) +
                               std::string(16, '\0');
    // Bottom row first, blue green red, each row padded from 9 to 12 bytes.
    const std::string pixels("\x0c\x0b\x0a\x0f\x0e\x0d\x12\x11\x10\x00\x00\x00"
                             "\x03\x02\x01\x06\x05\x04\x09\x08\x07\x00\x00\x00",
                             24);
    EXPECT_EQ(EncodeBmp24(img), header + pixels);
}

// Captures a plain 130-by-70 widget filled with one colour. Every pixel of the file then has a
// known value.
class CaptureTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        form = std::make_unique<TMainForm>();
        page = std::make_unique<QWidget>();
        page->resize(130, 70);
        // With setAutoFillBackground the widget paints its Window colour. The colour 200, 40, 10
        // has three different channels, so a wrong byte order shows in the file.
        page->setAutoFillBackground(true);
        QPalette p = page->palette();
        p.setColor(QPalette::Window, QColor(200, 40, 10));
        page->setPalette(p);
    }

    std::unique_ptr<TMainForm> form;
    std::unique_ptr<QWidget> page;
};

TEST_F(CaptureTest, WritesTheWindowAsA24BitBitmapUnderTheFirstFreeNumber)
{
    // Captures 000 and 001 already exist, so the first free number is 002. Both old files must
    // come through unchanged.
    WriteBytes(dir_ / "Capture000.bmp", "old");
    WriteBytes(dir_ / "Capture001.bmp", "old");
    form->CaptureScreen(page.get());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(ReadBytes(dir_ / "Capture000.bmp"), "old");
    EXPECT_EQ(ReadBytes(dir_ / "Capture001.bmp"), "old");
    const std::string b = ReadBytes(dir_ / "Capture002.bmp");
    ASSERT_GE(b.size(), 54u);
    EXPECT_EQ(b.substr(0, 2), "BM");
    // The size field at offset 2 must equal the real length of the file. The width and height
    // follow at offsets 18 and 22, and the bit count at 28.
    EXPECT_EQ(U32(b, 2), b.size());
    EXPECT_EQ(U32(b, 18), 130u);
    EXPECT_EQ(U32(b, 22), 70u);
    EXPECT_EQ(U16(b, 28), 24);
    EXPECT_EQ(b.size(), 54u + 392u * 70u);   // 130 * 3 = 390, padded to 392
    EXPECT_EQ(b.substr(54, 3), std::string("\x0a\x28\xc8", 3)) << "the window's colour, blue green red";

    // With 002 now taken, a second capture goes to 003.
    form->CaptureScreen(page.get());
    EXPECT_TRUE(FileExists((dir_ / "Capture003.bmp").string()));
}

TEST_F(CaptureTest, NumbersGrowToFourDigits)
{
    // Names 000 to 999 are all taken. The next capture must be named 1000, not wrap back to 000;
    // %03d only pads, so 1000 prints in full.
    for (int n = 0; n < 1000; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "Capture%03d.bmp", n);
        WriteBytes(dir_ / name, "");
    }
    form->CaptureScreen(page.get());
    EXPECT_TRUE(FileExists((dir_ / "Capture1000.bmp").string()));
}

TEST_F(CaptureTest, AFolderInTheWayOrAFailingWriteShowsTheMessageAndWritesNothing)
{
    // Both kinds of failure show the same two boxes: an exception that names the file, then the
    // game's own message.
    const std::vector<std::string> expected = {
        "exception: Cannot create file \"" + (dir_ / "Capture000.bmp").string() + "\".",
        "error: Error capturing screen. Please make sure the directory of ZARV is writable."};
    // A directory with the first capture's name makes creating that file fail. The directory must
    // still stand afterwards, and nothing else may appear beside it.
    std::filesystem::create_directory(dir_ / "Capture000.bmp");
    form->CaptureScreen(page.get());
    EXPECT_EQ(Shown(), expected);
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / "Capture000.bmp"));
    // A directory_iterator with a default end counts the folder's entries. A count of 1 means only
    // the blocking directory is there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1) << "no capture and no leftovers";

    std::filesystem::remove(dir_ / "Capture000.bmp");
    boxes.clear();
    // The name is free again, but writes fail through SetSafeWriteFailure. The folder must stay
    // empty, so no part of a file may remain.
    SetSafeWriteFailure(true);
    form->CaptureScreen(page.get());
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 0);
}

// A full disk or a folder the game may not write: the message, the captures already there
// whole, and no new or half-written capture beside them.
TEST_F(CaptureTest, AFullDiskOrAReadOnlyFolderWritesNoCapture)
{
    WriteBytes(dir_ / "Capture000.bmp", "an older capture");
    // Each fault from WriterFaults runs through RunUnderFault. Its result holds a status and the
    // string returned by the lambda.
    for (const WriterFault& fault : WriterFaults(1000)) {
        SCOPED_TRACE(fault.name);
        // The boxes are cleared inside the lambda and returned in printed form, so the report is
        // compared as text.
        ChildResult r = RunUnderFault(fault, dir_.string(), [this] {
            boxes.clear();
            form->CaptureScreen(page.get());
            return testing::PrintToString(Shown());
        });
        EXPECT_EQ(r.status, 0);
        // Capture000 already exists, so the failed attempt names Capture001.
        EXPECT_EQ(r.report, testing::PrintToString(std::vector<std::string>{
                                "exception: Cannot create file \"" + (dir_ / "Capture001.bmp").string() + "\".",
                                "error: Error capturing screen. Please make sure the directory of ZARV is writable."}));
        EXPECT_EQ(ReadBytes(dir_ / "Capture000.bmp"), "an older capture");
        // Only the older capture may be listed: no new file and no leftover of one.
        EXPECT_EQ(NamesIn(dir_.string()), std::vector<std::string>{"Capture000.bmp"});
    }
}

} // namespace
