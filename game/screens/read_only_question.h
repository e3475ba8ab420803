#pragma once
// The question the game asks before it writes one of its data files that is read-only.

// The texts of the question and of its two ways to end.
struct TReadOnlyTexts {
    const char* question;   // asked with Yes and No
    const char* notSaved;   // shown when the answer is not Yes
    const char* unable;     // the error when the file cannot be made writable
};

// True when name may be written: it does not exist, is not read-only, or the player answered
// Yes and it was made writable. False, after the message of the way it ended, when the file must
// be left as it is.
bool MayWriteDataFile(const char* name, const TReadOnlyTexts& texts);
