#pragma once
// The display-mode calls of the game's set-up: make the display object, let it take the game's
// window for full screen, and switch to 800 x 600 x 16; its release puts the window back. The
// screen mode itself is never changed: the screen window fills the screen and scales the game's
// 800 x 600 picture (see screen_window.h). Tests can make any of the three steps fail.
#include <QPointer>
#include <QWidget>

inline constexpr int DD_OK = 0;
inline constexpr int DDERR_GENERIC = -2147467259;
inline constexpr unsigned DDSCL_FULLSCREEN = 0x01, DDSCL_ALLOWREBOOT = 0x02, DDSCL_EXCLUSIVE = 0x10,
                          DDSCL_ALLOWMODEX = 0x40;

class DisplayObject {
public:
    // Takes window (a page of the screen window, or a window of its own) for the display mode.
    int SetCooperativeLevel(QWidget* window, unsigned flags);
    // Switches to width x height x bitsPerPixel; only 800 x 600 is offered.
    int SetDisplayMode(int width, int height, int bitsPerPixel, int refreshRate, int flags);
    // Leaves the display mode (the window becomes a normal one again) and frees the object.
    void Release();

private:
    friend int DirectDrawCreateEx(const void* device, DisplayObject** out);
    DisplayObject() = default;
    QPointer<QWidget> window_;
    bool modeSet_ = false;
};

// Makes the display object for the primary screen (device null). DD_OK, or a failure code
// with *out null.
int DirectDrawCreateEx(const void* device, DisplayObject** out);

// Tests: which step fails (none by default), and how often each step was called.
enum class DisplayStep { None, Create, CooperativeLevel, DisplayMode };
void SetDisplayFailure(DisplayStep step);
struct DisplayCalls {
    int creates = 0;
    int levels = 0;
    int modes = 0;
    int releases = 0;
};
DisplayCalls DisplayCallCounts();
void ResetDisplayCalls();
