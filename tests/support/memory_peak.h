#pragma once
// The memory a process takes over a stretch of a test: its peak resident size since the object
// was made, less what it held then. Under AddressSanitizer, which keeps freed memory aside for a
// while to catch late uses of it, the resident size counts what was freed too; there it is the
// memory still allocated when asked, less what was allocated when the object was made.

class MemoryPeak {
public:
    MemoryPeak();
    // Megabytes the peak has grown since the object was made.
    long GrownMb() const;

private:
    long start_;  // kB resident (or allocated, under AddressSanitizer) when the peak was reset
};
