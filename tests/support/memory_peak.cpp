#include "support/memory_peak.h"

#if defined(__SANITIZE_ADDRESS__)
#include <cstddef>

// The sanitizer's count of the bytes allocated and not yet freed (its runtime has it; not every
// compiler ships the header that declares it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();

namespace {

// What the program has allocated and not freed, in kB.
long AllocatedKb() { return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024); }

} // namespace

MemoryPeak::MemoryPeak() : start_(AllocatedKb()) {}

long MemoryPeak::GrownMb() const { return (AllocatedKb() - start_) / 1024; }

#else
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
#endif
