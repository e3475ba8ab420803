/*
 * Parses a signed decimal into a 64-bit sum, stopping early once it is too large, then
 * range-checks the signed result.
 */
#include "common/decimal_text.h"

#include <climits>

bool TryStrToInt(const std::string& s, int& value)
{
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i == s.size()) return false;
    long long v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
        // Allows INT_MAX + 1 so that "-2147483648" parses; with a plus sign or no sign it fails
        // the final check.
        if (v > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (negative) v = -v;
    if (v < INT_MIN || v > INT_MAX) return false;
    value = static_cast<int>(v);
    return true;
}
