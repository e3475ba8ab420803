// The map text box: its byte view, positions, colours, keys and what it takes from the clipboard
// and from drops.
#include <gtest/gtest.h>

#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "editor/map_text_box.h"
#include "editor_fixtures.h"

using editor::MapTextBox;

namespace {

class MapTextBoxTest : public ::testing::Test {
protected:
    fixtures::AppReady app;
    MapTextBox box;
};

// Pastes mime data the way a paste or a drop of text hands it over.
class PastingBox : public MapTextBox {
public:
    using MapTextBox::canInsertFromMimeData;
    using MapTextBox::insertFromMimeData;
};

} // namespace

TEST_F(MapTextBoxTest, BytesRoundTripAndBreaksBecomeCr)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n') all += static_cast<char>(b);
    box.setText(all);
    EXPECT_EQ(box.text(), all);
    EXPECT_EQ(box.textLength(), static_cast<int>(all.size()));

    const std::pair<std::string, std::string> breaks[] = {
        {"12\r34", "12\r34"}, {"12\n34", "12\r34"}, {"12\r\n34", "12\r34"}, {"1\n\r2", "1\r\r2"},
        {std::string("12\0" "34", 5), "12"}, // a NUL ends the text
    };
    for (const auto& [in, out] : breaks) {
        box.setText(in);
        EXPECT_EQ(box.text(), out);
    }
    // A character beyond Latin-1 reads as no map character, never as its low byte ("1").
    box.setRawText(QString("0") + QChar(0x0131) + QChar(0x00E9));
    EXPECT_EQ(box.text(), std::string("0\x7f\xe9"));
}

TEST_F(MapTextBoxTest, SelectionIsClampedAndCountsABreakAsOneCharacter)
{
    box.setText("0123\r5678");
    struct Case {
        int start, length;
        int selStart, selLength;
        std::string text;
    };
    const Case cases[] = {
        {4, 1, 4, 1, "\r"}, {3, 3, 3, 3, "3\r5"}, {7, 10, 7, 2, "78"}, {50, 5, 9, 0, ""}, {-3, 2, 0, 2, "01"},
    };
    for (const Case& c : cases) {
        box.setSel(c.start, c.length);
        EXPECT_EQ(box.selStart(), c.selStart) << c.start;
        EXPECT_EQ(box.selLength(), c.selLength) << c.start;
        EXPECT_EQ(box.selText(), c.text) << c.start;
    }
    // Replacing keeps the breaks in place, so no later character moves.
    box.setSel(3, 3);
    box.replaceSel(QString("A") + QChar(QChar::ParagraphSeparator) + "B");
    EXPECT_EQ(box.text(), "012A\rB678");
}

TEST_F(MapTextBoxTest, SelectionEventsFireOnCaretMovesToo)
{
    box.setText("0123\r5678");
    int events = 0;
    box.OnSelectionChange = [&] { ++events; };
    box.setSel(2, 0);
    EXPECT_GT(events, 0);
    events = 0;
    box.setSel(2, 3);
    EXPECT_GT(events, 0);
}

TEST_F(MapTextBoxTest, AColouredTextIsPutInOneChangeAndClearedBySettingTheText)
{
    box.setText("0000");
    int changes = 0;
    box.OnChange = [&] { ++changes; };
    // Runs that overlap, reach past the end or start before it are clamped to the text.
    box.setColouredText(MapTextBox::RawOf("0123\r5678"), {{3, 2}, {4, 2}, {8, 100}, {-2, 3}}, Qt::red);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(box.text(), "0123\r5678");
    for (int p : {0, 1, 2, 3, 5, 6, 7, 8})
        EXPECT_EQ(box.colourAt(p), p == 0 || p == 3 || p == 5 || p == 8 ? QColor(Qt::red) : QColor(Qt::black)) << p;
    box.setSel(4, 0); // the caret inside red text carries no colour into a new text
    box.setRawText(box.rawText());
    for (int p = 0; p < 9; ++p) EXPECT_EQ(box.colourAt(p), QColor(Qt::black)) << p;
    EXPECT_GT(changes, 1);
}

TEST_F(MapTextBoxTest, KeysEnterTabInsertAndTheWidgetsOwnUndo)
{
    box.setText("0000");
    std::vector<std::pair<int, std::string>> keyDowns;
    box.OnKeyDown = [&](int code) { keyDowns.push_back({code, box.text()}); };
    box.setSel(0, 0);
    QTest::keyClick(&box, Qt::Key_A);
    EXPECT_EQ(box.text(), "a0000");
    ASSERT_EQ(keyDowns.size(), 1u);
    EXPECT_EQ(keyDowns[0], std::make_pair(0x41, std::string("0000"))); // called before the edit
    for (auto mods : {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier}) {
        QTest::keyClick(&box, Qt::Key_Return, mods);
        QTest::keyClick(&box, Qt::Key_Enter, mods | Qt::KeypadModifier);
    }
    EXPECT_EQ(box.text(), "a0000");
    QTest::keyClick(&box, Qt::Key_Tab);
    EXPECT_EQ(box.text(), "a\t0000");
    // Insert switches to overwriting and back.
    QTest::keyClick(&box, Qt::Key_Insert);
    QTest::keyClick(&box, Qt::Key_B);
    EXPECT_EQ(box.text(), "a\tb000");
    QTest::keyClick(&box, Qt::Key_Insert);
    QTest::keyClick(&box, Qt::Key_C);
    EXPECT_EQ(box.text(), "a\tbc000");
    // Undo and redo keys never run the widget's own undo.
    keyDowns.clear();
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box.text(), "a\tbc000");
    // Ctrl+Z belongs to the menu and reaches no key handler; the others do.
    std::vector<int> letters;
    for (const auto& [code, text] : keyDowns)
        if (code != 0x10 && code != 0x11) letters.push_back(code);
    EXPECT_EQ(letters, (std::vector<int>{0x59, 0x5A}));
}

TEST_F(MapTextBoxTest, PastedTextTakesBreaksAndDroppedFilesAreLeftToTheWindow)
{
    PastingBox pasting;
    pasting.setText("0000");
    pasting.setSel(1, 2);
    QMimeData text;
    text.setText("ab\r\ncd\ne");
    ASSERT_TRUE(pasting.canInsertFromMimeData(&text));
    pasting.insertFromMimeData(&text);
    EXPECT_EQ(pasting.text(), "0ab\rcd\re0");
    // The box's own paste (Ctrl+V) takes the text up to its first character 0.
    QMimeData cut;
    cut.setText(QString("xy") + QChar(0) + "z");
    pasting.setSel(0, 0);
    pasting.insertFromMimeData(&cut);
    EXPECT_EQ(pasting.text(), "xy0ab\rcd\re0");
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/tmp/FELD.00")});
    files.setText("/tmp/FELD.00");
    EXPECT_FALSE(pasting.canInsertFromMimeData(&files));
    pasting.insertFromMimeData(&files);
    EXPECT_EQ(pasting.text(), "xy0ab\rcd\re0");
}
