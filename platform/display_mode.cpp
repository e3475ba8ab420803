/*
 * Provides the display-mode calls on top of Qt. A module-wide failing step and call counters serve
 * the tests. Creation needs a primary screen, the cooperative level stores the window, the mode
 * switch puts it full screen, and Release undoes that and then deletes the object.
 */
#include "platform/display_mode.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/screen_window.h"

namespace {
DisplayStep failing = DisplayStep::None;
DisplayCalls calls;

// The window that goes full screen for w: its screen window, or its own top-level window.
QWidget* FullScreenWindowOf(QWidget* w)
{
    if (TScreenWindow* s = TScreenWindow::Of(w)) return s;
    return w->window();
}
} // namespace

void SetDisplayFailure(DisplayStep step) { failing = step; }
DisplayCalls DisplayCallCounts() { return calls; }
void ResetDisplayCalls() { calls = {}; }

int DirectDrawCreateEx(const void* device, DisplayObject** out)
{
    ++calls.creates;
    *out = nullptr;
    // Only a null device is accepted. Another device, the test's Create failure, or no primary
    // screen all fail with *out left null.
    if (failing == DisplayStep::Create || device != nullptr || !QGuiApplication::primaryScreen()) return DDERR_GENERIC;
    *out = new DisplayObject;
    return DD_OK;
}

int DisplayObject::SetCooperativeLevel(QWidget* window, unsigned flags)
{
    ++calls.levels;
    if (failing == DisplayStep::CooperativeLevel || !window) return DDERR_GENERIC;
    // Both flag bits are needed: 0x11 passes, while 0x01 alone fails.
    if (!(flags & DDSCL_FULLSCREEN) || !(flags & DDSCL_EXCLUSIVE)) return DDERR_GENERIC;
    window_ = window;
    return DD_OK;
}

int DisplayObject::SetDisplayMode(int width, int height, int bitsPerPixel, int, int)
{
    ++calls.modes;
    if (failing == DisplayStep::DisplayMode || !window_) return DDERR_GENERIC;
    // Only the screen window's size at 16 bits passes; the refresh rate and flags are ignored.
    if (width != TScreenWindow::Width || height != TScreenWindow::Height || bitsPerPixel != 16) return DDERR_GENERIC;
    QWidget* w = FullScreenWindowOf(window_);
    // The screen window has its own way in; any other window is sized to its screen and shown full
    // screen.
    if (auto* s = qobject_cast<TScreenWindow*>(w)) {
        s->EnterDisplayMode();
    } else {
        if (QScreen* sc = w->screen()) w->setGeometry(sc->geometry());
        w->showFullScreen();
    }
    modeSet_ = true;
    return DD_OK;
}

void DisplayObject::Release()
{
    ++calls.releases;
    // Only a mode set here is undone. If the window was destroyed meanwhile, the QPointer is null
    // and nothing is restored.
    if (modeSet_ && window_) {
        QWidget* w = FullScreenWindowOf(window_);
        if (auto* s = qobject_cast<TScreenWindow*>(w)) s->LeaveDisplayMode();
        else w->showNormal();
    }
    // The object frees itself, so no pointer to it may be used after Release.
    delete this;
}
