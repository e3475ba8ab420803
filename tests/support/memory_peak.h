#pragma once
// The memory a process takes over a stretch of a test: its peak resident size since the object
// was made, less what it held then.

class MemoryPeak {
public:
    MemoryPeak();
    // Megabytes the peak has grown since the object was made.
    long GrownMb() const;

private:
    long start_;  // kB resident when the peak was reset
};
