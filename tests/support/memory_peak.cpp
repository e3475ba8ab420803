#include "support/memory_peak.h"

#include <fstream>
#include <string>

namespace {

// A field of the process's status, in kB.
long Read(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    long kb = 0;
    while (status >> word)
        if (word == field && status >> kb) break;
    return kb;
}

// Resets the peak to what the process holds now; returns that, in kB.
long Reset()
{
    std::ofstream("/proc/self/clear_refs") << "5";
    return Read("VmRSS:");
}

} // namespace

MemoryPeak::MemoryPeak() : start_(Reset()) {}

long MemoryPeak::GrownMb() const { return (Read("VmHWM:") - start_) / 1024; }
