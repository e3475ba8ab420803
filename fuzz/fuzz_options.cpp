// The settings file's reader on any bytes: the fields LoadOptions applies to the settings window.
// Properties: every field read is one word, a text field of 1 to 49 characters, and every
// number field holds a 32-bit number; a file cut short says why; and settings that load, save and load again are the same
// settings, saved as the same bytes.
#include <cstdint>
#include <string>

#include "common/blanks.h"
#include "fuzz/fuzz_check.h"
#include "game/screens/options_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const OptionsFields read = ReadOptionsFields(bytes);
    FUZZ_CHECK(read.Fields.size() <= static_cast<size_t>(OptionsFieldCount));
    FUZZ_CHECK(read.Error.empty() == (read.Fields.size() == static_cast<size_t>(OptionsFieldCount)));
    for (size_t i = 0; i < read.Fields.size(); ++i) {
        const OptionsField& f = read.Fields[i];
        FUZZ_CHECK(!f.Text.empty());
        // Only a text field has a length limit; a number of any length is read by its value.
        FUZZ_CHECK(OptionsFieldIsNumber(static_cast<int>(i)) || f.Text.size() <= OptionsFieldMaxLength);
        for (char c : f.Text) FUZZ_CHECK(!IsBlank(c));
    }
    if (!read.Error.empty()) return 0;

    const std::string saved = OptionsFileText(read.Fields);
    const OptionsFields again = ReadOptionsFields(saved);
    FUZZ_CHECK(again.Error.empty());
    for (int i = 0; i < OptionsFieldCount; ++i) {
        if (OptionsFieldIsNumber(i)) FUZZ_CHECK(again.Fields[i].Number == read.Fields[i].Number);
        else FUZZ_CHECK(again.Fields[i].Text == read.Fields[i].Text);
    }
    FUZZ_CHECK(OptionsFileText(again.Fields) == saved);
    return 0;
}
