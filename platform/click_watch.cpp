#include "platform/click_watch.h"

void ClickWatch::Pressed(const QMouseEvent& e)
{
    if (e.button() != Qt::LeftButton) return;
    leftDown_ = true;
    secondOfDouble_ = false;
    lastPress_ = e.timestamp();
}

bool ClickWatch::DoubleClicked(const QMouseEvent& e)
{
    if (e.button() != Qt::LeftButton) return false;
    // A press that came as one carries the double click's time stamp; its release may have been
    // served before the double click, while the press's own handler let the message loop run.
    bool pressedAlready = leftDown_ || lastPress_ == e.timestamp();
    leftDown_ = secondOfDouble_ = true;
    return !pressedAlready;
}

bool ClickWatch::Released(const QWidget& w, const QMouseEvent& e)
{
    if (e.button() != Qt::LeftButton) return false;
    bool click = leftDown_ && !secondOfDouble_ && w.rect().contains(e.position().toPoint());
    leftDown_ = secondOfDouble_ = false;
    return click;
}
