#pragma once
// Numbers written as decimal text, as the settings file and the number boxes hold them.
#include <string>

// Decimal text to a 32-bit number: an optional sign, then one or more digits and nothing else.
// Returns false, leaving value alone, for any other text or a number out of range.
bool TryStrToInt(const std::string& s, int& value);
