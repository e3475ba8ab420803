// Key events to the game's virtual-key codes, and the key-down / key-press / key-up a window sees.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/vcl.h"
#include "support/qt_app.h"

namespace {

// One row of the virtual-key table: the Qt key code, modifiers and scan code passed to
// VirtualKeyOf, and the code it must return, where 0 means the key has none.
struct VkCase {
    int key;
    Qt::KeyboardModifiers mods;
    // A scan of 0 leaves only the key and modifiers to go by: {Qt::Key_Exclam, Shift, 0} must
    // still give '1', so the digit comes from the key itself.
    unsigned scan;
    int vk;
};

// Short names keep each table row on one line.
const Qt::KeyboardModifiers None = Qt::NoModifier;
const Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
const Qt::KeyboardModifiers Pad = Qt::KeypadModifier;

TEST(Keys, VirtualKeyTable)
{
    // Rows with a scan show when the key's position decides the result. The Cyrillic 0x0444 on
    // scan 38 gives 'A', and with scan 0 it gives 0. Pad separates the keypad (Key_0 gives 96)
    // from the digit row (Key_9 gives '9'), while keypad Home with scan 79 gives 36, the same as
    // the main Home key.
    const std::vector<VkCase> cases = {
        // letters, from Qt's key or, on a non-Latin layout, from the key's position
        {Qt::Key_A, None, 38, 'A'},
        {Qt::Key_Z, Shift, 52, 'Z'},
        {Qt::Key_A, None, 24, 'A'},          // a layout with A where Q is: the letter counts
        {0x0444, None, 38, 'A'},             // Cyrillic letter on the A key
        {0x0444, None, 0, 0},
        // the digit row: the key, not the character
        {Qt::Key_1, None, 10, '1'},
        {Qt::Key_Exclam, Shift, 10, '1'},
        {Qt::Key_Exclam, Shift, 0, '1'},
        {Qt::Key_ParenRight, Shift, 19, '0'},
        {Qt::Key_ParenRight, Shift, 0, '0'},
        {Qt::Key_Ampersand, None, 10, '1'},  // a layout whose digit row types symbols
        {Qt::Key_9, None, 0, '9'},
        // punctuation keys, shifted or not
        {Qt::Key_Semicolon, None, 47, 186}, {Qt::Key_Colon, Shift, 47, 186}, {Qt::Key_Colon, Shift, 0, 186},
        {Qt::Key_Equal, None, 21, 187},     {Qt::Key_Plus, Shift, 0, 187},
        {Qt::Key_Comma, None, 59, 188},     {Qt::Key_Less, Shift, 0, 188},
        {Qt::Key_Minus, None, 20, 189},     {Qt::Key_Underscore, Shift, 0, 189},
        {Qt::Key_Period, None, 60, 190},    {Qt::Key_Greater, Shift, 0, 190},
        {Qt::Key_Slash, None, 61, 191},     {Qt::Key_Question, Shift, 0, 191},
        {Qt::Key_QuoteLeft, None, 49, 192}, {Qt::Key_AsciiTilde, Shift, 0, 192},
        {Qt::Key_BracketLeft, None, 34, 219}, {Qt::Key_BraceLeft, Shift, 0, 219},
        {Qt::Key_Backslash, None, 51, 220}, {Qt::Key_Bar, Shift, 0, 220},
        {Qt::Key_BracketRight, None, 35, 221}, {Qt::Key_BraceRight, Shift, 0, 221},
        {Qt::Key_Apostrophe, None, 48, 222}, {Qt::Key_QuoteDbl, Shift, 0, 222},
        {Qt::Key_Less, None, 94, 226},
        // named keys
        {Qt::Key_Backspace, None, 22, 8},  {Qt::Key_Tab, None, 23, 9},     {Qt::Key_Backtab, Shift, 23, 9},
        {Qt::Key_Return, None, 36, 13},    {Qt::Key_Shift, Shift, 50, 16}, {Qt::Key_Shift, Shift, 62, 16},
        {Qt::Key_Control, None, 37, 17},   {Qt::Key_Alt, None, 64, 18},    {Qt::Key_AltGr, None, 108, 18},
        {Qt::Key_Pause, None, 127, 19},    {Qt::Key_CapsLock, None, 66, 20}, {Qt::Key_Escape, None, 9, 27},
        {Qt::Key_Space, None, 65, 32},     {Qt::Key_PageUp, None, 112, 33}, {Qt::Key_PageDown, None, 117, 34},
        {Qt::Key_End, None, 115, 35},      {Qt::Key_Home, None, 110, 36},  {Qt::Key_Left, None, 113, 37},
        {Qt::Key_Up, None, 111, 38},       {Qt::Key_Right, None, 114, 39}, {Qt::Key_Down, None, 116, 40},
        {Qt::Key_Print, None, 107, 44},    {Qt::Key_SysReq, Qt::AltModifier, 107, 44},
        {Qt::Key_Insert, None, 118, 45},   {Qt::Key_Delete, None, 119, 46},
        {Qt::Key_Meta, None, 133, 91},     {Qt::Key_Menu, None, 135, 93},
        {Qt::Key_F1, None, 67, 112},       {Qt::Key_F10, None, 76, 121},   {Qt::Key_F12, None, 96, 123},
        {Qt::Key_NumLock, None, 77, 144},  {Qt::Key_ScrollLock, None, 78, 145},
        // the keypad
        {Qt::Key_0, Pad, 90, 96},          {Qt::Key_7, Pad, 79, 103},      {Qt::Key_9, Pad, 81, 105},
        {Qt::Key_Asterisk, Pad, 63, 106},  {Qt::Key_Plus, Pad, 86, 107},   {Qt::Key_Minus, Pad, 82, 109},
        {Qt::Key_Period, Pad, 91, 110},    {Qt::Key_Comma, Pad, 91, 110},  {Qt::Key_Slash, Pad, 106, 111},
        {Qt::Key_Enter, Pad, 104, 13},     {Qt::Key_Home, Pad, 79, 36},    {Qt::Key_Up, Pad, 80, 38},
        {Qt::Key_PageDown, Pad, 89, 34},   {Qt::Key_Insert, Pad, 90, 45},  {Qt::Key_Delete, Pad, 91, 46},
        {Qt::Key_Clear, Pad, 84, 12},
        // keys the game does not know
        {Qt::Key_VolumeUp, None, 123, 0},  {Qt::Key_F13, None, 191, 0},
    };
    // Each row is checked on its own; a failing row prints its key and modifiers in hex, and
    // std::dec switches back so the scan prints in decimal.
    for (const VkCase& c : cases)
        EXPECT_EQ(VirtualKeyOf(c.key, c.mods, c.scan), c.vk)
            << "key 0x" << std::hex << c.key << " mods 0x" << c.mods.toInt() << std::dec << " scan " << c.scan;
}

// An event as MeaningOf receives it, with the down, up and press flags and the character expected;
// ch is 0 in every row that expects no press.
struct MeaningCase {
    const char* what;
    bool release;
    int key;
    bool autoRepeat;
    QString text;
    bool down, up, press;
    char ch;
};

// The rows show that a press goes only with a character the game can type. Esc, Enter and
// Backspace type 27, 13 and 8 even without text. Tab, Ctrl+A and Delete report a down but no
// press, and a character beyond Latin-1 is typed as '?'.
TEST(Keys, WhatAnEventMeansToAWindow)
{
    const std::vector<MeaningCase> cases = {
        {"letter", false, Qt::Key_A, false, "a", true, false, true, 'a'},
        {"shifted digit types its character", false, Qt::Key_Exclam, false, "!", true, false, true, '!'},
        {"held key repeats its down", false, Qt::Key_A, true, "a", true, false, true, 'a'},
        {"release", true, Qt::Key_A, false, "a", false, true, false, 0},
        {"release between repeats is dropped", true, Qt::Key_A, true, "a", false, false, false, 0},
        {"Esc types 27", false, Qt::Key_Escape, false, "\x1b", true, false, true, 27},
        {"Esc without text", false, Qt::Key_Escape, false, "", true, false, true, 27},
        {"Enter types 13", false, Qt::Key_Return, false, "\r", true, false, true, 13},
        {"keypad Enter without text", false, Qt::Key_Enter, false, "", true, false, true, 13},
        {"Backspace types 8", false, Qt::Key_Backspace, false, "\b", true, false, true, 8},
        {"Space", false, Qt::Key_Space, false, " ", true, false, true, ' '},
        {"Latin-1 letter", false, 0xe9, false, QString(QChar(0xe9)), true, false, true, char(0xe9)},
        {"character outside Latin-1", false, 0x0444, false, QString(QChar(0x0444)), true, false, true, '?'},
        {"Shift types nothing", false, Qt::Key_Shift, false, "", true, false, false, 0},
        {"F1 types nothing", false, Qt::Key_F1, false, "", true, false, false, 0},
        {"Tab is no character", false, Qt::Key_Tab, false, "\t", true, false, false, 0},
        {"Ctrl+A is no character", false, Qt::Key_A, false, "\x01", true, false, false, 0},
        {"Delete is no character", false, Qt::Key_Delete, false, "\x7f", true, false, false, 0},
    };
    for (const MeaningCase& c : cases) {
        // Modifiers and scan are fixed at none and 0, so each outcome rests only on release, key,
        // repeat flag and text.
        KeyMeaning m = MeaningOf(c.release, c.key, Qt::NoModifier, 0, c.autoRepeat, c.text);
        EXPECT_EQ(m.down, c.down) << c.what;
        EXPECT_EQ(m.up, c.up) << c.what;
        EXPECT_EQ(m.press, c.press) << c.what;
        EXPECT_EQ(m.ch, c.ch) << c.what;
    }
}

// A form with an edit box inside, and a log of what its key preview reports.
struct PreviewedForm {
    // The edit box and the preview are Qt children of form, so they are destroyed with it. form is
    // declared first, so it exists when the initializer list takes its address.
    QWidget form;
    QLineEdit* edit;
    KeyPreview* preview;
    std::vector<std::string> log;

    // consume goes to KeyPreview; the next test shows that with true the edit box never receives
    // the key.
    explicit PreviewedForm(bool consume)
        : edit(new QLineEdit(&form)), preview(new KeyPreview(&form, consume))
    {
        // Each handler appends one line, so a whole sequence of events can be compared as a single
        // vector.
        preview->OnKeyDown = [this](int k) { log.push_back("down " + std::to_string(k)); };
        preview->OnKeyUp = [this](int k) { log.push_back("up " + std::to_string(k)); };
        preview->OnKeyPress = [this](char c) { log.push_back(std::string("press ") + c); };
    }
};

TEST(Keys, PreviewSeesEveryKeyOnceWhicheverControlHasIt)
{
    TestApp();
    // Both settings must give the same log; only the edit box's text differs.
    for (bool consume : {true, false}) {
        PreviewedForm f(consume);
        // keyClick sends a press and a release, giving "down 66", "press b", "up 66": 66 is 'B',
        // as letters report their capital's code.
        QTest::keyClick(f.edit, Qt::Key_B);
        // F2 is ignored by the edit box and travels up to the form: still reported once.
        QTest::keyClick(f.edit, Qt::Key_F2);
        QTest::keyClick(&f.form, Qt::Key_Escape);
        // F2 (113) has no character, so it logs a down and an up with no press between them.
        std::vector<std::string> expected = {"down 66", "press b", "up 66", "down 113", "up 113",
                                             "down 27", std::string("press \x1b"), "up 27"};
        // A bool streams as 1 or 0, which identifies which run failed.
        EXPECT_EQ(f.log, expected) << "consume " << consume;
        // The edit box gets the key only when the preview passes it on.
        EXPECT_EQ(f.edit->text().toStdString(), consume ? "" : "b");
    }
}

TEST(Keys, PreviewWatchesControlsAddedLaterAndDropsRepeatReleases)
{
    TestApp();
    PreviewedForm f(true);
    // The panel and its edit box are made after the preview, and the expected log shows that the
    // preview still reports their keys.
    auto* panel = new QWidget(&f.form);
    auto* late = new QLineEdit(panel);
    QTest::keyPress(late, Qt::Key_Left);
    // A release flagged as a repeat comes between repeats of a held key; it must log nothing,
    // while the repeated press logs a second "down 37".
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(late, &repeatRelease);
    QKeyEvent repeatPress(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(late, &repeatPress);
    QTest::keyRelease(late, Qt::Key_Left);
    // Left has no text, so none of these four events logs a press.
    EXPECT_EQ(f.log, (std::vector<std::string>{"down 37", "down 37", "up 37"}));
}

TEST(Keys, AHandlersErrorIsShownNotThrownThroughTheLoop)
{
    TestApp();
    PreviewedForm f(true);
    std::vector<std::string> shown;
    // Replaces the logging down handler, so only the up handler still writes to the log.
    f.preview->OnKeyDown = [](int) { throw std::runtime_error("broken handler"); };
    // The responder records the box instead of showing it, and returns mrOk as if the user had
    // closed it.
    SetMessageBoxResponder([&](const ShownBox& b) {
        shown.push_back(b.kind + ": " + b.text);
        return int(mrOk);
    });
    QTest::keyClick(&f.form, Qt::Key_Q);
    // The responder captures shown by reference and must not outlive it.
    ClearMessageBoxResponder();
    EXPECT_EQ(shown, (std::vector<std::string>{"exception: broken handler"}));
    // After the down handler throws, no press is logged for Q, but the release still logs "up 81"
    // ('Q').
    EXPECT_EQ(f.log, (std::vector<std::string>{"up 81"}));
}

} // namespace
