// The high-score window and the name entry: what they show, the entries at a game's end with the
// file written each time, tables the game refuses, the read-only question and failed writes, the
// name entry's keys, and the menu and the return resting while the table is read or written.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include <QClipboard>
#include <QKeyEvent>
#include <QScreen>
#include <QSignalSpy>

#include "flow_fixture.h"
#include "game/main_form.h"
#include "game/menu_image.h"
#include "game/screens/hscore_form.h"
#include "game/screens/name_form.h"
#include "platform/keys.h"
#include "score_tables.h"
#include "side_window_fixture.h"
#include "support/box_presses.h"
#include "support/fault_child.h"
#include "support/linked_file.h"

namespace {

// Each test gets new high-score and name forms, and HScoreForm and NameForm point to them.
// NameAnswers is attached to the name form: it hands out the queued names and records each
// question in asked.
class ScoreWindowTest : public SideWindowTest {
protected:
    void SetUp() override
    {
        SideWindowTest::SetUp();
        scores = std::make_unique<THScoreForm>();
        HScoreForm = scores.get();
        name = std::make_unique<TNameForm>();
        NameForm = name.get();
        answers = std::make_unique<NameAnswers>(name.get());
    }

    void TearDown() override
    {
        // Tear-down runs in the reverse order of set-up. The answers that hold the name form go
        // first, and each global pointer is cleared before its form is freed.
        answers.reset();
        NameForm = nullptr;
        name.reset();
        HScoreForm = nullptr;
        scores.reset();
        SideWindowTest::TearDown();
    }

    // Writes the table to HighScoresFileName in the test folder, byte for byte as FormatScoreFile
    // lays it out.
    void WriteTable(const TScoreGrid& g) { WriteBytes(HighScoresFileName, FormatScoreFile(g)); }
    TScoreGrid FileTable() const
    {
        // Starts from a 1 x 1 grid, so the parse alone gives the file's size. A file that is no
        // table fails the test here.
        TScoreGrid g(1, 1);
        EXPECT_TRUE(ParseScoreFile(ReadBytes(HighScoresFileName), ScoreFileSignature, g)) << "the file is a table";
        return g;
    }
    // Sets the points and levels labels of the chosen player in the main window. The checks take
    // the scores from there through main->ShownScores().
    void Scored(int player, int points, int levels)
    {
        (player == 1 ? main->P1PointsLbl : main->P2PointsLbl)->setText(QString::number(points));
        (player == 1 ? main->P1LevelsPassedLbl : main->P2LevelsPassedLbl)->setText(QString::number(levels));
    }
    // Label finds a label of the score form by object name. Text finds the first label under a
    // widget that shows the given text, or returns null.
    QLabel* Label(const QString& name) const { return scores->findChild<QLabel*>(name); }
    QLabel* Text(QWidget* in, const QString& text) const
    {
        for (QLabel* l : in->findChildren<QLabel*>())
            if (l->text() == text) return l;
        return nullptr;
    }

    std::unique_ptr<THScoreForm> scores;
    std::unique_ptr<TNameForm> name;
    std::unique_ptr<NameAnswers> answers;
};

// The expected text, top-left position, pixel size, colour and underline of one label. ExpectText
// also requires every checked label to be bold.
struct TextPlace {
    QString text;
    QPoint at;
    int px;
    QColor colour;
    bool underlined;
};

void ExpectText(QLabel* l, const TextPlace& t)
{
    // An ASSERT in this void helper returns only from the helper. A missing label skips its other
    // checks but not the test's.
    ASSERT_NE(l, nullptr) << t.text.toStdString();
    EXPECT_EQ(l->pos(), t.at) << t.text.toStdString();
    EXPECT_EQ(l->font().pixelSize(), t.px) << t.text.toStdString();
    EXPECT_TRUE(l->font().bold()) << t.text.toStdString();
    EXPECT_EQ(l->font().underline(), t.underlined) << t.text.toStdString();
    EXPECT_EQ(l->palette().color(QPalette::WindowText), t.colour) << t.text.toStdString();
}

TEST_F(ScoreWindowTest, TheTableWindowShowsWhatItsDesignSays)
{
    EXPECT_EQ(scores->windowTitle(), "High Score");
    EXPECT_EQ(scores->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(scores->MenuBox->geometry(), QRect(5, 5, 790, 562));
    const QColor blue(0, 0, 255), teal(0, 128, 128), red224(224, 0, 0);
    // The headings are padded with blanks as designed. They are matched by their whole text, so
    // the padding must match too.
    const TextPlace texts[] = {
        {"High Scores", {316, 0}, 27, blue, true},
        {"Rank", {40, 48}, 16, teal, true},
        {"             Player Name             ", {98, 48}, 16, teal, true},
        {"      Player Score      ", {395, 48}, 16, teal, true},
        {"   Levels Passed   ", {600, 48}, 16, teal, true},
        {"Return to Main Menu", {296, 492}, 24, red224, false},
        {"ESC", {252, 494}, 13, blue, false},
    };
    for (const TextPlace& t : texts) ExpectText(Text(scores->MenuBox, t.text), t);

    // One colour per rank, in order. Row n's top is 80 + 24 * (n - 1), so row 15 sits at 416.
    const QColor colours[] = {{255, 255, 255}, {0, 0, 128},   {0, 255, 255}, {128, 0, 0},     {128, 128, 128},
                              {128, 0, 128},   {224, 0, 0},   {0, 128, 0},   {255, 255, 0},   {0, 0, 255},
                              {255, 0, 0},     {255, 0, 255}, {128, 128, 0}, {192, 192, 192}, {0, 255, 0}};
    for (int n = 1; n <= 15; ++n) {
        const int top = 80 + 24 * (n - 1);
        const QColor c = colours[n - 1];
        ExpectText(Label(QString("Rank%1Lbl").arg(n)), {QString::number(n), {45, top}, 16, c, false});
        struct Fixed {
            const char* name;
            QRect place;
            const char* first;
        };
        // These are the design contents before any load: "---", "999999999999" and "1".
        for (const Fixed& f : {Fixed{"Name", {100, top, 270, 30}, "---"}, Fixed{"Score", {400, top, 175, 30}, "999999999999"},
                               Fixed{"Levels", {605, top, 105, 30}, "1"}}) {
            QLabel* l = Label(QString("%1%2Lbl").arg(f.name).arg(n));
            ExpectText(l, {f.first, f.place.topLeft(), 16, c, false});
            EXPECT_EQ(l->geometry(), f.place) << f.name << n;
            EXPECT_EQ(l->text(), f.first) << f.name << n;
        }
        // NameLbl at n - 1 must be the same label as "Name<n>Lbl".
        EXPECT_EQ(scores->NameLbl[static_cast<size_t>(n - 1)], Label(QString("Name%1Lbl").arg(n)));
    }
    EXPECT_EQ(scores->ReturnImage->geometry(), QRect(238, 482, 317, 54));
    EXPECT_EQ(scores->ReturnImage->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(scores->ReturnImage->Picture(), main->RandomImage->Picture());
}

TEST_F(ScoreWindowTest, TheNameEntryShowsWhatItsDesignSays)
{
    EXPECT_EQ(name->windowTitle(), "You have a high score");
    EXPECT_EQ(name->size(), QSize(482, 413));
    EXPECT_TRUE(name->isModal());
    const QColor blue(0, 0, 255), red224(224, 0, 0);
    ExpectText(Text(name.get(), "Congratulations!!!"), {"Congratulations!!!", {6, 24}, 24, blue, false});
    ExpectText(name->HSLbl, {"", {3, 56}, 24, blue, false});
    ExpectText(Text(name.get(), "Player Name:"), {"Player Name:", {16, 168}, 21, red224, false});
    ExpectText(Text(name.get(), "OK"), {"OK", {218, 359}, 29, red224, false});
    EXPECT_EQ(Text(name.get(), "Congratulations!!!")->width(), 471);
    EXPECT_EQ(name->HSLbl->width(), 471);
    EXPECT_TRUE(name->HSLbl->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(name->NameEdit->geometry(), QRect(157, 166, 308, 38));
    EXPECT_EQ(name->NameEdit->font().pixelSize(), 21);
    EXPECT_EQ(name->NameEdit->palette().color(QPalette::Base), QColor(Qt::black));
    // 31 characters are set and 30 are kept: the edit's maximum length.
    name->NameEdit->setText(QString(31, 'n'));
    EXPECT_EQ(name->NameEdit->text(), QString(30, 'n')) << "at most 30 characters";
    EXPECT_EQ(name->OkImage->geometry(), QRect(163, 353, 157, 54));
    // The OK picture is the menu's options picture.
    EXPECT_EQ(name->OkImage->Picture(), main->OptionsImage->Picture());
}

// A newcomer at a game's end: (table, players and their scores) -> the names of the table after
// the check, the names asked; the file is written every time, with "gridmark" in row 1.
TEST_F(ScoreWindowTest, EachPlayerIsEnteredWhereHeBelongsAndTheFileIsWrittenEveryTime)
{
    struct Case {
        const char* what;
        std::vector<ScoreEntry> table;
        int players;
        int p1[2];
        int p2[2];
        std::deque<std::string> names;
        std::vector<std::string> after;
    };
    // Case one: 500 with 3 levels ties b, so it goes below b and above c, and d falls off. In the
    // equal game of two, player 1 takes row 2 and player 2 row 3 under him. Player 2's 600 alone
    // beats b.
    const std::vector<Case> cases = {
        {"below a full tie, above the lower levels",
         {{"a", 900, 5}, {"b", 500, 3}, {"c", 500, 2}, {"d", 100, 1}},
         1, {500, 3}, {0, 0}, {"new"}, {"a", "b", "new", "c"}},
        {"equal to the last row with fewer levels",
         {{"a", 900, 5}, {"b", 500, 3}},
         1, {500, 2}, {0, 0}, {}, {"a", "b"}},
        {"two players equal: player 1 above",
         {{"a", 900, 5}, {"b", 500, 3}, {"c", 400, 2}, {"d", 300, 1}},
         2, {700, 4}, {700, 4}, {"one", "two"}, {"a", "one", "two", "b"}},
        {"player 2 only",
         {{"a", 900, 5}, {"b", 500, 3}},
         2, {10, 1}, {600, 1}, {"two"}, {"a", "two"}},
        {"a one-player game leaves player 2's old score out",
         {{"a", 900, 5}, {"b", 500, 3}},
         1, {10, 1}, {99999, 9}, {}, {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The table is written fresh before each case, so earlier cases leave nothing behind.
        WriteTable(TableOf(c.table));   // no "gridmark" yet: the write puts it there
        Scored(1, c.p1[0], c.p1[1]);
        Scored(2, c.p2[0], c.p2[1]);
        answers->names = c.names;
        answers->asked.clear();
        // LoadHighScores returns false when the load succeeds and true when it fails, as the
        // refused tables show.
        ASSERT_FALSE(scores->LoadHighScores());
        scores->CheckHighScores(c.players, main->ShownScores());
        // Each queued name is asked for once, and the queue ends empty, so no question was left
        // unasked or asked too often.
        EXPECT_EQ(answers->asked.size(), c.names.size());
        EXPECT_TRUE(answers->names.empty());
        const TScoreGrid file = FileTable();
        EXPECT_EQ(NamesOf(file), c.after);
        EXPECT_EQ(file.Cell(ColMarker, 1), "gridmark");
        EXPECT_EQ(file, scores->HScoresGrid);
        // The ranks stay 1, 2, 3 down the rows even though entries moved.
        for (int r = 1; r < file.RowCount(); ++r) EXPECT_EQ(file.Cell(ColRank, r), std::to_string(r)) << "ranks stay";
        // A second load gives the same table.
        ASSERT_FALSE(scores->LoadHighScores());
        EXPECT_EQ(scores->HScoresGrid, file);
        // No message box appears anywhere in the sequence.
        EXPECT_TRUE(boxes.empty());
    }
}

TEST_F(ScoreWindowTest, TheNameIsAskedWithTheScoreInThePlayersColour)
{
    // Fifteen entries fill every row, so every newcomer pushes an old entry off the bottom.
    WriteTable(TableOf(FifteenEntries()));
    Scored(1, 1234, 7);
    Scored(2, 2345, 8);
    answers->names = {"Ann", "Bob"};
    ASSERT_FALSE(scores->LoadHighScores());
    scores->CheckHighScores(2, main->ShownScores());
    ASSERT_EQ(answers->asked.size(), 2u);
    const NameAnswers::Asked& one = answers->asked[0];
    EXPECT_EQ(one.label, "You have a high score of 1234");
    EXPECT_EQ(one.text, "Player 1");
    // Player 1 is asked in green (0, 128, 0) and player 2 in teal.
    EXPECT_EQ(one.colour, QColor(0, 128, 0));
    // "Player 1" is fully selected, so the first character typed replaces it.
    EXPECT_TRUE(one.allSelected);
    const NameAnswers::Asked& two = answers->asked[1];
    EXPECT_EQ(two.label, "You have a high score of 2345");
    EXPECT_EQ(two.text, "Player 2");
    EXPECT_EQ(two.colour, QColor(0, 128, 128));
    const TScoreGrid& g = scores->HScoresGrid;
    EXPECT_EQ(g.Cell(ColName, 1), "Bob");
    EXPECT_EQ(g.Cell(ColScore, 1), "2345");
    EXPECT_EQ(g.Cell(ColLevels, 1), "8");
    // 1234 takes row 4. Then 2345 takes row 1 and moves every row below down one, leaving the
    // entry once at row 13 as the last.
    EXPECT_EQ(g.Cell(ColName, 5), "Ann") << "entered at row 4, then moved down by player 2";
    EXPECT_EQ(g.Cell(ColScore, 5), "1234");
    EXPECT_EQ(g.Cell(ColName, 15), "r13") << "the last two entries fell off";
}

TEST_F(ScoreWindowTest, ATableTheGameCannotUseGivesItsMessageAndTheFileIsLeftAlone)
{
    // The good file is the fifteen-entry table, whose counts read "5 16": five columns and the
    // header plus fifteen rows. The lambda replaces the first place where from occurs in a copy.
    const std::string good = FormatScoreFile(TableOf(FifteenEntries()));
    const std::string invalid = "error: Invalid file format. High scores not loaded.";
    const std::string missing =
        "error: Error loading 'HighScores.dat'. Please make sure the file exists and has not been corrupted.";
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string b = good;
        b.replace(b.find(from), from.size(), to);
        return b;
    };
    struct Case {
        const char* what;
        std::string bytes;   // empty: see `make`
        std::function<void()> make;
        std::string message;
    };
    // Faults in the contents give the invalid-format message. A path that is not a readable
    // regular file (none, a folder or a pipe) gives the loading error. A case with make builds the
    // file itself, and its bytes go unused.
    const std::vector<Case> cases = {
        {"the signature and one character more", replace("version1.0", "version1.0x"), nullptr, invalid},
        {"counts that are no numbers", replace("5 16", "five 16"), nullptr, invalid},
        {"a column count of -1", replace("5 16", "-1 16"), nullptr, invalid},
        {"a row count of 10^9", replace("5 16", "5 1000000000"), nullptr, invalid},
        {"a cell of 100,000 bytes", replace("2 r1", "100000 " + std::string(100000, 'r')), nullptr, invalid},
        {"a file cut inside a cell", good.substr(0, good.find("r9") + 1), nullptr, invalid},
        {"4 columns", replace("5 16", "4 16"), nullptr, invalid},
        {"a score cell \"abc\"", replace("4 1200", "3 abc"), nullptr, invalid},
        {"entry 1's score \"abc\"", replace("2 r1 4 1500", "2 r1 3 abc"), nullptr, invalid},
        {"entry 1's score a byte shorter than its length says", replace("2 r1 4 1500", "2 r1 5 1500"), nullptr,
         invalid},
        {"no file", "", [] {}, missing},
        {"a folder", "", [] { std::filesystem::create_directory(HighScoresFileName); }, missing},
        {"a named pipe", "", [] { mkfifo(HighScoresFileName, 0600); }, missing},
        {"a good table followed by zeros up to 3 GiB", "",
         [&good] {
             // The good table is padded with zeros to 3 GiB; it gives the invalid-format message
             // within the same 500 ms.
             WriteBytes(HighScoresFileName, good);
             truncate(HighScoresFileName, 3LL << 30);
         },
         invalid},
    };
    // A score of 99999 would enter any of these tables. An empty asked list therefore shows that
    // no check ran after a failed load.
    Scored(1, 99999, 9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        std::filesystem::remove(HighScoresFileName, ec);
        if (c.make) c.make();
        else WriteBytes(HighScoresFileName, c.bytes);
        boxes.clear();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(scores->LoadHighScores());
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
        EXPECT_EQ(Shown(), std::vector<std::string>{c.message});
        // After a refused load, the grid holds 2 rows and an empty name in row 1.
        EXPECT_EQ(scores->HScoresGrid.RowCount(), 2) << "the grid is left emptied";
        EXPECT_EQ(scores->HScoresGrid.Cell(ColName, 1), "");

        // The steps of a game's end: the message, nobody asked, nothing written, the table shown.
        boxes.clear();
        main->show();
        // ShowAfterGame loads the table again, so the same message appears. It then shows the
        // table although nothing could be checked or saved.
        scores->ShowAfterGame(1, main->ShownScores());
        EXPECT_EQ(Shown(), std::vector<std::string>{c.message});
        EXPECT_TRUE(answers->asked.empty());
        // Only the cases written from bytes compare the file afterwards. The rest have no regular
        // file to read back, or one too big to read.
        if (!c.make) {
            EXPECT_EQ(ReadBytes(HighScoresFileName), c.bytes);
        }
        EXPECT_FALSE(scores->MenuBox->isHidden());
        EXPECT_FALSE(scores->isHidden());
        EXPECT_TRUE(main->isHidden());
        // The labels keep their design text "---" after the failed load.
        EXPECT_EQ(scores->NameLbl[0]->text(), "---") << "the labels keep what they showed";
        EXPECT_FALSE(scores->Busy());
    }
    // The test folder holds one entry, the one at HighScoresFileName, so no save wrote a side
    // file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1) << "no temporary file is left";
}

TEST_F(ScoreWindowTest, AConversionErrorStillLeavesTheTableOnScreen)
{
    WriteTable(TableOf(FifteenEntries()));
    const std::string before = ReadBytes(HighScoresFileName);
    // "lots" is no number, so the end of the game throws Exception. The table must still be on
    // screen, the busy state must be cleared, and the file must be unchanged.
    main->P1PointsLbl->setText("lots");
    EXPECT_THROW(scores->ShowAfterGame(1, main->ShownScores()), Exception);
    EXPECT_FALSE(scores->MenuBox->isHidden());
    EXPECT_FALSE(scores->Busy());
    EXPECT_EQ(ReadBytes(HighScoresFileName), before) << "nothing is saved";
}

TEST_F(ScoreWindowTest, AReadOnlyTableIsWrittenOnlyAfterYes)
{
    const std::string question =
        "confirmation: The 'High Scores' file read-only. Do you want to make this file write able?";
    WriteTable(TableOf(FifteenEntries()));
    const std::string before = ReadBytes(HighScoresFileName);
    ASSERT_FALSE(scores->LoadHighScores());
    // The file is made read-only after the load, so only the save meets it.
    chmod(HighScoresFileName, 0444);

    // With No, the question is followed by the not-saved notice, and both the bytes and the 0444
    // mode stay.
    answer = mrNo;
    scores->SaveHighScores();
    EXPECT_EQ(Shown(), (std::vector<std::string>{question, "information: High scores NOT saved."}));
    EXPECT_EQ(ReadBytes(HighScoresFileName), before);
    struct stat st {};
    stat(HighScoresFileName, &st);
    EXPECT_EQ(st.st_mode & 0777, 0444u);

    boxes.clear();
    // With Yes, only the question appears. The file becomes 0644 and holds the grid with
    // "gridmark" in row 1.
    answer = mrYes;
    scores->SaveHighScores();
    EXPECT_EQ(Shown(), std::vector<std::string>{question});
    stat(HighScoresFileName, &st);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    EXPECT_EQ(FileTable(), scores->HScoresGrid);
    EXPECT_EQ(scores->HScoresGrid.Cell(ColMarker, 1), "gridmark");
}

TEST_F(ScoreWindowTest, ATableThatCannotBeWrittenIsLeftWhole)
{
    const std::string notSaved = "error: High scores were not saved. Please make sure the disk is not write protected.";
    WriteTable(TableOf(FifteenEntries()));
    const std::string before = ReadBytes(HighScoresFileName);
    ASSERT_FALSE(scores->LoadHighScores());

    // The attribute cannot be changed: the kernel's process files refuse it, also to root.
    std::filesystem::rename(HighScoresFileName, "saved.dat");
    // The high-score name becomes a link to a process file whose mode cannot be changed. The
    // refusal gives a second message, and the link stays a link.
    std::filesystem::create_symlink("/proc/self/status", HighScoresFileName);
    answer = mrYes;
    scores->SaveHighScores();
    EXPECT_EQ(Shown(), (std::vector<std::string>{
                           "confirmation: The 'High Scores' file read-only. Do you want to make this file write able?",
                           "error: Unable to make the 'High Scores' file write able. Please make sure it is not on a "
                           "write protected disk."}));
    EXPECT_TRUE(std::filesystem::is_symlink(HighScoresFileName));
    std::filesystem::remove(HighScoresFileName);

    // A folder in the file's place, and a write that fails as on a full disk.
    std::filesystem::create_directory(HighScoresFileName);
    boxes.clear();
    scores->SaveHighScores();
    EXPECT_EQ(Shown(), std::vector<std::string>{notSaved});
    EXPECT_TRUE(std::filesystem::is_directory(HighScoresFileName));
    std::filesystem::remove(HighScoresFileName);

    std::filesystem::rename("saved.dat", HighScoresFileName);
    boxes.clear();
    // SetSafeWriteFailure makes the write fail. The old bytes must stay, and no side file may be
    // left in the folder.
    SetSafeWriteFailure(true);
    scores->SaveHighScores();
    EXPECT_EQ(Shown(), std::vector<std::string>{notSaved});
    EXPECT_EQ(ReadBytes(HighScoresFileName), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1) << "no temporary file is left";
}

// These expected box texts are shared by the fault tests below.
const std::string ScoresNotSaved =
    "error: High scores were not saved. Please make sure the disk is not write protected.";
const std::string ScoresReadOnly =
    "confirmation: The 'High Scores' file read-only. Do you want to make this file write able?";

// A full disk or a folder the game may not write while the table is saved, also where the links
// to a table kept elsewhere lead: the message, the old file whole, the links as they were and
// nothing else in the folders.
TEST_F(ScoreWindowTest, AFullDiskOrAReadOnlyFolderKeepsTheOldTable)
{
    WriteTable(TableOf(FifteenEntries()));
    ASSERT_FALSE(scores->LoadHighScores());
    // Row 1's name is changed, so any write that got through would differ from the old bytes.
    scores->HScoresGrid.SetCell(ColName, 1, "A New Champion");
    const SavedFile table{dir_.string(), HighScoresFileName, ReadBytes(HighScoresFileName)};
    // The lambda clears the boxes, saves, and returns the shown boxes as printed text for the
    // helper to compare with the expected text.
    ExpectFaultsKeepTheOldFileAlsoThroughLinks(100, table, [this] {
        boxes.clear();
        scores->SaveHighScores();
        return testing::PrintToString(Shown());
    }, testing::PrintToString(std::vector<std::string>{ScoresNotSaved}));
}

// A player who keeps his scores in another folder through links: they are read and saved where
// the links lead, and the links stay links. (The game never makes the table, so a link to no
// file yet is no case here.)
TEST_F(ScoreWindowTest, TheTableIsSavedWhereTheLinksLead)
{
    // Layouts with no file at the link's end are skipped, since the game never creates the table.
    for (const LinkLayout& layout : LinkLayouts(dir_.string(), HighScoresFileName)) {
        if (!layout.fileThere) continue;
        LinkedFile linked(dir_.string(), layout, FormatScoreFile(TableOf(FifteenEntries())));
        ASSERT_FALSE(scores->LoadHighScores()) << layout.what;
        scores->HScoresGrid.SetCell(ColName, 1, "A New Champion");
        scores->SaveHighScores();
        EXPECT_TRUE(boxes.empty()) << layout.what;
        // ExpectSaved checks the saved bytes where the links lead. The reload then reads the new
        // name back through them.
        linked.ExpectSaved(FormatScoreFile(scores->HScoresGrid));
        ASSERT_FALSE(scores->LoadHighScores());
        EXPECT_EQ(scores->HScoresGrid.Cell(ColName, 1), "A New Champion");
    }
}

// A game killed while it saves the table leaves a temporary file; the next save clears it.
TEST_F(ScoreWindowTest, ASaveClearsWhatKilledSavesLeft)
{
    WriteTable(TableOf(FifteenEntries()));
    ASSERT_FALSE(scores->LoadHighScores());
    // The helper drives the save. An empty box list shows the clearing raised no message.
    ExpectASaveClearsWhatKilledSavesLeft(dir_.string(), HighScoresFileName, [this] { scores->SaveHighScores(); });
    EXPECT_TRUE(boxes.empty());
}

// Yes made the read-only table writable, then the save failed: nothing was saved, so the file is
// read-only again, with the very permissions it had.
TEST_F(ScoreWindowTest, AReadOnlyTableIsReadOnlyAgainWhenTheSaveAfterYesFails)
{
    WriteTable(TableOf(FifteenEntries()));
    const std::string old = ReadBytes(HighScoresFileName);
    ASSERT_FALSE(scores->LoadHighScores());
    scores->HScoresGrid.SetCell(ColName, 1, "A New Champion");
    answer = mrYes;
    // The old file is read-only with mode 0440. With Yes answered, every fault must give the
    // question and then the not-saved error.
    const SavedFile readOnly{dir_.string(), HighScoresFileName, old, 0440};
    ExpectFaultsKeepTheOldFileAlsoThroughLinks(100, readOnly, [this] {
        boxes.clear();
        scores->SaveHighScores();
        return testing::PrintToString(Shown());
    }, testing::PrintToString(std::vector<std::string>{ScoresReadOnly, ScoresNotSaved}));
}

// The name entry closes on the release of Esc or Enter, not on their presses; a held Enter
// closes it once.
TEST_F(ScoreWindowTest, TheNameEntryClosesOnTheKeysReleaseOnly)
{
    // repeats is how many auto-repeat release-and-press pairs follow the first press. When typed
    // is null, the default text is kept.
    struct Case {
        const char* what;
        Qt::Key key;
        int repeats;
        const char* typed;
        const char* name;
    };
    for (const Case& c : {Case{"Esc keeps the text", Qt::Key_Escape, 0, "Zed", "Zed"},
                          Case{"Enter held", Qt::Key_Return, 3, nullptr, "Player 1"},
                          Case{"Enter on the keypad", Qt::Key_Enter, 0, "Kay", "Kay"}}) {
        SCOPED_TRACE(c.what);
        std::vector<bool> shownAfter;
        answers->act = [&](TNameForm& f) {
            if (c.typed) {
                f.NameEdit->selectAll();
                QTest::keyClicks(f.NameEdit, c.typed);
            }
            // The press carries the key's text, "\x1b" or "\r". The edit must not insert it, as
            // the last check shows.
            QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, c.key == Qt::Key_Escape ? "\x1b" : "\r");
            QApplication::sendEvent(f.NameEdit, &press);
            shownAfter.push_back(f.isVisible());
            for (int i = 0; i < c.repeats; ++i) {
                // The last argument marks these events as auto-repeat, as a held key sends them.
                // None of the pairs may close the entry.
                QKeyEvent up(QEvent::KeyRelease, c.key, Qt::NoModifier, "\r", true);
                QKeyEvent down(QEvent::KeyPress, c.key, Qt::NoModifier, "\r", true);
                QApplication::sendEvent(f.NameEdit, &up);
                QApplication::sendEvent(f.NameEdit, &down);
                shownAfter.push_back(f.isVisible());
            }
            QKeyEvent release(QEvent::KeyRelease, c.key, Qt::NoModifier, "");
            QApplication::sendEvent(f.NameEdit, &release);
            shownAfter.push_back(f.isVisible());
        };
        QSignalSpy closes(name.get(), &QDialog::finished);
        // Held Enter with nothing typed returns the default "Player 1". Esc returns what was typed
        // instead of dropping it.
        EXPECT_EQ(name->AskName(1, 10), c.name);
        EXPECT_EQ(closes.count(), 1);
        // Enter held with three repeats expects {true, true, true, true, false}: still open after
        // the press and each pair, closed only after the final release.
        std::vector<bool> expected(static_cast<size_t>(c.repeats) + 1, true);
        expected.push_back(false);
        EXPECT_EQ(shownAfter, expected) << "open until the key's release";
        EXPECT_EQ(name->NameEdit->text().toStdString(), c.name) << "Enter adds no character";
    }
}

TEST_F(ScoreWindowTest, QuittingDuringTheNameEntryAsksAndWritesNothingMore)
{
    WriteTable(TableOf(FifteenEntries()));
    const std::string before = ReadBytes(HighScoresFileName);
    Scored(1, 5000, 2);
    Scored(2, 4000, 2);
    // The quit comes during player 1's entry. Player 2 is then never asked, the table is not
    // written, and no box appears.
    answers->act = [this](TNameForm& f) {
        main->QuitProgram();
        f.close();
    };
    ASSERT_FALSE(scores->LoadHighScores());
    scores->CheckHighScores(2, main->ShownScores());
    EXPECT_EQ(answers->asked.size(), 1u) << "player 2 is not asked";
    EXPECT_EQ(ReadBytes(HighScoresFileName), before);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ScoreWindowTest, TheOkPictureClosesTheNameEntry)
{
    answers->act = [](TNameForm& f) {
        f.NameEdit->setText("Okay");
        // The click at (40, 20) lands inside the OK picture, and the entry closes with the edit's
        // text.
        QTest::mouseClick(f.OkImage, Qt::LeftButton, Qt::NoModifier, QPoint(40, 20));
    };
    EXPECT_EQ(name->AskName(2, 10), "Okay");
    EXPECT_FALSE(name->isVisible());
}

// Types text into the edit as the keyboard brings it: one key for each character, a character
// beyond U+FFFF whole in one key's text.
void Type(QLineEdit* edit, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate and its low partner travel together in one key's text. Key_unknown
        // leaves only the text to act on.
        const qsizetype units = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, text.mid(i, units), Qt::NoModifier);
        // This skips the low surrogate just sent. For example, "A" + emoji + "B" is sent as three
        // key events.
        i += units - 1;
    }
}

// The box takes only what the score file holds, characters of Latin-1 without control
// characters, at most 30 of them: anything else typed or pasted never shows, the cursor stays
// after what was put in, and the name asked is the box's text byte for byte.
TEST_F(ScoreWindowTest, WhatTheBoxShowsIsWhatTheFileHolds)
{
    struct Case {
        const char* what;
        // When before is null, the test keeps the entry's default, with "Player 1" fully selected.
        QString before;   // the box's text; null: "Player 1" all selected, as it is shown
        int cursor;
        QString typed;
        QString pasted;
        QString shown;
        int cursorAfter;
    };
    const QString full29(29, 'x');
    // "José Zoë" with each accent in its letter, and with each accent a combining mark after it.
    const QString composed = QString::fromUtf8("Jos\u00e9 Zo\u00eb");
    const QString decomposed = QString::fromUtf8("Jose\u0301 Zoe\u0308");
    // The first case drops Ł, 王 and the emoji and keeps "ukasz " with the cursor at 6. The pasted
    // line loses \r\n, \t and \x01 first, then stops at 30: "AnnMarievan der Berg und noch ". In
    // the middle of 29 characters, 王 is dropped, A fits and B does not.
    const Case cases[] = {
        {"typed over the selection", {}, 0, QString::fromUtf8("\u0141ukasz \u738b\U0001F600"), {}, "ukasz ", 6},
        {"an emoji between two letters", "", 0, QString::fromUtf8("A\U0001F600B"), {}, "AB", 2},
        {"Latin-1 letters stay", "", 0, QString::fromUtf8("J\u00fcrgen \u00ff"), {},
         QString::fromUtf8("J\u00fcrgen \u00ff"), 8},
        {"a pasted line loses its controls before the length counts", "", 0, {},
         "Ann\r\nMarie\tvan\x01 der Berg und noch viel mehr Text", "AnnMarievan der Berg und noch ", 30},
        {"C1 controls and DEL", "", 0, {}, QString("a") + QChar(0x85) + QChar(0x9f) + QChar(0x7f) + "b", "ab", 2},
        {"into 29 characters: the emoji takes no room", full29, 29, {}, QString::fromUtf8("\U0001F600B"),
         full29 + "B", 30},
        {"into 29 characters in the middle: the first that fits", full29, 10, {},
         QString::fromUtf8("\u738bAB\U0001F600"), QString(10, 'x') + "A" + QString(19, 'x'), 11},
        {"a full box takes no more", QString(30, 'y'), 5, QString::fromUtf8("\U0001F600z"), {}, QString(30, 'y'), 5},
        {"in the middle, a line end dropped", "Hello", 2, {}, QString::fromUtf8("\n\U0001F600Z\r"), "HeZllo", 3},
        {"accents typed composed", "", 0, composed, {}, composed, 8},
        {"accents typed apart", "", 0, decomposed, {}, composed, 8},
        {"accents pasted composed", "", 0, {}, composed, composed, 8},
        {"accents pasted apart", "", 0, {}, decomposed, composed, 8},
        {"an accent apart fills the last place", full29, 29, {}, QString::fromUtf8("e\u0301"),
         full29 + QString::fromUtf8("\u00e9"), 30},
        {"an accent apart typed in the middle", "Jose Zoe", 4, QString::fromUtf8("\u0301"), {},
         QString::fromUtf8("Jos\u00e9 Zoe"), 4},
        {"an accent that makes no Latin-1 letter goes", "", 0, QString::fromUtf8("q\u0301r"), {}, "qr", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString shown;
        int cursor = -1;
        answers->act = [&](TNameForm& f) {
            if (!c.before.isNull()) {
                f.NameEdit->setText(c.before);
                f.NameEdit->setCursorPosition(c.cursor);
            }
            if (!c.typed.isEmpty()) Type(f.NameEdit, c.typed);
            if (!c.pasted.isEmpty()) {
                QApplication::clipboard()->setText(c.pasted);
                f.NameEdit->paste();
            }
            shown = f.NameEdit->text();
            cursor = f.NameEdit->cursorPosition();
            // Closing directly ends AskName, so the box's text is read before it goes.
            f.close();
        };
        const std::string asked = name->AskName(1, 10);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(cursor, c.cursorAfter);
        // AskName's result is the shown text converted to Latin-1 bytes.
        EXPECT_EQ(asked, c.shown.toLatin1().toStdString()) << "the name saved is the one shown";
    }
}

// A game of two that ends with both players in the table: each name entry stands centred on the
// screen of the game's window, the second as well though the first was moved to the screen's
// corner while it showed (as a window manager may leave it); each name is saved as its box
// showed it.
TEST_F(ScoreWindowTest, BothNameEntriesOfAGameOfTwoStandCentredAndSaveWhatTheyShow)
{
    WriteTable(TableOf(FifteenEntries()));
    Scored(1, 1234, 7);
    Scored(2, 2345, 8);
    const QRect screen = main->screen()->geometry();
    const QString typed[] = {QString::fromUtf8("\u0141ukasz \u738b\U0001F600"), QString::fromUtf8("J\u00fcrgen")};
    std::vector<QRect> places;
    std::vector<QString> shown;
    // The place is recorded as each entry opens, and then the entry is moved to the screen's
    // corner. The second opening must be centred again despite the first move.
    answers->act = [&](TNameForm& f) {
        places.push_back(f.geometry());
        f.move(screen.topLeft());
        // Call order picks the text: player 1 is asked first and types the Polish name, then
        // player 2 types "Jürgen".
        Type(f.NameEdit, typed[places.size() - 1]);
        shown.push_back(f.NameEdit->text());
        QTest::keyClick(f.NameEdit, Qt::Key_Return);
    };
    ASSERT_FALSE(scores->LoadHighScores());
    scores->CheckHighScores(2, main->ShownScores());
    ASSERT_EQ(places.size(), 2u);
    for (const QRect& p : places) {
        EXPECT_EQ(p.size(), QSize(482, 413));
        EXPECT_EQ(p.center(), screen.center()) << "at " << p.x() << ", " << p.y();
    }
    EXPECT_EQ(shown, (std::vector<QString>{"ukasz ", QString::fromUtf8("J\u00fcrgen")}));
    const TScoreGrid file = FileTable();
    // Player 2's 2345 takes row 1 as "J\xfc" in Latin-1. Player 1's entry at row 4 is pushed to
    // row 5.
    EXPECT_EQ(file.Cell(ColName, 1), "J\xfcrgen");
    EXPECT_EQ(file.Cell(ColName, 5), "ukasz ");
}

TEST(NameCell, TheGamesCodePageWithNoControlsAndAtMostThirtyCharacters)
{
    struct Case {
        QString name;
        std::string cell;
    };
    // NameCell composes accents, drops anything outside Latin-1 and the C0, C1 and DEL controls,
    // and keeps the no-break space 0xa0. It cuts to 30 only after dropping, so the emoji and 30
    // x's give 30 x's.
    const Case cases[] = {
        {"Plain Name", "Plain Name"},
        {QString::fromUtf8("Jos\u00e9 M\u00fcller \u00ff"), "Jos\xe9 M\xfcller \xff"},
        {QString::fromUtf8("Jose\u0301 Zoe\u0308"), "Jos\xe9 Zo\xeb"},
        {QString::fromUtf8("\u540d\u524d x"), " x"},
        {QString::fromUtf8("A\U0001F600B"), "AB"},
        {QString("a\nb\tc") + QChar(0x85) + "d" + QChar(0x7f) + QChar(0xa0), "abcd\xa0"},
        {QString(31, 'x'), std::string(30, 'x')},
        {QString::fromUtf8("\U0001F600") + QString(30, 'x'), std::string(30, 'x')},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(NameCell(c.name), c.cell) << c.name.toStdString();
}

TEST_F(ScoreWindowTest, ReturningLeavesForTheMenuOnEscOrEnterReleased)
{
    // Escape and Return each leave only on release. After the loop, a click on the Return picture
    // leaves too.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        scores->show();
        main->hide();
        QTest::keyPress(scores.get(), key);
        EXPECT_FALSE(scores->isHidden()) << "not on the press";
        QTest::keyRelease(scores.get(), key);
        EXPECT_TRUE(scores->isHidden());
        EXPECT_FALSE(main->isHidden());
    }
    scores->show();
    main->hide();
    QTest::mouseClick(scores->ReturnImage, Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));
    EXPECT_TRUE(scores->isHidden());
    EXPECT_FALSE(main->isHidden());
}

// At a game's end Enter closes the box "High scores were not saved. ..." on its press, and a key
// pressed in the name entry belongs to it when its OK picture closes it: their release reaches
// the table beneath and leaves it on screen. Enter pressed afterwards returns to the menu.
TEST_F(ScoreWindowTest, TheKeyThatClosedABoxOrTheNameEntryLeavesTheTableOnScreen)
{
    struct Case {
        const char* what;
        int points;
        bool saves;
        std::vector<std::string> boxes;
    };
    // Zero points enters nothing, so with the write failing only the error box appears. 5000
    // points enters, and the entry gets a Return press and then a click on OK.
    const Case cases[] = {
        {"the box of the failed save", 0, false,
         {"High scores were not saved. Please make sure the disk is not write protected."}},
        {"the name entry closed by its OK picture", 5000, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteTable(TableOf(FifteenEntries()));
        Scored(1, c.points, 1);
        SetSafeWriteFailure(!c.saves);
        answers->act = [](TNameForm& f) {
            QTest::keyPress(f.NameEdit, Qt::Key_Return);
            QTest::mouseClick(f.OkImage, Qt::LeftButton, Qt::NoModifier, QPoint(40, 20));
        };
        ClearMessageBoxResponder();
        // BoxPresses answers each box with a Return press and records its text, without the kind
        // prefix that Shown adds.
        BoxPresses presses(Qt::Key_Return);
        main->hide();
        scores->ShowAfterGame(1, main->ShownScores());
        EXPECT_EQ(presses.texts, c.boxes);
        QTest::keyRelease(scores.get(), Qt::Key_Return);
        // Queued events are handled before the check, so a late reaction to the release would
        // show.
        QCoreApplication::processEvents();
        EXPECT_FALSE(scores->isHidden()) << "the key that closed the box returned to the menu";
        EXPECT_TRUE(main->isHidden());
        // A whole Return click pressed and released on the table itself does leave for the menu.
        QTest::keyClick(scores.get(), Qt::Key_Return);
        EXPECT_TRUE(scores->isHidden());
        EXPECT_FALSE(main->isHidden());
    }
}

TEST_F(ScoreWindowTest, F11ShowsTheTableFromItsFile)
{
    std::vector<ScoreEntry> entries = FifteenEntries();
    // Markup in a name must appear as typed, since the label is set to plain text.
    entries[0].name = "<b>Not bold</b>";
    WriteTable(TableOf(entries));
    main->FormKeyUp(VK_F11);
    EXPECT_FALSE(scores->isHidden());
    EXPECT_TRUE(main->isHidden());
    EXPECT_TRUE(boxes.empty());
    for (int n = 1; n <= 15; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        EXPECT_EQ(scores->RankLbl[i]->text(), QString::number(n));
        EXPECT_EQ(scores->NameLbl[i]->text().toStdString(), entries[i].name);
        EXPECT_EQ(scores->ScoreLbl[i]->text(), QString::number(entries[i].score));
        EXPECT_EQ(scores->LevelsLbl[i]->text(), "1");
    }
    EXPECT_EQ(scores->NameLbl[0]->textFormat(), Qt::PlainText) << "a name is shown as typed";
    scores->FormKeyUp(VK_ESCAPE);
    EXPECT_FALSE(main->isHidden());

    // A table that cannot be read: its message, and the window shows what it showed before.
    WriteBytes(HighScoresFileName, "version2.0");
    main->FormKeyUp(VK_F11);
    EXPECT_EQ(Shown(), std::vector<std::string>{"error: Invalid file format. High scores not loaded."});
    EXPECT_FALSE(scores->isHidden());
    EXPECT_FALSE(scores->MenuBox->isHidden());
    EXPECT_EQ(scores->NameLbl[1]->text(), "r2");
}

// While the table is read from the menu, the keys its pauses serve find the menu and the
// return at rest, and no second read starts inside the first.
TEST_F(ScoreWindowTest, WhileTheTableIsReadTheMenuRests)
{
    WriteTable(TableOf(FifteenEntries()));
    // OnPump runs when the read pauses to serve events. The acted flag lets the keys, the F6 press
    // and release, and the Level Down click run at the first pause only.
    PumpHook hook;
    bool acted = false;
    hook.OnPump = [&] {
        if (acted) return;
        acted = true;
        for (int key : {VK_F7, VK_F11, VK_F10, VK_F12}) main->FormKeyUp(key);
        main->FormKeyDown(VK_F6);
        main->FormKeyUp(VK_F6);
        QTest::mouseClick(main->LevelDownImage, Qt::LeftButton);
        scores->FormKeyUp(VK_ESCAPE);
        // LoadHighScores returns true inside a running read, which the test treats as a refusal.
        EXPECT_TRUE(scores->LoadHighScores()) << "a second read is refused";
    };
    main->FormKeyUp(VK_F11);
    // The hook is cleared before the checks, so later event pumping runs nothing.
    hook.OnPump = nullptr;
    EXPECT_TRUE(acted);
    // The player count and level stay "1" and "0", so none of the keys or clicks during the read
    // acted.
    EXPECT_EQ(main->NumPlayersLbl->text(), "1");
    EXPECT_EQ(main->LevelLbl->text(), "0");
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(scores->isHidden());
    EXPECT_TRUE(main->isHidden());
    EXPECT_EQ(scores->NameLbl[0]->text(), "r1") << "the first read went on to the end";
}

TEST_F(ScoreWindowTest, WhileTheTableIsWrittenTheReturnRests)
{
    WriteTable(TableOf(FifteenEntries()));
    Scored(1, 5000, 2);
    answers->names = {"Winner"};
    PumpHook hook;
    int escapes = 0;
    hook.OnPump = [&] {
        // The hook acts only while the table is busy, and each time Esc and a save are tried. They
        // must not leave the table or start a second write.
        if (!scores->Busy()) return;
        ++escapes;
        scores->FormKeyUp(VK_ESCAPE);
        scores->SaveHighScores();   // refused inside the read or the write
    };
    main->show();
    scores->ShowAfterGame(1, main->ShownScores());
    hook.OnPump = nullptr;
    EXPECT_GT(escapes, 0);
    EXPECT_FALSE(scores->isHidden()) << "the table stays on screen";
    EXPECT_TRUE(main->isHidden());
    EXPECT_EQ(NamesOf(FileTable())[0], "Winner");
    EXPECT_EQ(scores->NameLbl[0]->text(), "Winner");
    // Once ShowAfterGame has returned, Esc is no longer refused.
    scores->FormKeyUp(VK_ESCAPE);
    EXPECT_TRUE(scores->isHidden()) << "once the steps are over, Esc leaves";
}

// A whole game that ends with a score above the table's last entry, on the virtual clock.
class GameOverScores : public FlowTestInFolder {
protected:
    void SetUp() override
    {
        FlowTestInFolder::SetUp();
        // The fixture's name form gets the queued answers.
        answers = std::make_unique<NameAnswers>(name.get());
    }
    void TearDown() override
    {
        answers.reset();
        FlowTestInFolder::TearDown();
    }

    std::unique_ptr<NameAnswers> answers;
};

TEST_F(GameOverScores, TheWinnerIsAskedHisNameAndTheTableShowsIt)
{
    WriteBytes(HighScoresFileName, FormatScoreFile(TableOf(FifteenEntries())));
    // This leftover score would enter the table if the one-player game read it.
    form->P2PointsLbl->setText("99999");   // left from an older game of two
    answers->names = {"Winner"};
    // Speed "16" is set, and driveTimers runs the game's timers on the virtual clock.
    options->GameSpeedEdit->setText("16");
    driveTimers = true;
    bool flipped = false;
    script = [&] {
        TPlayer& p1 = form->W.Player1;
        // At tick 3 of a running game, player 1 gets 250 points and dies, which ends the game.
        if (running && !form->GameStopped && Ticks() == 3 && !p1.Dead) {
            p1.Points = 250;
            p1.Dead = 1;
            p1.Life = -1;
        }
        // The menu's player count changes while the table is read: the game that ended had one.
        if (scores->Busy() && !flipped) {
            flipped = true;
            form->FormKeyUp(VK_F7);
            form->NumPlayersLbl->setText("2");
        }
    };
    Play(1);
    EXPECT_TRUE(flipped);
    ASSERT_EQ(answers->asked.size(), 1u);
    EXPECT_EQ(answers->asked[0].label, "You have a high score of 250");
    EXPECT_FALSE(scores->isHidden());
    EXPECT_FALSE(scores->MenuBox->isHidden());
    EXPECT_TRUE(form->isHidden());
    EXPECT_EQ(ScreenCursor(), crDefault);
    // 250 takes row 14 (label index 13). The entry at row 14 moves to row 15, and the one that was
    // at row 15 falls off.
    EXPECT_EQ(scores->NameLbl[13]->text(), "Winner");
    EXPECT_EQ(scores->ScoreLbl[13]->text(), "250");
    EXPECT_EQ(scores->NameLbl[14]->text(), "r14");
    TScoreGrid file(1, 1);
    ASSERT_TRUE(ParseScoreFile(ReadBytes(HighScoresFileName), ScoreFileSignature, file));
    EXPECT_EQ(file, scores->HScoresGrid);
    EXPECT_TRUE(boxes.empty());

    // Esc from the table returns to the main form.
    scores->FormKeyUp(VK_ESCAPE);
    EXPECT_FALSE(form->isHidden());
    EXPECT_TRUE(scores->isHidden());
}

} // namespace
