#pragma once
// Clicks as the game's controls count them: the left button pressed and released over a control
// is one click. The second press of a double click comes as a double-click event (on the game's
// screen in place of a press, in a window of its own after one) and makes no click of its own,
// so a double click is one click.
#include <QMouseEvent>
#include <QWidget>

class ClickWatch {
public:
    // Called with each press and double-click event of the control. DoubleClicked is true when
    // the double click stands for a press that did not come as one.
    void Pressed(const QMouseEvent& e);
    bool DoubleClicked(const QMouseEvent& e);
    // Called with each release over control w: true when it completes a click.
    bool Released(const QWidget& w, const QMouseEvent& e);

private:
    bool leftDown_ = false;
    bool secondOfDouble_ = false;
    quint64 lastPress_ = 0;  // the time stamp of the last left press
};
