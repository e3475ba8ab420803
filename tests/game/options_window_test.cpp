// The settings window: its controls as a player sees them, the key names, binding keys by
// releasing them, the speed box's rules, the two switches and the way back to the menu.
#include <QFontInfo>
#include <functional>
#include <set>
#include <QSignalSpy>
#include <QTest>

#include "game/main_form.h"
#include "game/menu_image.h"
#include "game/screens/key_names.h"
#include "game/screens/options_form.h"
#include "platform/keys.h"
#include "screen_fixtures.h"
#include "support/mouse_clicks.h"

namespace {

// Fixture that builds the main window and publishes it through the global MainForm before it
// builds the options window, because the options window's constructor copies its return picture
// from MainForm (see the last two tests).
class OptionsWindowTest : public ScreenTest {
protected:
    // The order matters: the options window made before MainForm is set would get no return
    // picture.
    void SetUp() override
    {
        ScreenTest::SetUp();
        main = std::make_unique<TMainForm>();
        MainForm = main.get();
        form = std::make_unique<TOptionsForm>();
    }

    // Tears down in the reverse order: the options window goes while MainForm still points at a
    // live window, and the global is cleared before the main window is destroyed.
    void TearDown() override
    {
        form.reset();
        MainForm = nullptr;
        main.reset();
        ScreenTest::TearDown();
    }

    // Finds the form's descendant with this object name and type T, or nullptr when there is none.
    template <class T = QWidget>
    T* Control(const char* name) const
    {
        return form->findChild<T*>(name);
    }

    // Returns the first label whose text matches exactly, or nullptr, so "Sound:" never matches
    // "Sound".
    QLabel* Caption(const QString& text) const
    {
        for (QLabel* l : form->findChildren<QLabel*>())
            if (l->text() == text) return l;
        return nullptr;
    }

    // Sends only a release with no press: the key boxes and switches act on the release.
    void Release(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyRelease(w, key, mods);
    }

    // Owns the window that MainForm points at for the fixture's lifetime.
    std::unique_ptr<TMainForm> main;
    // Some tests replace this with a fresh options window, which then reads the main window as it
    // stands at that moment.
    std::unique_ptr<TOptionsForm> form;
};

struct Place {
    // Object name used to look the box up.
    const char* name;
    QRect rect;   // inside MenuBox; width and height 0 where only the position is fixed
    const char* text;
    // Expected key code in the box's Tag; 0 where the box holds no key (speed box and switches)
    // and the tag goes unchecked.
    int tag;
};

TEST_F(OptionsWindowTest, ControlsStandWhereTheWindowPutsThem)
{
    // The default key tags agree with the names table tested below, e.g. P1UpEdit shows "Up" with
    // tag 38, and P2DownEdit shows "G" with tag 71, the letter's own code.
    const Place places[] = {
        {"GameSpeedEdit", {261, 30, 44, 38}, "16", 0},  {"P1UpEdit", {197, 150, 76, 38}, "Up", 38},
        {"P1DownEdit", {197, 230, 76, 38}, "Down", 40}, {"P1LeftEdit", {117, 190, 76, 38}, "Left", 37},
        {"P1RightEdit", {277, 190, 76, 38}, "Right", 39}, {"P1FireEdit", {117, 278, 76, 38}, "Ctrl", 17},
        {"P1MenuEdit", {277, 278, 76, 38}, "Shift", 16}, {"P2UpEdit", {573, 150, 76, 38}, "T", 84},
        {"P2DownEdit", {573, 230, 76, 38}, "G", 71},    {"P2LeftEdit", {493, 190, 76, 38}, "F", 70},
        {"P2RightEdit", {653, 190, 76, 38}, "H", 72},   {"P2FireEdit", {493, 278, 76, 38}, "Z", 90},
        {"P2MenuEdit", {653, 278, 76, 38}, "A", 65},    {"SoundEdit", {129, 358, 56, 38}, "On", 0},
        {"MusicEdit", {129, 398, 56, 38}, "On", 0},
    };
    for (const Place& p : places) {
        auto* e = Control<TEdit>(p.name);
        ASSERT_NE(e, nullptr) << p.name;
        EXPECT_EQ(e->parentWidget(), form->MenuBox) << p.name;
        EXPECT_EQ(e->geometry(), p.rect) << p.name;
        EXPECT_EQ(e->text(), p.text) << p.name;
        // A tag of 0 skips the check, as for the speed box and the two switches.
        if (p.tag) {
            EXPECT_EQ(e->Tag, p.tag) << p.name;
        }
        // Only the speed box takes typed text; the key boxes and switches are read-only and change
        // only through their key and click handling.
        EXPECT_EQ(e->isReadOnly(), std::string(p.name) != "GameSpeedEdit") << p.name;
        EXPECT_EQ(e->font().pixelSize(), 21);
        EXPECT_TRUE(e->font().bold());
        EXPECT_EQ(e->palette().color(QPalette::Text), QColor(224, 0, 0));
        EXPECT_EQ(e->palette().color(QPalette::Base), QColor(0, 0, 0));
    }
    // Indexed by p: player 1 green, player 2 teal, the same colours as the "Player" headings.
    const QColor colours[] = {QColor(0, 128, 0), QColor(0, 128, 128)};
    for (int p = 0; p < 2; ++p) {
        auto* c = Control<QComboBox>(p == 0 ? "P1ControlBox" : "P2ControlBox");
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->pos(), p == 0 ? QPoint(208, 117) : QPoint(584, 117));
        EXPECT_EQ(c->width(), 169);
        EXPECT_FALSE(c->isEditable());
        // The only choice is "Keyboard", which is selected.
        EXPECT_EQ(c->count(), 1);
        EXPECT_EQ(c->itemText(0), "Keyboard");
        EXPECT_EQ(c->currentIndex(), 0);
        EXPECT_EQ(c->font().pixelSize(), 11);
        EXPECT_EQ(c->palette().color(QPalette::ButtonText), colours[p]);
        EXPECT_EQ(c->palette().color(QPalette::Button), QColor(1, 0, 51));
    }
    // 790 + 2 × 5 = 800 and 590 + 2 × 5 = 600, the size of the capture checked below.
    EXPECT_EQ(form->MenuBox->geometry(), QRect(5, 5, 790, 590));
    EXPECT_EQ(form->ReturnImage->geometry(), QRect(236, 482, 317, 54));
    EXPECT_EQ(form->ReturnImage->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(form->windowTitle(), "Options");
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(0, 0, 0));
}

struct CaptionCase {
    // Exact label text to search for.
    const char* text;
    QPoint at;   // (-1, -1) where only the text is fixed
    // Font pixel size.
    int px;
    QColor colour;
    // Only the two player headings are underlined.
    bool underlined;
};

TEST_F(OptionsWindowTest, CaptionsReadAsTheWindowWritesThem)
{
    const QColor red(224, 0, 0), green(0, 128, 0), teal(0, 128, 128);
    // The run of spaces in the speed caption leaves the gap the speed box covers, which is checked
    // at the end of this test.
    const CaptionCase cases[] = {
        {"Slow down game by       milliseconds.", {56, 32}, 21, red, false},
        {"Controls:", {56, 80}, 21, red, false},
        {"Player 1", {120, 112}, 21, green, true},
        {"Player 2", {496, 112}, 21, teal, true},
        {"Sound:", {56, 360}, 21, red, false},
        {"Music:", {56, 400}, 21, red, false},
        {"Return to Main Menu", {-1, -1}, 24, red, false},
        {"ESC", {-1, -1}, 13, QColor(0, 0, 255), false},
    };
    for (const CaptionCase& c : cases) {
        QLabel* l = Caption(c.text);
        ASSERT_NE(l, nullptr) << c.text;
        // A negative x marks a caption whose position goes unchecked.
        if (c.at.x() >= 0) {
            EXPECT_EQ(l->pos(), c.at) << c.text;
        }
        EXPECT_EQ(l->font().pixelSize(), c.px) << c.text;
        EXPECT_TRUE(l->font().bold()) << c.text;
        EXPECT_EQ(l->font().underline(), c.underlined) << c.text;
        // QFontInfo reports the family actually resolved, so this fails if the font never loaded,
        // not merely if it was never requested.
        EXPECT_EQ(QFontInfo(l->font()).family(), "Comic Neue") << c.text;
        EXPECT_EQ(l->palette().color(QPalette::WindowText), c.colour) << c.text;
    }
    // Each key box has its caption of the player's colour just left of it.
    for (int p = 1; p <= 2; ++p) {
        // Slots run Up, Down, Left, Right, Fire, Menu, in the same order as the names array.
        for (int s = 0; s < KeySlotCount; ++s) {
            TEdit* box = form->KeyBox(p, s);
            const char* names[] = {"Up:", "Down:", "Left:", "Right:", "Fire:", "Menu:"};
            QLabel* found = nullptr;
            for (QLabel* l : form->findChildren<QLabel*>())
                if (l->text() == names[s] && l->geometry().right() < box->x() && l->geometry().right() > box->x() - 10 &&
                    l->y() == box->y())
                    found = l;
            ASSERT_NE(found, nullptr) << p << names[s];
            EXPECT_EQ(found->palette().color(QPalette::WindowText), p == 1 ? green : teal);
        }
    }
    // The speed box stands in the caption's gap: no letter is drawn under it, and words stand on
    // both sides of it.
    QLabel* speed = Caption("Slow down game by       milliseconds.");
    // Renders the label as it would be drawn, background included.
    const QImage drawn = speed->grab().toImage();
    // Moves the box into the label's coordinates: a box at (261, 30) under a label at (56, 32)
    // starts at x = 205.
    const QRect box = form->GameSpeedEdit->geometry().translated(-speed->pos());
    // True if any pixel in columns [from, to) has red above 100. The 224-red text counts and the
    // black background does not, and the range is clamped to the image.
    auto inked = [&](int from, int to) {
        for (int x = std::max(from, 0); x < std::min(to, drawn.width()); ++x)
            for (int y = 0; y < drawn.height(); ++y)
                if (drawn.pixelColor(x, y).red() > 100) return true;
        return false;
    };
    // QRect::right() is left + width − 1, so the +1 covers the last column. For x = 205 and width
    // 44 that is columns 205 to 248.
    EXPECT_FALSE(inked(box.left(), box.right() + 1));
    EXPECT_TRUE(inked(0, box.left()));
    EXPECT_TRUE(inked(box.right() + 1, drawn.width()));
}

TEST_F(OptionsWindowTest, TabOrderRunsThroughTheSettings)
{
    const char* expected[] = {"GameSpeedEdit", "P1ControlBox", "P1UpEdit",   "P1DownEdit",  "P1LeftEdit",
                              "P1RightEdit",   "P1FireEdit",   "P1MenuEdit", "P2ControlBox", "P2UpEdit",
                              "P2DownEdit",    "P2LeftEdit",   "P2RightEdit", "P2FireEdit", "P2MenuEdit",
                              "SoundEdit",     "MusicEdit"};
    QStringList order;
    QWidget* w = form->GameSpeedEdit;
    // Walks the focus chain once round from the speed box, keeping only widgets that take Tab
    // focus inside MenuBox. This leaves out labels and the form itself, and the walk stops after
    // 40 names at most.
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && form->MenuBox->isAncestorOf(w)) order << w->objectName();
        w = w->nextInFocusChain();
    } while (w != form->GameSpeedEdit && order.size() < 40);
    QStringList want;
    for (const char* n : expected) want << n;
    EXPECT_EQ(order, want);
}

TEST_F(OptionsWindowTest, KeyNamesTable)
{
    std::vector<std::pair<int, std::string>> named = {
        {8, "Back"},   {13, "Enter"}, {16, "Shift"}, {17, "Ctrl"}, {18, "Alt"},   {32, "Space"}, {33, "PgUp"},
        {34, "PgDn"},  {35, "End"},   {36, "Home"},  {37, "Left"}, {38, "Up"},    {39, "Right"}, {40, "Down"},
        {45, "Ins"},   {46, "Del"},   {106, "N*"},   {107, "N+"},  {109, "N-"},   {110, "NDel"}, {111, "N/"},
        {186, ";"},    {187, "+"},    {188, "<"},    {189, "-"},   {190, ">"},    {191, "?"},    {192, "~"},
        {219, "["},    {220, "|"},    {221, "]"},    {222, "'"},
    };
    // Digits are named twice: d = 3 gives 51 "3" and 99 "N3".
    for (int d = 0; d <= 9; ++d) {
        named.push_back({48 + d, std::to_string(d)});
        named.push_back({96 + d, "N" + std::to_string(d)});
    }
    // Letters use their own character codes, 65 for "A" to 90 for "Z".
    for (char c = 'A'; c <= 'Z'; ++c) named.push_back({c, std::string(1, c)});
    // The table must hold exactly KeyNameCount entries, so the checks below cover every name.
    ASSERT_EQ(named.size(), static_cast<size_t>(KeyNameCount));
    std::set<int> codes;
    for (const auto& [vk, name] : named) {
        // Asserting non-null first keeps the next line from comparing a null pointer with a
        // string.
        ASSERT_NE(KeyNameOf(vk), nullptr) << vk;
        EXPECT_EQ(KeyNameOf(vk), name) << vk;
        codes.insert(vk);
    }
    // Every other code in [−300, 600), negatives and codes above 255 included, has no name. The
    // range holds 900 codes, so unnamed must be 900 − KeyNameCount. A duplicate code in the table
    // would shrink the set and break this count.
    int unnamed = 0;
    for (int vk = -300; vk < 600; ++vk)
        if (!codes.count(vk)) {
            EXPECT_EQ(KeyNameOf(vk), nullptr) << vk;
            ++unnamed;
        }
    EXPECT_EQ(unnamed, 900 - KeyNameCount);
}

struct BindCase {
    // Code handed to SetKeyEdit.
    int vk;
    int tag;              // afterwards
    const char* text;     // afterwards
};

TEST_F(OptionsWindowTest, SetKeyEditTable)
{
    // Codes without a name (9, 112, 20, 27, 44, 0, 1000) leave the box as it was; each named code
    // replaces both its text and its tag.
    const BindCase cases[] = {
        {9, 90, "Z"},      {112, 90, "Z"},  {20, 90, "Z"},  {27, 90, "Z"},   {44, 90, "Z"},  {0, 90, "Z"},
        {110, 110, "NDel"}, {192, 192, "~"}, {96, 96, "N0"}, {17, 17, "Ctrl"}, {65, 65, "A"}, {1000, 90, "Z"},
    };
    for (const BindCase& c : cases) {
        // Reset before each case, so every case starts from "Z" and 90.
        form->P2FireEdit->Tag = 90;
        form->P2FireEdit->setText("Z");
        form->SetKeyEdit(c.vk, form->P2FireEdit);
        EXPECT_EQ(form->P2FireEdit->Tag, c.tag) << c.vk;
        EXPECT_EQ(form->P2FireEdit->text(), c.text) << c.vk;
    }
    // One key may serve both players.
    form->SetKeyEdit(17, form->P2FireEdit);
    EXPECT_EQ(form->KeyCode(1, ksFire), 17);
    EXPECT_EQ(form->KeyCode(2, ksFire), 17);
}

TEST_F(OptionsWindowTest, KeyCodeGivesEachBindingBySlot)
{
    const int codes[2][KeySlotCount] = {{38, 40, 37, 39, 17, 16}, {84, 71, 70, 72, 90, 65}};
    for (int p = 1; p <= 2; ++p)
        for (int s = 0; s < KeySlotCount; ++s) EXPECT_EQ(form->KeyCode(p, s), codes[p - 1][s]) << p << s;
    // Players 0 and 3 and slots −1 and 6 lie outside the table and give 0 and nullptr.
    for (auto [p, s] : {std::pair{0, 0}, {3, 0}, {1, -1}, {1, 6}}) {
        EXPECT_EQ(form->KeyCode(p, s), 0);
        EXPECT_EQ(form->KeyBox(p, s), nullptr);
    }
}

TEST_F(OptionsWindowTest, AKeyBoxTakesTheLastKeyReleasedInIt)
{
    // Shown so that setFocus takes effect.
    form->show();
    TEdit* box = form->P1UpEdit;
    box->setFocus();
    // Down is pressed before W but released after it. The box ends on Down, so the binding follows
    // release order, not press order.
    QTest::keyPress(box, Qt::Key_Down);
    QTest::keyPress(box, Qt::Key_W);
    Release(box, Qt::Key_W);
    EXPECT_EQ(box->text(), "W");
    EXPECT_EQ(box->Tag, 87);
    Release(box, Qt::Key_Down);
    EXPECT_EQ(box->text(), "Down");
    EXPECT_EQ(box->Tag, 40);
    // A held key's repeated releases are not keys of their own.
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_K, Qt::NoModifier, "k", true);
    QApplication::sendEvent(box, &repeat);
    EXPECT_EQ(box->text(), "Down");
    // Typing puts no text into a key box: each release binds its key.
    QTest::keyClicks(form->P2FireEdit, "ab");
    EXPECT_EQ(form->P2FireEdit->text(), "B");
    EXPECT_EQ(form->P2FireEdit->Tag, 66);
}

TEST_F(OptionsWindowTest, ModifiersBindTheirOwnKey)
{
    form->show();
    TEdit* box = form->P2UpEdit;
    box->setFocus();
    QTest::keyPress(box, Qt::Key_Control);
    // A is pressed and released while Ctrl is held; Ctrl's release comes last and is what stays
    // bound.
    QTest::keyPress(box, Qt::Key_A, Qt::ControlModifier);
    Release(box, Qt::Key_A, Qt::ControlModifier);
    Release(box, Qt::Key_Control);
    EXPECT_EQ(box->text(), "Ctrl");
    EXPECT_EQ(box->Tag, 17);
}

TEST_F(OptionsWindowTest, EscReleasedInAKeyBoxGoesBackToTheMenuAndKeepsTheBinding)
{
    form->show();
    // Hidden first so that its reappearance can be seen.
    main->hide();
    form->P1LeftEdit->setFocus();
    // The Escape key has no name, so SetKeyEdit would keep the old binding in any case.
    Release(form->P1LeftEdit, Qt::Key_Escape);
    EXPECT_TRUE(form->isHidden());
    EXPECT_FALSE(main->isHidden());
    EXPECT_EQ(form->P1LeftEdit->text(), "Left");
    EXPECT_EQ(form->P1LeftEdit->Tag, 37);
}

TEST_F(OptionsWindowTest, PrintScreenCapturesTheWindow)
{
    form->show();
    form->FormKeyUp(VK_SNAPSHOT);
    // dir_ is the fixture's folder; the first capture is numbered 000.
    const std::string b = ReadBytes(dir_ / "Capture000.bmp");
    // Checks that there is at least a header before the exact size, so a missing file fails here.
    ASSERT_GE(b.size(), 54u);
    // A 54-byte header plus 24-bit rows of 800 × 3 = 2400 bytes, a multiple of 4 and so with no
    // padding, for 600 rows.
    EXPECT_EQ(b.size(), 54u + 800u * 3u * 600u);
    EXPECT_FALSE(form->isHidden());
}

TEST_F(OptionsWindowTest, PrintScreenReleasedInAKeyBoxCapturesOnceAndKeepsTheBinding)
{
    form->show();
    form->P1MenuEdit->setFocus();
    Release(form->P1MenuEdit, Qt::Key_Print);
    EXPECT_TRUE(FileExists((dir_ / "Capture000.bmp").string()));
    // The box's release handling and the window's key-up must not both capture.
    EXPECT_FALSE(FileExists((dir_ / "Capture001.bmp").string())) << "the window sees each key once";
    EXPECT_EQ(form->P1MenuEdit->text(), "Shift");
}

struct SpeedCase {
    const char* name;
    // Applied to a freshly built, focused window.
    std::function<void(TOptionsForm&)> act;
    const char* text;
};

TEST_F(OptionsWindowTest, SpeedBoxTable)
{
    auto clear = [](TOptionsForm& f) { f.GameSpeedEdit->clear(); };
    // As traced by these cases, typing that the box refuses leaves "20". "-" typed into an empty
    // box is refused, so "-3" ends as "20" followed by "3".
    const SpeedCase cases[] = {
        {"letters typed", [&](TOptionsForm& f) { clear(f), QTest::keyClicks(f.GameSpeedEdit, "abc"); }, "20"},
        {"a sign typed first", [&](TOptionsForm& f) { clear(f), QTest::keyClicks(f.GameSpeedEdit, "-3"); }, "203"},
        {"digits typed", [&](TOptionsForm& f) { clear(f), QTest::keyClicks(f.GameSpeedEdit, "250"); }, "250"},
        {"empty while focused", clear, ""},
        {"empty, then Esc", [&](TOptionsForm& f) { clear(f), f.FormKeyUp(VK_ESCAPE); }, "4"},
        {"empty, then the focus leaves",
         [&](TOptionsForm& f) { clear(f), f.P1ControlBox->setFocus(), QCoreApplication::processEvents(); }, "4"},
        {"zero stands", [](TOptionsForm& f) { f.GameSpeedEdit->setText("0"); }, "0"},
        {"negative set stands", [](TOptionsForm& f) { f.GameSpeedEdit->setText("-3"); }, "-3"},
        {"too large", [](TOptionsForm& f) { f.GameSpeedEdit->setText("99999999999"); }, "20"},
        {"largest", [](TOptionsForm& f) { f.GameSpeedEdit->setText("2147483647"); }, "2147483647"},
        {"smallest typed, its sign put in front",
         [&](TOptionsForm& f) {
             // The sign is typed in front of digits already present, because a lone "-" in an
             // empty box is refused; End then puts the last 8 after them.
             clear(f), QTest::keyClicks(f.GameSpeedEdit, "214748364"), QTest::keyClick(f.GameSpeedEdit, Qt::Key_Home);
             QTest::keyClicks(f.GameSpeedEdit, "-"), QTest::keyClick(f.GameSpeedEdit, Qt::Key_End);
             QTest::keyClicks(f.GameSpeedEdit, "8");
         },
         "-2147483648"},
        {"eleven characters at most",
         [&](TOptionsForm& f) { clear(f), QTest::keyClicks(f.GameSpeedEdit, "000000000012"); }, "00000000001"},
        {"Enter is dropped",
         [&](TOptionsForm& f) { clear(f), QTest::keyClicks(f.GameSpeedEdit, "5"), QTest::keyClick(f.GameSpeedEdit, Qt::Key_Return); },
         "5"},
    };
    for (const SpeedCase& c : cases) {
        // A fresh window for each case, so no text or focus carries over.
        form = std::make_unique<TOptionsForm>();
        form->show();
        form->activateWindow();
        // The window must be active, or the focus change in the "focus leaves" case would not
        // happen.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->GameSpeedEdit->setFocus();
        // Counts any Enter that reaches the line edit; every case expects none.
        QSignalSpy enter(form->GameSpeedEdit, &QLineEdit::returnPressed);
        c.act(*form);
        EXPECT_EQ(form->GameSpeedEdit->text(), c.text) << c.name;
        EXPECT_EQ(enter.count(), 0) << c.name;
    }
}

TEST_F(OptionsWindowTest, SwitchesToggleOnClickAndEnterOnlyWhenEnabled)
{
    form->show();
    // Left click switches, right click does not; a released Return switches, Space does not.
    for (QLineEdit* e : {form->SoundEdit, form->MusicEdit}) {
        QTest::mouseClick(e, Qt::LeftButton);
        EXPECT_EQ(e->text(), "Off");
        QTest::mouseClick(e, Qt::RightButton);
        EXPECT_EQ(e->text(), "Off");
        e->setFocus();
        Release(e, Qt::Key_Return);
        EXPECT_EQ(e->text(), "On");
        Release(e, Qt::Key_Space);
        EXPECT_EQ(e->text(), "On");
        e->setText("on");   // as a settings file may hold it
        // A text other than exactly "On" counts as off, so this click sets "On".
        QTest::mouseClick(e, Qt::LeftButton);
        EXPECT_EQ(e->text(), "On");
        // A disabled switch ignores both clicks and keys.
        e->setEnabled(false);
        QTest::mouseClick(e, Qt::LeftButton);
        Release(e, Qt::Key_Return);
        EXPECT_EQ(e->text(), "On");
    }
}

// A double click is one click to the switches: the second press comes as a double click, which
// switches nothing.
TEST_F(OptionsWindowTest, ADoubleClickSwitchesOnce)
{
    form->show();
    for (DoubleClickKind kind : {DoubleClickKind::OnTheScreen, DoubleClickKind::InAWindow})
        for (QLineEdit* e : {form->SoundEdit, form->MusicEdit}) {
            // Names the switch, and the window kind, in any failure.
            SCOPED_TRACE(e->objectName().toStdString() + (kind == DoubleClickKind::InAWindow ? " in a window" : ""));
            // Each round starts from On, so one switch gives Off.
            e->setText("On");
            DoubleClick(e, kind);
            EXPECT_EQ(e->text(), "Off");
            QTest::mouseClick(e, Qt::LeftButton);
            EXPECT_EQ(e->text(), "On") << "the next click switches again";
            // Two double clicks are two switches, back to On.
            DoubleClick(e, kind);
            DoubleClick(e, kind);
            EXPECT_EQ(e->text(), "On");
        }
}

TEST_F(OptionsWindowTest, TheReturnPictureIsTheMenusAndLeadsBack)
{
    // The same size as ReturnImage, 317 × 54.
    QImage image(317, 54, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    image.setPixelColor(0, 53, QColor(255, 0, 255));   // the see-through colour
    main->RandomImage->SetPicture(image);
    // Rebuilt after the picture is set, since the options window copies it when it is made.
    form = std::make_unique<TOptionsForm>();
    const QImage& shown = form->ReturnImage->Picture();
    ASSERT_EQ(shown.size(), QSize(317, 54));
    EXPECT_EQ(shown.pixelColor(100, 20), QColor(10, 200, 30));
    EXPECT_EQ(shown.pixelColor(0, 53).alpha(), 0);

    form->show();
    main->hide();
    // Emptied first: leaving through the picture fills an empty speed box with "4", as Escape
    // does.
    form->GameSpeedEdit->clear();
    QTest::mouseClick(form->ReturnImage, Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));
    EXPECT_TRUE(form->isHidden());
    EXPECT_FALSE(main->isHidden());
    EXPECT_EQ(form->GameSpeedEdit->text(), "4");
    // The captions on the picture leave its clicks to it: a click where the caption stands, as
    // the window system delivers it.
    form->show();
    // Waits for a real window so the click can go to it and not to a widget.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const QPoint at = form->ReturnLbl->mapTo(form.get(), form->ReturnLbl->rect().center());
    // Sent to the QWindow, so Qt chooses the widget under the point; the window closing shows the
    // label lets the click through to the picture.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_TRUE(form->isHidden());
}

TEST_F(OptionsWindowTest, WithoutTheMainWindowTheReturnPictureStaysEmpty)
{
    MainForm = nullptr;
    // Built with MainForm null, so it has no picture to copy.
    TOptionsForm alone;
    EXPECT_TRUE(alone.ReturnImage->Picture().isNull());
    alone.show();
    alone.FormKeyUp(VK_SNAPSHOT);   // nothing to capture with
    // Escape still closes the window without a main window to show.
    alone.FormKeyUp(VK_ESCAPE);
    EXPECT_TRUE(alone.isHidden());
}

} // namespace
