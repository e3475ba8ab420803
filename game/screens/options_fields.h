#pragma once
// "Options.dat" as its 29 fields, without the settings window: the speed text; player 1's
// control index and the name and code of his six keys (up, down, left, right, fire, menu); the
// same for player 2; the sound switch; the music switch. The reader ignores the lines and takes
// the fields in order, split at any run of white space; the writer lays them out in five lines
// ended by CR LF, the two players' lines with a blank after every field.
#include <cstddef>
#include <string>
#include <vector>

inline constexpr int OptionsFieldCount = 29;
// The fields of a player's line: the control index, then six pairs of key name and code.
inline constexpr int PlayerOptionsFields = 13;
// A text field holds at most this many characters; a number field is limited by its value only.
inline constexpr size_t OptionsFieldMaxLength = 49;

// One field as the file holds it: its text, and for a number field also its value.
struct OptionsField {
    std::string Text;
    int Number = 0;
};

// Whether field i (0 to 28, in file order) is a number: the control indices and the key codes.
bool OptionsFieldIsNumber(int i);

// The fields of a settings file, in order, as far as they can be read, and why the reading
// stopped before the 29th (empty when it did not): the file ends early, a text field is longer
// than 49 characters, or a number field holds no 32-bit number. Nothing after the 29th is looked
// at.
struct OptionsFields {
    std::vector<OptionsField> Fields;
    std::string Error;
};
OptionsFields ReadOptionsFields(const std::string& bytes);

// The file's five lines for the 29 fields: a number field is written from its Number, a text
// field from its Text.
std::string OptionsFileText(const std::vector<OptionsField>& fields);
