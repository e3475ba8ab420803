#pragma once
// The seeded random numbers of the tests' stand-in hosts: an xorshift generator, so that a run
// of the rules repeats draw for draw from the same start.
#include <cstdint>

class XorShift {
public:
    explicit XorShift(uint64_t state = 1) : state_(state ? state : 1) {}

    // A number from 0 to n - 1, as the host's Random(n) gives it; 0 for n <= 0.
    int Roll(int n)
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return n > 0 ? static_cast<int>(state_ % static_cast<uint64_t>(n)) : 0;
    }

private:
    uint64_t state_;
};
