// The class-library services: the data folder rule, file tests, message boxes, the cursor and
// number texts.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <vector>

#include "platform/vcl.h"
#include "support/qt_app.h"

namespace {

// A trailing slash is added unless the path already ends in one, so "/" stays "/" while
// "/home/u/g" and "/home/u/g/" both give "/home/u/g/"; one- and two-letter names check that short
// paths follow the same rule.
TEST(Vcl, DataFolderRule)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/", "/"},
        {"/home/u/g", "/home/u/g/"},
        {"/home/u/g/", "/home/u/g/"},
        {"/ab", "/ab/"},
        {"/a", "/a/"},
    };
    // The streamed directory names the failing case in gtest's message.
    for (const auto& [dir, folder] : cases) EXPECT_EQ(DataFolderOf(dir), folder) << dir;
}

TEST(Vcl, FileExistsIsForRegularFilesOnly)
{
    // QTemporaryDir removes itself and its contents when it leaves scope, so each run starts from
    // an empty folder.
    QTemporaryDir tmp;
    std::string base = tmp.path().toStdString();
    // A directory named like the data files must not count as a file.
    QDir(tmp.path()).mkdir("FELD.00");
    QFile f(tmp.path() + "/FELD.01");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // A directory, a regular file, a missing name and an empty path: only the regular file passes.
    EXPECT_FALSE(FileExists(base + "/FELD.00"));
    EXPECT_TRUE(FileExists(base + "/FELD.01"));
    EXPECT_FALSE(FileExists(base + "/FELD.02"));
    EXPECT_FALSE(FileExists(""));
}

TEST(Vcl, EveryBoxGoesThroughTheResponder)
{
    std::vector<ShownBox> boxes;
    // The responder stands in for the real box. It records each box and answers No to
    // confirmations and OK to the rest, so MessageDlg's return values can be checked without a
    // window.
    SetMessageBoxResponder([&](const ShownBox& b) {
        boxes.push_back(b);
        return b.kind == "confirmation" ? int(mrNo) : int(mrOk);
    });
    EXPECT_EQ(MessageDlg("Error loading level.", mtError, mbOK), mrOk);
    EXPECT_EQ(MessageDlg("Quit to system?", mtConfirmation, mbYes | mbNo), mrNo);
    ShowMessage("Saved.");
    ShowException(Exception("Cannot open file \"x\"."));
    // The responder is cleared before the assertions, because a failing ASSERT returns from the
    // test and would skip any later clearing.
    ClearMessageBoxResponder();
    // ShowMessage and ShowException count too, so each of the four calls must reach the responder
    // once, in call order.
    ASSERT_EQ(boxes.size(), 4u);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"error", "Error loading level."},
        {"confirmation", "Quit to system?"},
        {"information", "Saved."},
        {"exception", "Cannot open file \"x\"."},
    };
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i].kind, expected[i].first);
        EXPECT_EQ(boxes[i].text, expected[i].second);
    }
    EXPECT_EQ(boxes[1].buttons, mbYes | mbNo);
}

// The real question box: caption "Confirm", Yes is the default, Esc answers No.
TEST(Vcl, QuestionBoxDefaultsToYesAndEscAnswersNo)
{
    TestApp();
    struct Case {
        int key;
        int answer;
    };
    for (Case c : {Case{Qt::Key_Return, mrYes}, Case{Qt::Key_Escape, mrNo}}) {
        QString caption;
        // The zero-delay timer fires only once the modal loop of MessageDlg is running. The lambda
        // can then find the box as the active modal widget, read its caption before the key closes
        // it, and answer by key.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // ASSERT in a lambda returns only from the lambda, not from the test.
            ASSERT_NE(box, nullptr);
            caption = box->windowTitle();
            QTest::keyClick(box, Qt::Key(c.key));
        });
        // Return picks the default button, Yes. Escape answers No.
        EXPECT_EQ(MessageDlg("Quit to system?", mtConfirmation, mbYes | mbNo), c.answer);
        EXPECT_EQ(caption, "Confirm");
    }
}

// The real note box of the game ("Options settings NOT saved.") and the editor ("File saved.",
// the range of values, "Picture copied to clipboard."): the text and OK, and no icon.
TEST(Vcl, ANoteShowsItsTextAndOkWithoutAnIcon)
{
    TestApp();
    for (const char* text : {"Options settings NOT saved.", "File saved.", "Min = 0 Max = 47",
                             "Picture copied to clipboard."}) {
        SCOPED_TRACE(text);
        // seen proves the timer found a box; a ShowMessage that showed nothing would otherwise
        // pass.
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = true;
            EXPECT_EQ(box->text(), text);
            EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
            // Both the standard icon and a custom pixmap must be absent.
            EXPECT_TRUE(box->iconPixmap().isNull());
            EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
            EXPECT_EQ(box->buttons().size(), 1);
            QTest::keyClick(box, Qt::Key_Return);
        });
        ShowMessage(text);
        EXPECT_TRUE(seen);
    }
}

TEST(Vcl, ScreenCursorIsOneValue)
{
    TestApp();
    // The hourglass is set twice and then reset once, which checks that settings do not stack.
    SetScreenCursor(crHourGlass);
    SetScreenCursor(crHourGlass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // crNone maps to Qt's blank cursor, replacing the wait cursor's shape.
    SetScreenCursor(crNone);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BlankCursor);
    SetScreenCursor(crDefault);
    // One reset undoes any number of settings.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(ScreenCursor(), crDefault);
}

TEST(Vcl, NumberTexts)
{
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // These are the int32 bounds: 2147483647 passes and 2147483648 fails. The minimum is written
    // -2147483647 - 1 because 2147483648 does not fit in int before negation. A leading plus is
    // accepted, but a leading space, a trailing letter, a lone sign, empty text and a 20-digit
    // overflow all fail.
    const std::vector<Case> cases = {
        {"16", true, 16},           {"-5", true, -5},          {"+7", true, 7},
        {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},   {"", false, 0},            {"-", false, 0},
        {"1x", false, 0},           {" 1", false, 0},          {"99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        int v = 0;
        EXPECT_EQ(TryStrToInt(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
            EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
        } else {
            // The throwing form must reject exactly the texts that TryStrToInt rejects.
            EXPECT_THROW(StrToInt(c.text), Exception) << c.text;
        }
    }
}

} // namespace
