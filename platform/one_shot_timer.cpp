#include "platform/one_shot_timer.h"

#include <algorithm>
#include <vector>

#include "platform/vcl.h"

namespace {
// Every timer that exists, for the virtual clock to look at.
std::vector<OneShotTimer*>& AllTimers()
{
    static std::vector<OneShotTimer*> timers;
    return timers;
}
} // namespace

OneShotTimer::OneShotTimer(QObject* parent) : QObject(parent)
{
    // The delays are the game's own pace (3.8 s to the next level, 3.1 s to the scores): a
    // precise timer keeps them to the millisecond, where a coarse one may be 5 % off.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { Fire(); });
    AllTimers().push_back(this);
}

OneShotTimer::~OneShotTimer()
{
    auto& all = AllTimers();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void OneShotTimer::SetInterval(int ms)
{
    if (ms < 0) ms = 0;
    if (ms == interval_) return;
    interval_ = ms;
    timer_.stop();
    virtual_ = false;
    if (ms == 0) return;
    if (VirtualTimeOn()) {
        virtual_ = true;
        deadline_ = TickCountMs() + ms;
    } else {
        timer_.start(ms);
    }
}

void OneShotTimer::Fire()
{
    if (!OnTimer) return;
    // The action's error is shown here: it must not cross the message loop.
    try {
        OnTimer();
    } catch (const std::exception& e) {
        ShowException(e);
    }
}

void OneShotTimer::FireDueVirtualTimers()
{
    // A timer's action may run the message loop, start or stop timers, or delete one: work on
    // a copy of the list and check that each timer still exists and is still due.
    std::vector<OneShotTimer*> due;
    long long now = TickCountMs();
    for (OneShotTimer* t : AllTimers())
        if (t->virtual_ && t->interval_ > 0 && t->deadline_ <= now) due.push_back(t);
    for (OneShotTimer* t : due) {
        auto& all = AllTimers();
        if (std::find(all.begin(), all.end(), t) == all.end()) continue;
        if (!t->virtual_ || t->interval_ == 0 || t->deadline_ > now) continue;
        t->deadline_ = now + t->interval_;
        t->Fire();
    }
}
