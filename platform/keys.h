#pragma once
// Keys as the game speaks of them: Windows virtual-key codes, which the settings file stores,
// and the key-down, key-up and key-press events that the game's windows react to.
#include <functional>

#include <QObject>
#include <QString>
#include <Qt>

class QEvent;
class QKeyEvent;
class QWidget;

// The virtual-key code of a Qt key event (key, modifiers, native scan code), 0 for a key the
// game does not know. Digits and punctuation come from the physical key, so Shift+1 is still 49;
// without a scan code the shifted character is folded back to its key (US positions).
int VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers, unsigned nativeScanCode);

// What one Qt key event means to a game window: a key-down (with a key-press when the key
// types a character) or a key-up. A held key gives repeated downs and one up: the releases
// that the desktop reports in between are dropped.
struct KeyMeaning {
    bool down = false;
    bool up = false;
    int key = 0;      // virtual-key code, 0 for a key the game does not know
    bool press = false;
    char ch = 0;      // the character of the key-press: printable ones, Esc 27, Enter 13, Back 8
};
KeyMeaning MeaningOf(bool release, int qtKey, Qt::KeyboardModifiers modifiers, unsigned nativeScanCode,
                     bool autoRepeat, const QString& text);
KeyMeaning MeaningOf(const QKeyEvent& e);

// A window's key preview: every key event of the window and of any control in it goes first to
// the window's handlers. With consume the controls never see keys (the main window); without
// it the focused control handles the key afterwards, and a key that the control passes up to
// the window is not handed to the handlers a second time.
class KeyPreview : public QObject {
    Q_OBJECT
public:
    KeyPreview(QWidget* form, bool consume);

    std::function<void(int key)> OnKeyDown;
    std::function<void(int key)> OnKeyUp;
    std::function<void(char ch)> OnKeyPress;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(QObject* o);
    bool AlreadySeen(QObject* watched, const QKeyEvent* e) const;

    bool consume_;
    // The key event last handed to the handlers, and the control it was sent to.
    const QKeyEvent* lastEvent_ = nullptr;
    QObject* lastReceiver_ = nullptr;
    int lastType_ = 0;
    int lastKey_ = 0;
};

inline constexpr int VK_BACK = 8, VK_TAB = 9, VK_CLEAR = 12, VK_RETURN = 13, VK_SHIFT = 16,
                     VK_CONTROL = 17, VK_MENU = 18, VK_PAUSE = 19, VK_CAPITAL = 20, VK_ESCAPE = 27,
                     VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36,
                     VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_SNAPSHOT = 44,
                     VK_INSERT = 45, VK_DELETE = 46, VK_LWIN = 91, VK_APPS = 93, VK_NUMPAD0 = 96,
                     VK_MULTIPLY = 106, VK_ADD = 107, VK_SUBTRACT = 109, VK_DECIMAL = 110,
                     VK_DIVIDE = 111, VK_F1 = 112, VK_F2 = 113, VK_F3 = 114, VK_F4 = 115,
                     VK_F5 = 116, VK_F6 = 117, VK_F7 = 118, VK_F8 = 119, VK_F9 = 120, VK_F10 = 121,
                     VK_F11 = 122, VK_F12 = 123, VK_NUMLOCK = 144, VK_SCROLL = 145,
                     VK_OEM_1 = 186, VK_OEM_PLUS = 187, VK_OEM_COMMA = 188, VK_OEM_MINUS = 189,
                     VK_OEM_PERIOD = 190, VK_OEM_2 = 191, VK_OEM_3 = 192, VK_OEM_4 = 219,
                     VK_OEM_5 = 220, VK_OEM_6 = 221, VK_OEM_7 = 222, VK_OEM_102 = 226;
