/*
 * Makes named pipes and runs a background thread that, once a delay has passed, keeps opening each
 * pipe for writing so a blocked reader reaches end of file; the destructor stops and joins that
 * thread.
 */
#include "pipe_watchdog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

void MakePipe(const std::string& path)
{
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    if (mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("cannot make the pipe " + path);
}

PipeWatchdog::PipeWatchdog(std::vector<std::string> pipes, int afterMs) : pipes_(std::move(pipes))
{
    thread_ = std::thread([this, afterMs] {
        const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(afterMs);
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (std::chrono::steady_clock::now() < due) continue;
            for (const std::string& p : pipes_) {
                // A non-blocking write open fails while no reader has the pipe open, so each
                // success is one reader let go.
                int fd = open(p.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd < 0) continue;
                close(fd);
                ++released_;
            }
        }
    });
}

PipeWatchdog::~PipeWatchdog()
{
    stop_ = true;
    thread_.join();
}
