#include "platform/click_watch.h"

void ClickWatch::Pressed(const QMouseEvent& e)
{
    if (e.button() != Qt::LeftButton) return;
    leftDown_ = true;
    secondOfDouble_ = false;
}

void ClickWatch::DoubleClicked(const QMouseEvent& e)
{
    if (e.button() == Qt::LeftButton) secondOfDouble_ = true;
}

bool ClickWatch::Released(const QWidget& w, const QMouseEvent& e)
{
    if (e.button() != Qt::LeftButton) return false;
    bool click = leftDown_ && !secondOfDouble_ && w.rect().contains(e.position().toPoint());
    leftDown_ = secondOfDouble_ = false;
    return click;
}
