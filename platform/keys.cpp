/*
 * Turns Qt key events into the game's virtual-key codes and characters, and delivers them to a
 * window's handlers before its controls. VirtualKeyOf tries its sources in a fixed order (keypad,
 * named keys, letters, scan code, digits, function keys, typed character), and the first that
 * knows the key decides. KeyPreview filters the window and every widget in it, runs the handlers
 * once for each event, and remembers the last event so that a key passed up to parents is not
 * handled twice.
 */
#include "platform/keys.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QWidget>

#include "platform/vcl.h"

namespace {

// One row of a table: a Qt key or scan code in from, and its virtual-key code in vk.
struct KeyRow {
    int from;
    int vk;
};

// Keys that have a name of their own, off the keypad.
constexpr KeyRow NamedKeys[] = {
    {Qt::Key_Backspace, VK_BACK},    {Qt::Key_Tab, VK_TAB},          {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Clear, VK_CLEAR},       {Qt::Key_Return, VK_RETURN},    {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT},       {Qt::Key_Control, VK_CONTROL},  {Qt::Key_Alt, VK_MENU},
    {Qt::Key_AltGr, VK_MENU},        {Qt::Key_Pause, VK_PAUSE},      {Qt::Key_CapsLock, VK_CAPITAL},
    {Qt::Key_Escape, VK_ESCAPE},     {Qt::Key_Space, VK_SPACE},      {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},     {Qt::Key_End, VK_END},          {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},         {Qt::Key_Up, VK_UP},            {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},         {Qt::Key_Print, VK_SNAPSHOT},   {Qt::Key_SysReq, VK_SNAPSHOT},
    {Qt::Key_Insert, VK_INSERT},     {Qt::Key_Delete, VK_DELETE},    {Qt::Key_Meta, VK_LWIN},
    {Qt::Key_Menu, VK_APPS},         {Qt::Key_NumLock, VK_NUMLOCK},  {Qt::Key_ScrollLock, VK_SCROLL},
};

// The keypad's own keys (with the keypad modifier); its navigation keys use the table above.
constexpr KeyRow KeypadKeys[] = {
    {Qt::Key_Asterisk, VK_MULTIPLY}, {Qt::Key_Plus, VK_ADD},     {Qt::Key_Minus, VK_SUBTRACT},
    {Qt::Key_Period, VK_DECIMAL},    {Qt::Key_Comma, VK_DECIMAL}, {Qt::Key_Slash, VK_DIVIDE},
};

// Physical key positions (the X scan code, evdev code + 8) of the digit row, the letters and the
// punctuation keys, on the US layout the codes are named after.
constexpr KeyRow ScanCodes[] = {
    {10, '1'}, {11, '2'}, {12, '3'}, {13, '4'}, {14, '5'}, {15, '6'}, {16, '7'}, {17, '8'},
    {18, '9'}, {19, '0'}, {20, VK_OEM_MINUS}, {21, VK_OEM_PLUS},
    {24, 'Q'}, {25, 'W'}, {26, 'E'}, {27, 'R'}, {28, 'T'}, {29, 'Y'}, {30, 'U'}, {31, 'I'},
    {32, 'O'}, {33, 'P'}, {34, VK_OEM_4}, {35, VK_OEM_6},
    {38, 'A'}, {39, 'S'}, {40, 'D'}, {41, 'F'}, {42, 'G'}, {43, 'H'}, {44, 'J'}, {45, 'K'},
    {46, 'L'}, {47, VK_OEM_1}, {48, VK_OEM_7}, {49, VK_OEM_3}, {51, VK_OEM_5},
    {52, 'Z'}, {53, 'X'}, {54, 'C'}, {55, 'V'}, {56, 'B'}, {57, 'N'}, {58, 'M'},
    {59, VK_OEM_COMMA}, {60, VK_OEM_PERIOD}, {61, VK_OEM_2}, {94, VK_OEM_102},
};

// Without a scan code: the characters of the digit row and the punctuation keys, shifted or
// not, folded back to their key.
constexpr KeyRow CharacterKeys[] = {
    {Qt::Key_Exclam, '1'},           {Qt::Key_At, '2'},              {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},           {Qt::Key_Percent, '5'},         {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},        {Qt::Key_Asterisk, '8'},        {Qt::Key_ParenLeft, '9'},
    {Qt::Key_ParenRight, '0'},       {Qt::Key_Minus, VK_OEM_MINUS},  {Qt::Key_Underscore, VK_OEM_MINUS},
    {Qt::Key_Equal, VK_OEM_PLUS},    {Qt::Key_Plus, VK_OEM_PLUS},    {Qt::Key_BracketLeft, VK_OEM_4},
    {Qt::Key_BraceLeft, VK_OEM_4},   {Qt::Key_BracketRight, VK_OEM_6}, {Qt::Key_BraceRight, VK_OEM_6},
    {Qt::Key_Semicolon, VK_OEM_1},   {Qt::Key_Colon, VK_OEM_1},      {Qt::Key_Apostrophe, VK_OEM_7},
    {Qt::Key_QuoteDbl, VK_OEM_7},    {Qt::Key_QuoteLeft, VK_OEM_3},  {Qt::Key_AsciiTilde, VK_OEM_3},
    {Qt::Key_Backslash, VK_OEM_5},   {Qt::Key_Bar, VK_OEM_5},        {Qt::Key_Comma, VK_OEM_COMMA},
    {Qt::Key_Less, VK_OEM_COMMA},    {Qt::Key_Period, VK_OEM_PERIOD}, {Qt::Key_Greater, VK_OEM_PERIOD},
    {Qt::Key_Slash, VK_OEM_2},       {Qt::Key_Question, VK_OEM_2},
};

// Returns the vk of the first row whose from matches, else 0. No row's vk is 0, so callers treat 0
// as not found and fall through to the next source.
template <size_t N>
int Find(const KeyRow (&table)[N], int from)
{
    for (const KeyRow& r : table)
        if (r.from == from) return r.vk;
    return 0;
}

int KeypadKeyOf(int qtKey)
{
    // Keypad digits map by offset: Qt::Key_7 gives VK_NUMPAD0 + 7 = 103.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return VK_NUMPAD0 + (qtKey - Qt::Key_0);
    if (int vk = Find(KeypadKeys, qtKey)) return vk;
    // Keypad navigation keys such as Home or the arrows fall back to the named keys; any other key
    // gives 0.
    return Find(NamedKeys, qtKey);
}

// The character a key types, as a key-press sees it; 0 when it types none.
char PressedCharacter(int qtKey, const QString& text)
{
    // Without text, only Esc, Enter and Backspace count as typed, each with its control code.
    if (text.isEmpty()) {
        if (qtKey == Qt::Key_Escape) return 27;
        if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) return 13;
        if (qtKey == Qt::Key_Backspace) return 8;
        return 0;
    }
    char16_t c = text.at(0).unicode();
    if (c == 27 || c == 13 || c == 8) return static_cast<char>(c);
    // Other control characters and DEL type nothing; only the first UTF-16 unit of the text is
    // looked at.
    if (c < 32 || c == 127) return 0;
    // A Latin-1 character passes as one byte, e.g. é is 233; anything above, such as €, becomes
    // '?'.
    return c < 256 ? static_cast<char>(c) : '?';
}

} // namespace

int VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers, unsigned nativeScanCode)
{
    // With the keypad modifier no other source is tried, so keypad * gives VK_MULTIPLY and never
    // '8' from the character table.
    if (modifiers & Qt::KeypadModifier) return KeypadKeyOf(qtKey);
    if (int vk = Find(NamedKeys, qtKey)) return vk;
    // Letters follow the layout rather than the key's position, because Qt's letter codes equal
    // the virtual-key codes ('A' is 65).
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
    // When the scan code is known, digits and punctuation come from the physical key, so Shift+1
    // at scan code 10 gives '1'.
    if (nativeScanCode != 0)
        if (int vk = Find(ScanCodes, static_cast<int>(nativeScanCode))) return vk;
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return VK_F1 + (qtKey - Qt::Key_F1);
    // Last, a typed character such as '!' is folded back to its US key '1'; 0 when nothing
    // matches.
    return Find(CharacterKeys, qtKey);
}

KeyMeaning MeaningOf(bool release, int qtKey, Qt::KeyboardModifiers modifiers, unsigned nativeScanCode,
                     bool autoRepeat, const QString& text)
{
    KeyMeaning m;
    // A release that is part of an auto-repeat gives an empty meaning, so no handler runs for it.
    if (release && autoRepeat) return m;
    m.key = VirtualKeyOf(qtKey, modifiers, nativeScanCode);
    m.up = release;
    m.down = !release;
    if (m.down) {
        m.ch = PressedCharacter(qtKey, text);
        // A down of an unknown key (key 0) can still carry a press when it types a character.
        m.press = m.ch != 0;
    }
    return m;
}

KeyMeaning MeaningOf(const QKeyEvent& e)
{
    return MeaningOf(e.type() == QEvent::KeyRelease, e.key(), e.modifiers(), e.nativeScanCode(), e.isAutoRepeat(),
                     e.text());
}

// The form becomes the preview's parent and is watched together with every widget already in it.
KeyPreview::KeyPreview(QWidget* form, bool consume) : QObject(form), consume_(consume) { Watch(form); }

void KeyPreview::Watch(QObject* o)
{
    // Only widgets are watched, together with their subtrees; widgets added later arrive through
    // ChildAdded.
    if (!o->isWidgetType()) return;
    o->installEventFilter(this);
    for (QObject* child : o->children()) Watch(child);
}

bool KeyPreview::AlreadySeen(QObject* watched, const QKeyEvent* e) const
{
    // Qt hands a key that a control ignores on to its parents, as the same event.
    if (e != lastEvent_ || e->type() != lastType_ || e->key() != lastKey_) return false;
    // Walks up from the control that first got the event. The result is true only when watched
    // lies above that control, and false when watched is that control itself.
    for (QObject* o = lastReceiver_; o; o = o->parent())
        if (o == watched) return o != lastReceiver_;
    return false;
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildAdded) {
        Watch(static_cast<QChildEvent*>(event)->child());
        // Returns false so that the widget still gets the ChildAdded event.
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* e = static_cast<QKeyEvent*>(event);
    // For a key passed up from a control, no handler runs a second time; with consume the key is
    // still swallowed.
    if (AlreadySeen(watched, e)) return consume_;
    lastEvent_ = e;
    lastReceiver_ = watched;
    lastType_ = e->type();
    lastKey_ = e->key();
    KeyMeaning m = MeaningOf(*e);
    // A handler's error is shown here: it must not cross the message loop.
    try {
        // Handlers that are not set are skipped. A throw in OnKeyDown skips OnKeyPress for the
        // same event.
        if (m.down && m.key && OnKeyDown) OnKeyDown(m.key);
        if (m.press && OnKeyPress) OnKeyPress(m.ch);
        if (m.up && m.key && OnKeyUp) OnKeyUp(m.key);
    } catch (const std::exception& ex) {
        ShowException(ex);
    }
    // With consume, the event is filtered out and the control never sees it; without it, the event
    // goes on to that control.
    if (consume_) e->accept();
    return consume_;
}
