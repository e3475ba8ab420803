// The editor window: opening, saving, the status panels, undo, the clipboard, exit and drops.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QClipboard>
#include <QDropEvent>
#include <QFontInfo>
#include <QFileInfo>
#include <QMimeData>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "editor/map_layout.h"
#include "editor/room_tools.h"
#include "editor_fixtures.h"
#include "support/fault_child.h"
#include "support/linked_file.h"
#include "support/fake_host.h"
#include "rules/level_loader.h"

using namespace editor;
using fixtures::EditorWindows;

namespace {

int CountLines(const std::string& text) { return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\r')); }

int RedCells(MapTextBox* box)
{
    int red = 0;
    std::string text = box->text();
    for (int p = 0; p < static_cast<int>(text.size()); ++p)
        if (text[p] != '\r' && box->colourAt(p) == QColor(Qt::red)) ++red;
    return red;
}

bool MapItemsEnabled(TMainForm* f)
{
    return f->CreateboundsBtn->isEnabled() && f->HighlightboundsBtn->isEnabled() && f->PreviewBtn->isEnabled();
}

// Drops files on the window from a source that offers the given actions, as the window system
// does: a drag that the window refuses when it enters is not dropped. Gives the actions that the
// window took when the drag entered, moved and was dropped, each Qt::IgnoreAction if refused.
std::vector<Qt::DropAction> Drop(TMainForm* f, const std::vector<std::string>& paths,
                                 Qt::DropActions offered = Qt::CopyAction)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& p : paths) urls << QUrl::fromLocalFile(QString::fromStdString(p));
    data.setUrls(urls);
    auto taken = [](const QDropEvent& e) { return e.isAccepted() ? e.dropAction() : Qt::IgnoreAction; };
    // A drop reaches the widget that took the drag when it entered.
    QDragEnterEvent enter(QPoint(10, 10), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f, &enter);
    if (!enter.isAccepted()) return {Qt::IgnoreAction, Qt::IgnoreAction, Qt::IgnoreAction};
    QDragMoveEvent move(QPoint(12, 12), offered, &data, Qt::LeftButton, Qt::NoModifier);
    move.setDropAction(enter.dropAction());
    move.accept();
    QCoreApplication::sendEvent(f, &move);
    QDropEvent drop(QPointF(12, 12), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f, &drop);
    return {taken(enter), taken(move), taken(drop)};
}

class MainFormTest : public ::testing::Test {
protected:
    EditorWindows w;
    TMainForm* f = w.form;
};

} // namespace

TEST_F(MainFormTest, StartsWithTheWelcomeTextAndTheStartPanels)
{
    EXPECT_EQ(f->windowTitle(), "ZARV Decoder   -   Version 1.1");
    EXPECT_EQ(f->StatusBar->text(0), "Selected valid text length: 0");
    EXPECT_EQ(f->StatusBar->text(1), "Selected Sprite: 0");
    EXPECT_EQ(f->StatusBar->text(2), "Total valid text length: 0");
    EXPECT_EQ(f->StatusBar->text(3), "Selected Char: 0");
    EXPECT_EQ(f->StatusBar2->text(0),
              "Highlight a character in the text box and click on an object in the list to convert it to text. Press insert to overwrite.");
    EXPECT_FALSE(f->CreateboundsBtn->isEnabled() || f->HighlightboundsBtn->isEnabled() || f->PreviewBtn->isEnabled());
    EXPECT_TRUE(f->CreateMapBtn->isEnabled());
    EXPECT_FALSE(f->RichEdit->text().empty());
    EXPECT_EQ(UndoText, f->RichEdit->rawText());
    EXPECT_EQ(f->DataFolder(), w.dir.path().toStdString() + "/");
    EXPECT_TRUE(w.boxes.empty());
    // The menus as the level maker reads them.
    const std::pair<QAction*, const char*> captions[] = {
        {f->OpenFileBtn, "&Decrypt (Open) FELD File..."}, {f->SaveFileBtn, "&Encrypt (Save) FELD File..."},
        {f->ExitBtn, "E&xit"}, {f->UndoBtn, "&Undo"}, {f->CopyBtn, "&Copy"}, {f->PasteBtn, "&Paste"},
        {f->SelectAllBtn, "Se&lect All"}, {f->CreateMapBtn, "&Create blank map"},
        {f->CreateboundsBtn, "Create inner &boundaries"}, {f->HighlightboundsBtn, "&Highlight boundaries"},
        {f->PreviewBtn, "Pre&view map..."},
    };
    for (const auto& [action, caption] : captions) EXPECT_EQ(action->text().toStdString(), caption);
    EXPECT_EQ(f->UndoBtn->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(f->HighlightboundsBtn->shortcut(), QKeySequence("Ctrl+H"));
}

TEST_F(MainFormTest, OpeningAStandardLevelShowsItsMapAndRange)
{
    fixtures::WriteLevel(w.Path("FELD.00"), fixtures::StandardLevel());
    w.Open(w.Path("FELD.00"));
    std::string text = f->RichEdit->text();
    EXPECT_EQ(text, MapTextOfValues(fixtures::StandardLevel()));
    EXPECT_EQ(text.size(), 2236u);
    EXPECT_EQ(CountLines(text), 37);
    EXPECT_EQ(f->StatusBar->text(2), "Total valid text length: 2200");
    EXPECT_EQ(w.Texts("information"), std::vector<std::string>{"Min = 0 Max = 24"});
    EXPECT_TRUE(MapItemsEnabled(f));
    EXPECT_EQ(UndoText, f->RichEdit->rawText());
    EXPECT_EQ(ScreenCursor(), crDefault);
    // The room borders are red and the caret stands at the start of row 35.
    EXPECT_EQ(RedCells(f->RichEdit), 540);
    EXPECT_EQ(f->RichEdit->selStart(), 2135);
    EXPECT_EQ(f->RichEdit->selLength(), 0);
}

// A level is put into the text box with its red borders in one go, so that the box lays the
// text out once: once the box is emptied, the open's one change fills it, and a highlight is one
// change too.
TEST_F(MainFormTest, AnOpenAndAHighlightPutTheTextInOneChange)
{
    fixtures::WriteLevel(w.Path("FELD.00"), fixtures::StandardLevel());
    std::vector<int> added; // characters added by each change of the document
    QObject::connect(f->RichEdit->document(), &QTextDocument::contentsChange,
                     [&](int, int, int chars) { added.push_back(chars); });
    w.Open(w.Path("FELD.00"));
    ASSERT_EQ(f->RichEdit->textLength(), 2236);
    EXPECT_EQ(RedCells(f->RichEdit), 540);
    ASSERT_FALSE(added.empty());
    EXPECT_EQ(added.back(), 2236) << "the last change puts the whole text";
    EXPECT_EQ(std::count_if(added.begin(), added.end(), [](int n) { return n > 1; }), 1);
    added.clear();
    f->HighlightboundsBtnClick();
    EXPECT_EQ(added, std::vector<int>{2236});
    EXPECT_EQ(RedCells(f->RichEdit), 540);
}

TEST_F(MainFormTest, OpenedFilesOfEveryShape)
{
    std::vector<int> cut(FeldSize, 3);
    cut[100] = -48;
    std::vector<int> low(FeldSize, -101);
    std::vector<uint8_t> padded(FeldSize, 0xFF);
    std::vector<int> paddedValues = DecodeLevelBytes(padded);
    std::vector<int> half = fixtures::StandardLevel();
    half.resize(1000);
    std::vector<int> halfValues = DecodeLevelBytes(std::vector<uint8_t>(padded));
    for (int i = 0; i < 1000; ++i) halfValues[i] = half[i];
    std::vector<int> longer = fixtures::StandardLevel();
    longer.resize(FeldSize + 1, 5);

    struct Case {
        std::vector<int> values; // written to the file
        std::vector<int> shown;  // what the text shows
        std::string range;
        int valid;
    };
    const Case cases[] = {
        {cut, cut, "Min = -48 Max = 3", 100},
        {low, low, "Min = -101 Max = -100", 0},
        {{}, paddedValues, RangeText(RangeOfValues(paddedValues)), CountMapChars(MapTextOfValues(paddedValues))},
        {half, halfValues, RangeText(RangeOfValues(halfValues)), CountMapChars(MapTextOfValues(halfValues))},
        {longer, fixtures::StandardLevel(), "Min = 0 Max = 24", 2200},
    };
    for (const Case& c : cases) {
        w.boxes.clear();
        fixtures::WriteLevel(w.Path("level"), c.values);
        w.Open(w.Path("level"));
        EXPECT_EQ(f->RichEdit->text(), MapTextOfValues(c.shown)) << c.range;
        EXPECT_EQ(w.Texts("information"), std::vector<std::string>{c.range});
        EXPECT_EQ(f->StatusBar->text(2), "Total valid text length: " + std::to_string(c.valid));
    }
}

TEST_F(MainFormTest, CancelledOrFailedOpenKeepsTheText)
{
    f->RichEdit->setText("1234");
    QString before = f->RichEdit->rawText();
    QString undo = UndoText;
    ASSERT_EQ(mkfifo(w.Path("pipe").c_str(), 0600), 0);
    QDir(w.dir.path()).mkdir("folder");
    const std::string names[] = {"", w.Path("missing"), w.Path("folder"), w.Path("pipe")};
    for (const std::string& name : names) {
        w.boxes.clear();
        f->StatusBar->setText(2, "-");
        w.Open(name);
        EXPECT_EQ(f->RichEdit->rawText(), before) << name;
        EXPECT_EQ(UndoText, undo) << name;
        EXPECT_FALSE(MapItemsEnabled(f)) << name;
        EXPECT_EQ(f->StatusBar->text(2), "Total valid text length: 4") << name;
        EXPECT_TRUE(w.Texts("information").empty()) << name;
        EXPECT_EQ(w.Texts("exception").size(), name.empty() ? 0u : 1u) << name;
        EXPECT_EQ(ScreenCursor(), crDefault);
    }
}

TEST_F(MainFormTest, SelectionPanelsShowTheFirstSelectedCharacter)
{
    f->RichEdit->setText(std::string("A0\r1\xe9 5"));
    struct Case {
        int start, length;
        std::string valid, sprite, ch;
    };
    const Case cases[] = {
        {0, 1, "1", "17", "65"},
        {2, 1, "0", "-35", "13"},
        {4, 1, "0", "-71", "-23"},
        {0, 7, "4", "17", "65"},
        {3, 0, "0", "17", "65"}, // a caret move leaves panels 1 and 3 as they were
    };
    for (const Case& c : cases) {
        f->RichEdit->setSel(c.start, c.length);
        EXPECT_EQ(f->StatusBar->text(0), "Selected valid text length: " + c.valid) << c.start;
        EXPECT_EQ(f->StatusBar->text(1), "Selected Sprite: " + c.sprite) << c.start;
        EXPECT_EQ(f->StatusBar->text(3), "Selected Char: " + c.ch) << c.start;
    }
}

TEST_F(MainFormTest, TypingUndoAndTheSecondUndo)
{
    f->RichEdit->setText("0000");

    f->SaveUndoText();
    f->RichEdit->setSel(0, 0);
    QTest::keyClick(f->RichEdit, Qt::Key_A);
    EXPECT_EQ(f->RichEdit->text(), "a0000");
    EXPECT_EQ(UndoText, "0000");
    f->Edit1Click();
    EXPECT_TRUE(f->UndoBtn->isEnabled());
    f->UndoBtnClick();
    EXPECT_EQ(f->RichEdit->text(), "0000");
    f->UndoBtnClick();
    EXPECT_EQ(f->RichEdit->text(), "a0000");
    // Backspace takes no undo point; a punctuation key neither.
    f->RichEdit->setSel(5, 0);
    QTest::keyClick(f->RichEdit, Qt::Key_B);
    EXPECT_EQ(UndoText, "a0000");
    QTest::keyClick(f->RichEdit, Qt::Key_Backspace);
    QTest::keyClick(f->RichEdit, Qt::Key_Semicolon);
    EXPECT_EQ(f->RichEdit->text(), "a0000;");
    EXPECT_EQ(UndoText, "a0000");
}

TEST_F(MainFormTest, CtrlZRunsTheEditorsUndo)
{
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    f->RichEdit->setFocus();
    f->RichEdit->setText("0000");
    f->SaveUndoText();
    f->RichEdit->setSel(4, 0);
    QTest::keyClick(f->RichEdit, Qt::Key_A);
    QTest::keyClick(f->RichEdit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f->RichEdit->text(), "0000");
    // A swap: the second Ctrl+Z brings the letter back, which the widget's own undo never would.
    QTest::keyClick(f->RichEdit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f->RichEdit->text(), "0000a");
    // Ctrl+H reaches the Map menu's highlight.
    f->CreateMapBtnClick();
    f->RichEdit->setRawText(f->RichEdit->rawText());
    ASSERT_EQ(RedCells(f->RichEdit), 0);
    QTest::keyClick(f->RichEdit, Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(RedCells(f->RichEdit), 540);
    // With nothing to undo, Ctrl+Z does nothing.
    f->RichEdit->setRawText(UndoText);
    f->SaveUndoText();
    f->RichEdit->document()->clearUndoRedoStacks();
    f->Edit1Click();
    EXPECT_FALSE(f->UndoBtn->isEnabled());
}

// The Edit menu's update runs before every Ctrl+Z, so a Ctrl+Z with nothing to undo leaves the
// next one working, whether or not the menu was opened in between.
TEST_F(MainFormTest, CtrlZWorksAgainAfterACtrlZWithNothingToUndo)
{
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    f->RichEdit->setFocus();
    f->RichEdit->document()->clearUndoRedoStacks();
    const QString welcome = f->RichEdit->rawText();
    ASSERT_EQ(UndoText, welcome);
    f->RichEdit->setSel(welcome.size(), 0);
    QTest::keyClick(f->RichEdit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f->RichEdit->rawText(), welcome);
    EXPECT_FALSE(f->UndoBtn->isEnabled()); // as the menu would show it
    QTest::keyClicks(f->RichEdit, "XYZ");
    ASSERT_EQ(f->RichEdit->rawText(), welcome + "XYZ");
    QTest::keyClick(f->RichEdit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f->RichEdit->rawText(), welcome + "XY");
    QTest::keyClick(f->RichEdit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f->RichEdit->rawText(), welcome + "XYZ");
}

// After a save the text is its own undo copy, but the box can still undo the typing before it:
// Undo stays enabled.
TEST_F(MainFormTest, UndoStaysEnabledAfterASaveWhileTheBoxCanUndo)
{
    fixtures::WriteLevel(w.Path("FELD.00"), fixtures::StandardLevel());
    w.Open(w.Path("FELD.00"));
    f->RichEdit->setSel(CellPosition(61), 0);
    QTest::keyClick(f->RichEdit, Qt::Key_A);
    w.files.push_back(w.Path("FELD.00"));
    f->SaveFileBtnClick();
    ASSERT_EQ(w.Texts("information").back(), "File saved.");
    ASSERT_EQ(UndoText, f->RichEdit->rawText());
    ASSERT_TRUE(f->RichEdit->canUndo());
    f->Edit1Click();
    EXPECT_TRUE(f->UndoBtn->isEnabled());
}

// A middle click pastes the primary selection as Edit > Paste pastes the clipboard: with its own
// undo point, so that one Undo takes away the paste alone, and up to its first character 0.
TEST_F(MainFormTest, AMiddleClickPasteHasItsOwnUndoPoint)
{
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    QMimeData primary;
    primary.setText(QString("XY") + QChar(0) + "Z");
    f->RichEdit->PrimarySelection = [&]() -> const QMimeData* { return &primary; };
    f->RichEdit->setText("0000");
    f->SaveUndoText();
    f->RichEdit->setSel(4, 0);
    QTest::keyClick(f->RichEdit, Qt::Key_A);
    ASSERT_EQ(f->RichEdit->text(), "0000a");
    QTextCursor start(f->RichEdit->document());
    QTest::mouseClick(f->RichEdit->viewport(), Qt::MiddleButton, Qt::NoModifier, f->RichEdit->cursorRect(start).center());
    EXPECT_EQ(f->RichEdit->text(), "XY0000a");
    EXPECT_EQ(f->StatusBar->text(2), "Total valid text length: 7");
    f->UndoBtnClick();
    EXPECT_EQ(f->RichEdit->text(), "0000a");
}

TEST_F(MainFormTest, ExitAsksOnlyWhenTheTextDiffersFromTheOpenedOrSavedOne)
{
    fixtures::WriteLevel(w.Path("FELD.00"), fixtures::StandardLevel());
    w.Open(w.Path("FELD.00"));
    w.boxes.clear();
    f->ExitBtnClick();
    EXPECT_EQ(w.terminations, 1);
    EXPECT_TRUE(w.boxes.empty());

    EditorWindows again;
    fixtures::WriteLevel(again.Path("FELD.00"), fixtures::StandardLevel());
    again.Open(again.Path("FELD.00"));
    TMainForm* g = again.form;
    g->RichEdit->setSel(5, 0);
    QTest::keyClick(g->RichEdit, Qt::Key_A);
    QTest::keyClick(g->RichEdit, Qt::Key_Right); // the undo copy now equals the text
    again.boxes.clear();
    again.answers = {mrNo, mrNo};
    g->ExitBtnClick();
    g->show();
    g->close();
    EXPECT_EQ(again.Texts("confirmation"), (std::vector<std::string>{"Exit without saving?", "Exit without saving?"}));
    EXPECT_EQ(again.terminations, 0);
    EXPECT_TRUE(g->isVisible());
    again.answers = {mrYes};
    g->close();
    EXPECT_EQ(again.terminations, 1);
    EXPECT_FALSE(g->isVisible());
}

TEST_F(MainFormTest, SaveWritesALevelThatReadsBack)
{
    fixtures::WriteLevel(w.Path("FELD.00"), fixtures::StandardLevel());
    w.Open(w.Path("FELD.00"));
    f->RichEdit->setSel(CellPosition(61), 1);
    f->FillSelectedText('A');
    w.boxes.clear();
    w.files.push_back(w.Path("saved"));
    f->SaveFileBtnClick();
    EXPECT_EQ(w.Texts("information"), std::vector<std::string>{"File saved."});
    std::vector<uint8_t> bytes = fixtures::ReadBytes(w.Path("saved"));
    ASSERT_EQ(bytes.size(), static_cast<size_t>(FeldSize));
    std::vector<int> expected = fixtures::StandardLevel();
    expected[61] = 17;
    EXPECT_EQ(DecodeLevelBytes(bytes), expected);
    EXPECT_EQ(UndoText, f->RichEdit->rawText());
    w.boxes.clear();
    f->ExitBtnClick(); // saved: no question
    EXPECT_TRUE(w.Texts("confirmation").empty());
    EXPECT_EQ(w.terminations, 1);
}

TEST_F(MainFormTest, SavingTheWelcomeTextWritesFloorForMissingCells)
{
    std::string welcome = f->RichEdit->text();
    w.files.push_back(w.Path("blank"));
    f->SaveFileBtnClick();
    std::vector<uint8_t> bytes = fixtures::ReadBytes(w.Path("blank"));
    ASSERT_EQ(bytes.size(), static_cast<size_t>(FeldSize));
    EXPECT_EQ(DecodeLevelBytes(bytes), MapValues(welcome, FeldSize));
    EXPECT_EQ(DecodeLevelBytes(bytes).back(), 0);
}

// A full disk or a folder the editor may not write, also where the links to a level kept
// elsewhere lead: the error in the exception box, no "File saved.", the old file whole, the links
// as they were and nothing left beside any of them.
TEST_F(MainFormTest, AFullDiskOrAReadOnlyFolderKeepsTheOldLevel)
{
    QDir(w.dir.path()).mkdir("levels");
    // The editor run as a stranger reaches the folder, and meets only the faults.
    OpenToStrangers(w.dir.path().toStdString());
    const std::string folder = w.Path("levels"), file = folder + "/FELD.05";
    f->RichEdit->setText(LayOutCells(BlankMapCells()));
    fixtures::WriteLevel(file, std::vector<int>(FeldSize, 5));
    const std::vector<uint8_t> old = fixtures::ReadBytes(file);
    const SavedFile level{folder, "FELD.05", std::string(old.begin(), old.end())};
    ExpectFaultsKeepTheOldFileAlsoThroughLinks(FeldSize / 2, level, [&] {
        w.boxes.clear();
        w.files.push_back(file);
        f->SaveFileBtnClick();
        return testing::PrintToString(w.Texts("exception")) + testing::PrintToString(w.Texts("information"));
    }, testing::PrintToString(std::vector<std::string>{"Cannot write file \"" + file + "\"."}) +
           testing::PrintToString(std::vector<std::string>{}));
}

// A level kept in another folder and opened through links: the save goes where the links lead
// and the links stay links.
TEST_F(MainFormTest, ALevelIsSavedWhereTheLinksLead)
{
    f->RichEdit->setText(LayOutCells(BlankMapCells()));
    w.files.push_back(w.Path("plain"));
    f->SaveFileBtnClick();
    const std::vector<uint8_t> blank = fixtures::ReadBytes(w.Path("plain"));
    std::filesystem::remove(w.Path("plain"));
    fixtures::WriteLevel(w.Path("old"), std::vector<int>(FeldSize, 5));
    const std::vector<uint8_t> old = fixtures::ReadBytes(w.Path("old"));
    std::filesystem::remove(w.Path("old"));
    for (const LinkLayout& layout : LinkLayouts(w.dir.path().toStdString(), "FELD.05")) {
        LinkedFile linked(w.dir.path().toStdString(), layout,
                          layout.fileThere ? std::optional(std::string(old.begin(), old.end())) : std::nullopt);
        w.boxes.clear();
        w.files.push_back(w.Path("FELD.05"));
        f->SaveFileBtnClick();
        EXPECT_EQ(w.Texts("exception"), std::vector<std::string>{}) << layout.what;
        EXPECT_EQ(w.Texts("information"), std::vector<std::string>{"File saved."}) << layout.what;
        linked.ExpectSaved(std::string(blank.begin(), blank.end()));
    }
}

// An editor killed while it saves a level leaves a temporary file; the next save clears it.
TEST_F(MainFormTest, ASaveClearsWhatKilledSavesLeft)
{
    QDir(w.dir.path()).mkdir("levels");
    const std::string file = w.Path("levels") + "/FELD.05";
    f->RichEdit->setText(LayOutCells(BlankMapCells()));
    ExpectASaveClearsWhatKilledSavesLeft(w.Path("levels"), "FELD.05", [&] {
        w.files.push_back(file);
        f->SaveFileBtnClick();
    });
    EXPECT_EQ(w.Texts("exception"), std::vector<std::string>{});
}

TEST_F(MainFormTest, AFailedSaveLeavesTheOldFileAndSaysNothingSaved)
{
    fixtures::WriteLevel(w.Path("old"), std::vector<int>(FeldSize, 5));
    std::vector<uint8_t> old = fixtures::ReadBytes(w.Path("old"));
    fixtures::WriteLevel(w.Path("locked"), std::vector<int>(FeldSize, 6));
    chmod(w.Path("locked").c_str(), 0444);
    std::vector<uint8_t> locked = fixtures::ReadBytes(w.Path("locked"));
    QDir(w.dir.path()).mkdir("folder");
    f->RichEdit->setText(LayOutCells(BlankMapCells()));
    QString undo = UndoText;

    SetSafeWriteFailure(true);
    w.files.push_back(w.Path("old"));
    f->SaveFileBtnClick();
    SetSafeWriteFailure(false);
    // A read-only file stays as it is, whoever runs the editor.
    w.files.push_back(w.Path("locked"));
    f->SaveFileBtnClick();
    w.files.push_back(w.Path("folder"));
    f->SaveFileBtnClick();
    w.files.push_back(w.Path("no-such-folder/FELD.00"));
    f->SaveFileBtnClick();
    w.files.push_back(""); // cancelled
    f->SaveFileBtnClick();

    EXPECT_EQ(w.Texts("exception").size(), 4u);
    EXPECT_TRUE(w.Texts("information").empty());
    EXPECT_EQ(fixtures::ReadBytes(w.Path("old")), old);
    EXPECT_EQ(fixtures::ReadBytes(w.Path("locked")), locked);
    EXPECT_TRUE(QFileInfo(w.dir.path() + "/folder").isDir());
    EXPECT_EQ(UndoText, undo);
    EXPECT_EQ(ScreenCursor(), crDefault);
}

// A level whose read-only mark is set (its owner may not write it) is refused whoever saves it,
// the editor run by root as much as by the level's owner: the error, no "File saved.", the
// level and its mark as they were. The folder lets the one who saves write, so that only the
// mark stands in the way.
TEST_F(MainFormTest, AReadOnlyLevelIsRefusedWhoeverSavesIt)
{
    OpenToStrangers(w.dir.path().toStdString());
    QDir(w.dir.path()).mkdir("levels");
    chmod(w.Path("levels").c_str(), 0777);
    const std::string file = w.Path("levels/FELD.05");
    f->RichEdit->setText(LayOutCells(BlankMapCells()));
    struct Saver {
        const char* who;
        bool asStranger;
    };
    for (const Saver& saver : {Saver{"the editor's own user", false}, Saver{"another user", true}}) {
        SCOPED_TRACE(saver.who);
        std::filesystem::remove(file);
        fixtures::WriteLevel(file, std::vector<int>(FeldSize, 6));
        const std::vector<uint8_t> old = fixtures::ReadBytes(file);
        // The stranger's own level, as the level maker's levels are his.
        if (saver.asStranger && geteuid() == 0) {
            ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
        }
        chmod(file.c_str(), 0444);
        auto save = [&] {
            w.boxes.clear();
            w.files.push_back(file);
            f->SaveFileBtnClick();
            return testing::PrintToString(w.Texts("exception")) + testing::PrintToString(w.Texts("information"));
        };
        const std::string shown = saver.asStranger ? RunInChild(save, ChildFaults{-1, true}).report : save();
        EXPECT_EQ(shown, testing::PrintToString(std::vector<std::string>{"Cannot create file \"" + file + "\". Access denied."}) +
                             testing::PrintToString(std::vector<std::string>{}));
        EXPECT_EQ(fixtures::ReadBytes(file), old);
        struct stat st {};
        stat(file.c_str(), &st);
        EXPECT_EQ(st.st_mode & 07777, 0444u);
        EXPECT_EQ(NamesIn(w.Path("levels")), std::vector<std::string>{"FELD.05"});
    }
}

TEST_F(MainFormTest, CopyAndPasteThroughTheClipboard)
{
    f->RichEdit->setText("01\r23");
    f->RichEdit->setSel(1, 3);
    f->CopyBtnClick();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "1\n2");
    QGuiApplication::clipboard()->setText("ab\r\ncd");
    f->RichEdit->setSel(0, 1);
    f->PasteBtnClick();
    EXPECT_EQ(f->RichEdit->text(), "ab\rcd1\r23");
    EXPECT_EQ(UndoText, "01" + QString(QChar(QChar::ParagraphSeparator)) + "23");
    EXPECT_EQ(f->StatusBar->text(2), "Total valid text length: 7");
    // A clipboard without text (a picture) leaves the selection in place.
    QGuiApplication::clipboard()->setImage(QImage(4, 4, QImage::Format_RGB888));
    f->RichEdit->setSel(0, 2);
    f->PasteBtnClick();
    EXPECT_EQ(f->RichEdit->text(), "ab\rcd1\r23");
    f->SelectAllBtnClick();
    EXPECT_EQ(f->RichEdit->selLength(), 9);
}

// A paste takes its text up to its first character 0, as an open does, so that the total panel
// counts what a save writes.
TEST_F(MainFormTest, APasteTakesItsTextUpToItsFirstCharacter0)
{
    f->RichEdit->setText("");
    QGuiApplication::clipboard()->setText(QString("AB") + QChar(0) + "CD");
    f->PasteBtnClick();
    EXPECT_EQ(f->RichEdit->text(), "AB");
    EXPECT_EQ(f->StatusBar->text(2), "Total valid text length: 2");
    w.files.push_back(w.Path("pasted"));
    f->SaveFileBtnClick();
    std::vector<int> expected(FeldSize, 0);
    expected[0] = 17;
    expected[1] = 18;
    EXPECT_EQ(DecodeLevelBytes(fixtures::ReadBytes(w.Path("pasted"))), expected);
}

TEST_F(MainFormTest, ADropOpensTheFirstFileOnly)
{
    std::vector<int> first = fixtures::StandardLevel();
    std::vector<int> second(FeldSize, 2);
    fixtures::WriteLevel(w.Path("first level with a long name \xc3\xa9"), first);
    fixtures::WriteLevel(w.Path("second"), second);
    fixtures::WriteLevel(w.Path("third"), second);
    std::vector<int> tagDuringOpen;
    w.OnBox = [&](const ShownBox&) { tagDuringOpen.push_back(f->OpenFileBtnTag); };
    Drop(f, {w.Path("first level with a long name \xc3\xa9"), w.Path("second"), w.Path("third")});
    EXPECT_EQ(f->RichEdit->text(), MapTextOfValues(first));
    EXPECT_EQ(w.Texts("information"), std::vector<std::string>{"Min = 0 Max = 24"});
    EXPECT_EQ(tagDuringOpen, std::vector<int>{1});
    EXPECT_EQ(f->OpenFileBtnTag, 0);
    EXPECT_TRUE(w.dialogs.empty());
    // A dropped folder takes the open's failure path.
    w.boxes.clear();
    Drop(f, {w.dir.path().toStdString()});
    EXPECT_EQ(f->RichEdit->text(), MapTextOfValues(first));
    EXPECT_EQ(w.Texts("exception").size(), 1u);
}

// Only the dropped file's name is used, so a drop is always taken as a copy: a source that would
// rather move the file must not be told that it may delete it.
TEST_F(MainFormTest, ADropIsTakenAsACopyWhateverTheSourceProposes)
{
    fixtures::WriteLevel(w.Path("level"), fixtures::StandardLevel());
    for (Qt::DropActions offered : {Qt::CopyAction | Qt::MoveAction, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction,
                                    Qt::DropActions(Qt::CopyAction)}) {
        SCOPED_TRACE(static_cast<int>(offered));
        f->RichEdit->setText("0");
        EXPECT_EQ(Drop(f, {w.Path("level")}, offered), std::vector<Qt::DropAction>(3, Qt::CopyAction));
        EXPECT_EQ(f->RichEdit->text(), MapTextOfValues(fixtures::StandardLevel()));
    }
    // A source that can only move the file is refused: the editor never takes a file away.
    f->RichEdit->setText("0");
    EXPECT_EQ(Drop(f, {w.Path("level")}, Qt::MoveAction), std::vector<Qt::DropAction>(3, Qt::IgnoreAction));
    EXPECT_EQ(f->RichEdit->text(), "0");
    EXPECT_TRUE(QFileInfo::exists(w.dir.path() + "/level"));
}

TEST_F(MainFormTest, BlankMapAndInnerBoundariesThroughTheMapMenu)
{
    f->RichEdit->setText("12");
    f->SaveUndoText();
    f->CreateMapBtnClick();
    std::string text = f->RichEdit->text();
    EXPECT_EQ(text, LayOutCells(BlankMapCells()));
    EXPECT_TRUE(MapItemsEnabled(f));
    EXPECT_EQ(RedCells(f->RichEdit), 540);
    EXPECT_EQ(UndoText, "12"); // the tools take no undo point
    f->CreateboundsBtnClick();
    EXPECT_EQ(f->RichEdit->text(), InnerBoundaryText(text));
    EXPECT_TRUE(w.boxes.empty());
    // A text shorter than 2,200 characters is refused and stays.
    f->RichEdit->setText(std::string(2199, '2'));
    f->CreateboundsBtnClick();
    EXPECT_EQ(f->RichEdit->text(), std::string(2199, '2'));
    ASSERT_EQ(w.boxes.size(), 2u);
    EXPECT_EQ(w.boxes[0].kind, "exception");
    EXPECT_EQ(w.boxes[1].text, "Error creating boundries.");
}

// Undo and the Map menu's tools put a new text into the box but leave its view where the level
// maker left it: the same first visible row and the same first visible column.
TEST_F(MainFormTest, UndoAndTheRoomToolsKeepTheView)
{
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    fixtures::WriteLevel(w.Path("FELD.00"), fixtures::StandardLevel());
    // A narrow box, so that its view also scrolls to the right.
    f->RichEdit->resize(300, f->RichEdit->height());
    struct Change {
        const char* what;
        void (*run)(TMainForm&);
    };
    const Change changes[] = {
        {"Undo", [](TMainForm& m) { m.UndoBtnClick(); }},
        {"Create blank map", [](TMainForm& m) { m.CreateMapBtnClick(); }},
        {"Create inner boundaries", [](TMainForm& m) { m.CreateboundsBtnClick(); }},
        {"Highlight boundaries", [](TMainForm& m) { m.HighlightboundsBtnClick(); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        w.Open(w.Path("FELD.00"));
        // Working in row 33.
        f->RichEdit->setSel(CellPosition(33 * 60 + 40), 0);
        QTest::keyClick(f->RichEdit, Qt::Key_A);
        QScrollBar* down = f->RichEdit->verticalScrollBar();
        QScrollBar* across = f->RichEdit->horizontalScrollBar();
        ASSERT_GT(down->value(), 0);
        ASSERT_GT(across->value(), 0);
        const int firstRow = f->RichEdit->cursorForPosition(QPoint(0, 0)).blockNumber();
        const int firstColumn = f->RichEdit->cursorForPosition(QPoint(0, 0)).positionInBlock();
        const int downBefore = down->value(), acrossBefore = across->value();
        change.run(*f);
        QCoreApplication::processEvents();
        EXPECT_EQ(down->value(), downBefore);
        EXPECT_EQ(across->value(), acrossBefore);
        EXPECT_EQ(f->RichEdit->cursorForPosition(QPoint(0, 0)).blockNumber(), firstRow);
        EXPECT_EQ(f->RichEdit->cursorForPosition(QPoint(0, 0)).positionInBlock(), firstColumn);
    }
}

TEST_F(MainFormTest, HighlightOnAShortTextColoursNothingOutOfPlace)
{
    f->RichEdit->setText("0123456789");
    f->HighlightboundsBtnClick();
    // Positions 0 to 9 belong to row 0: all red; nothing beyond the text.
    EXPECT_EQ(RedCells(f->RichEdit), 10);
    EXPECT_EQ(f->RichEdit->selLength(), 0);
    f->RichEdit->setText("");
    f->HighlightBoundaries();
    EXPECT_EQ(f->RichEdit->textLength(), 0);
    EXPECT_TRUE(w.boxes.empty());
}

// The last panel of a status bar reaches the bar's end, so its text is not cut at the panel's
// set width; the panels before it keep theirs.
TEST_F(MainFormTest, TheLastPanelOfEachStatusBarReachesTheBarsEnd)
{
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    for (int width : {780, 1000}) {
        f->resize(width, f->height());
        QCoreApplication::processEvents();
        for (StatusPanels* bar : {f->StatusBar, f->StatusBar2}) {
            SCOPED_TRACE(bar->objectName().toStdString() + " at " + std::to_string(width));
            QList<QLabel*> panels = bar->findChildren<QLabel*>();
            ASSERT_EQ(panels.size(), bar->count());
            QLabel* last = panels.back();
            EXPECT_EQ(last->geometry().right(), bar->contentsRect().right());
            QString text = last->text();
            EXPECT_LE(last->fontMetrics().horizontalAdvance(text), last->contentsRect().width()) << text.toStdString();
        }
        const int widths[] = {175, 130, 160};
        QList<QLabel*> panels = f->StatusBar->findChildren<QLabel*>();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(panels[i]->width(), widths[i]);
    }
}

// The editor's layout was drawn for its three faces: where their free faces are installed the
// windows, the text box and the status bar use them, at the sizes the layout was drawn for.
TEST_F(MainFormTest, TheEditorUsesTheFacesItWasDrawnFor)
{
    QLabel* panel = f->StatusBar->findChildren<QLabel*>().front();
    QLabel* hint = f->StatusBar2->findChildren<QLabel*>().front();
    struct Face {
        const char* what;
        QWidget* widget;
        const char* family; // the face the layout was drawn for
        const char* file;   // its free face in the shared data folders ("" when the system's own)
        int pixelSize;
    };
    const Face faces[] = {
        {"the window", f, "MS Sans Serif", "wine/fonts/ms_sans_serif.ttf", 11},
        {"the hints", hint, "MS Sans Serif", "wine/fonts/ms_sans_serif.ttf", 11},
        {"the preview", w.preview, "MS Sans Serif", "wine/fonts/ms_sans_serif.ttf", 11},
        {"the status bar", panel, "Tahoma", "wine/fonts/tahoma.ttf", 11},
        {"the text box", f->RichEdit, "Courier New", "", 13},
    };
    for (const Face& face : faces) {
        SCOPED_TRACE(face.what);
        const QFont font = face.widget->font();
        EXPECT_EQ(font.family().toStdString(), face.family);
        EXPECT_EQ(font.pixelSize(), face.pixelSize);
        const bool installed = *face.file && !QStandardPaths::locate(QStandardPaths::GenericDataLocation, face.file).isEmpty();
        if (installed) {
            EXPECT_EQ(QFontInfo(font).family().toStdString(), face.family);
        }
    }
    EXPECT_TRUE(QFontInfo(f->RichEdit->font()).fixedPitch());
}

// Every status panel shows the widest text it has for a full map whole, and the welcome text
// fits its box, measured with the faces the editor really draws with.
TEST_F(MainFormTest, TheWidestPanelTextsAndTheWelcomeTextAreShownWhole)
{
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    QCoreApplication::processEvents();
    EXPECT_EQ(f->RichEdit->horizontalScrollBar()->maximum(), 0) << "the welcome text is wider than its box";
    const QFontMetrics box = f->RichEdit->fontMetrics();
    const int room = f->RichEdit->viewport()->width() - 2 * static_cast<int>(f->RichEdit->document()->documentMargin());
    for (const QString& line : f->RichEdit->rawText().split(QChar(QChar::ParagraphSeparator)))
        EXPECT_LE(box.horizontalAdvance(line), room) << line.toStdString();

    const char* const widest[] = {"Selected valid text length: 2200", "Selected Sprite: -35",
                                  "Total valid text length: 2200", "Selected Char: -128"};
    QList<QLabel*> panels = f->StatusBar->findChildren<QLabel*>();
    ASSERT_EQ(panels.size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(widest[i]);
        f->StatusBar->setText(i, widest[i]);
        EXPECT_LE(panels[i]->sizeHint().width(), panels[i]->width());
    }
    // As the level maker meets it: a full map selected.
    fixtures::WriteLevel(w.Path("FELD.00"), fixtures::StandardLevel());
    w.Open(w.Path("FELD.00"));
    f->SelectAllBtnClick();
    EXPECT_EQ(f->StatusBar->text(0), "Selected valid text length: 2200");
    EXPECT_LE(panels[0]->sizeHint().width(), panels[0]->width());
}

TEST_F(MainFormTest, MouseHintsInTheSecondStatusBar)
{
    f->RichEditMouseMove();
    EXPECT_EQ(f->StatusBar2->text(0),
              "Highlight a character(s) in the text box and click on an object in the object list to convert it to text.");
    f->ScrollBox1MouseMove();
    EXPECT_EQ(f->StatusBar2->text(0),
              "Highlight a character in the text box and click on an object in the object list to convert it to text.");
}

TEST_F(MainFormTest, TheGamePlaysABlankMapSavedByTheEditor)
{
    f->CreateMapBtnClick();
    QDir(w.dir.path()).mkdir("FELDS");
    w.files.push_back(w.Path("FELDS/FELD.00"));
    f->SaveFileBtnClick();
    ASSERT_EQ(fixtures::ReadBytes(w.Path("FELDS/FELD.00")).size(), static_cast<size_t>(FeldSize));
    auto world = std::make_unique<World>();
    FakeHost host;
    ASSERT_FALSE(LoadLevel(*world, host, w.dir.path().toStdString() + "/", 0));
    for (int r = 0; r < FeldHeight; ++r)
        for (int c = 0; c < FeldWidth; ++c) {
            bool edge = r == 0 || r == 35 || c == 0 || c == 59;
            EXPECT_EQ(world->Map[1 + c / 20][1 + r / 12][c % 20][r % 12], edge ? 1 : 0) << r << "," << c;
        }
}
