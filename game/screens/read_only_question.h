#pragma once
// The save of one of the game's data files, with the question the game asks first when the file
// is read-only.
#include <functional>
#include <string>

// The texts of the question and of its two ways to end.
struct TReadOnlyTexts {
    const char* question;   // asked with Yes and No
    const char* notSaved;   // shown when the answer is not Yes
    const char* unable;     // the error when the file cannot be made writable
};

// Saves name with bytes() as its whole new content. A file that is read-only (its attributes
// exactly read-only) is written only after the player answered Yes to the question and it was
// made writable; otherwise the message of the way it ended is shown and nothing is written. When
// the write fails the error `failed` is shown and the file is left as it was, read-only again
// when the question had made it writable.
void SaveDataFile(const char* name, const TReadOnlyTexts& texts, const char* failed,
                  const std::function<std::string()>& bytes);
