#pragma once
// Named pipes in place of files. A reader that opens one waits for a writer and would hold the
// test up for good; the watchdog lets such a reader go after a while (it opens each pipe for
// writing and closes it again, so the reader sees an empty file) and counts it, and the test
// then fails instead of hanging.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

// Makes a named pipe at path, in place of whatever was there.
void MakePipe(const std::string& path);

class PipeWatchdog {
public:
    explicit PipeWatchdog(std::vector<std::string> pipes, int afterMs = 100);
    ~PipeWatchdog();
    // How many times a reader had one of the pipes open and was let go.
    int Released() const { return released_; }
    PipeWatchdog(const PipeWatchdog&) = delete;
    PipeWatchdog& operator=(const PipeWatchdog&) = delete;

private:
    std::vector<std::string> pipes_;
    std::atomic<bool> stop_{false};
    std::atomic<int> released_{0};
    std::thread thread_;
};
