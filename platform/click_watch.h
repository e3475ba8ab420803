#pragma once
// Clicks as the game's controls count them: the left button pressed and released over a control
// is one click. The second press of a double click comes with a double-click event and makes no
// click of its own, so a double click is one click.
#include <QMouseEvent>
#include <QWidget>

class ClickWatch {
public:
    // Called with each press and double-click event of the control.
    void Pressed(const QMouseEvent& e);
    void DoubleClicked(const QMouseEvent& e);
    // Called with each release over control w: true when it completes a click.
    bool Released(const QWidget& w, const QMouseEvent& e);

private:
    bool leftDown_ = false;
    bool secondOfDouble_ = false;
};
