#pragma once
// The game's timers (the warp and game-over delays): an interval of 0 is idle, a new interval
// starts a new delay, and setting the interval it already has leaves a running delay alone. A
// running timer fires every interval until it is set to 0. Timers fire only while the message
// loop runs; in virtual time (tests) they fire from ProcessMessages once the virtual clock has
// passed their deadline.
#include <functional>

#include <QObject>
#include <QTimer>

class OneShotTimer : public QObject {
    Q_OBJECT
public:
    explicit OneShotTimer(QObject* parent = nullptr);
    ~OneShotTimer() override;

    // Sets the interval in ms: 0 stops the timer; the value it already has changes nothing.
    void SetInterval(int ms);
    int Interval() const { return interval_; }

    // What runs when the delay has passed.
    std::function<void()> OnTimer;

    // Fires every virtual-time timer whose deadline has passed, once each; ProcessMessages
    // calls it while virtual time is on.
    static void FireDueVirtualTimers();

private:
    void Fire();

    QTimer timer_;
    int interval_ = 0;
    bool virtual_ = false;
    long long deadline_ = 0;
};
