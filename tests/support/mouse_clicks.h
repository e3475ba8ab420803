#pragma once
// A double click as a widget gets it. On the game's screen (a page of the screen window) the
// second press comes as the double-click event alone; a window of its own gets that press first
// and then the double-click event with the press's time stamp.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

enum class DoubleClickKind { OnTheScreen, InAWindow };

// One left-button event at `at` of w, at time stamp ms.
inline void SendMouse(QWidget* w, QEvent::Type type, QPoint at, quint64 ms)
{
    Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    e.setTimestamp(ms);
    QApplication::sendEvent(w, &e);
}

// The second press of a double click (on the screen: the double-click event alone), at time
// stamp ms.
inline void SecondPress(QWidget* w, DoubleClickKind kind, QPoint at, quint64 ms)
{
    if (kind == DoubleClickKind::InAWindow) SendMouse(w, QEvent::MouseButtonPress, at, ms);
    SendMouse(w, QEvent::MouseButtonDblClick, at, ms);
}

inline void DoubleClick(QWidget* w, DoubleClickKind kind = DoubleClickKind::OnTheScreen, QPoint at = {})
{
    static quint64 clock = 1000;
    if (at.isNull()) at = w->rect().center();
    clock += 1000;
    SendMouse(w, QEvent::MouseButtonPress, at, clock);
    SendMouse(w, QEvent::MouseButtonRelease, at, clock + 50);
    SecondPress(w, kind, at, clock + 150);
    SendMouse(w, QEvent::MouseButtonRelease, at, clock + 200);
}
