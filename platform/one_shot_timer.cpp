#include "platform/one_shot_timer.h"

OneShotTimer::OneShotTimer(QObject* parent) : QObject(parent)
{
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (OnTimer) OnTimer();
    });
}

void OneShotTimer::SetInterval(int ms)
{
    if (ms == interval_) return;
    interval_ = ms;
    if (ms <= 0) timer_.stop();
    else timer_.start(ms);
}
