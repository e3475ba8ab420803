#pragma once
// A flag held up for as long as a scope runs: a menu action or a read of a data file marks itself
// busy, so that the handlers its runs of the message loop serve do not start another inside it.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~ScopedFlag() { flag_ = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag_;
};
