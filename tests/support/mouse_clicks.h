#pragma once
// A double click as the window system delivers it to a widget: a press and a release, a second
// press followed by the double-click event, and the second release.
#include <QTest>
#include <QWidget>

inline void DoubleClick(QWidget* w, QPoint at = {})
{
    if (at.isNull()) at = w->rect().center();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
}
