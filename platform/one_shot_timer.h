#pragma once
// A timer with the interval rules the game relies on: an interval of 0 is idle, a new interval
// starts a new delay, and setting the interval it already has leaves a running delay alone.
#include <functional>

#include <QObject>
#include <QTimer>

class OneShotTimer : public QObject {
    Q_OBJECT
public:
    explicit OneShotTimer(QObject* parent = nullptr);

    // Sets the interval in ms: 0 stops the timer; the value it already has changes nothing.
    void SetInterval(int ms);
    int Interval() const { return interval_; }

    // What runs when the delay has passed; the timer goes on firing every interval until it is
    // set to 0, as the original does.
    std::function<void()> OnTimer;

private:
    QTimer timer_;
    int interval_ = 0;
};
