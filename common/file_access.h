#pragma once
// Opening the player's files safely. A reader opens a name only when it is a regular file: a
// folder reads as nothing, a named pipe or a device would hold the program up or never end. A
// writer replaces a file whole or not at all, so a full disk, a read-only folder or the program
// being killed in the middle of a save leaves the old file as it was.
#include <cstddef>
#include <cstdint>
#include <string>

// What a name stands for, after following symbolic links. A link that leads nowhere, and a name
// that cannot be looked at, are Missing.
enum class FileKind { Missing, Regular, Folder, Other };
FileKind KindOfFile(const std::string& name);

// Reads the regular file name into bytes, at most maxBytes of it (its head when it is longer).
// Returns false, with bytes empty and *why (when given) saying what was wrong, when the name is
// missing, a folder, anything else that is no regular file, or cannot be opened or read. The
// kind is checked before the file is opened and again on the opened file, so nothing that
// stands in its place at the last moment is read either.
bool ReadRegularFile(const std::string& name, std::string& bytes, size_t maxBytes = SIZE_MAX,
                     std::string* why = nullptr);

// What a reader with a bound made of a file.
enum class FileRead { Read, CannotRead, TooLarge };

// Reads the whole of the regular file name when it holds at most maxBytes. A bigger file is not
// read at all: TooLarge, with bytes empty and *why saying so, which each reader takes as a
// damaged file of its kind, so that a huge file costs neither the time nor the memory of reading
// it. A name ReadRegularFile refuses gives CannotRead, for the same reasons.
FileRead ReadFileUpTo(const std::string& name, std::string& bytes, size_t maxBytes, std::string* why = nullptr);

// Writes bytes as the whole new content of name: into a temporary file beside it, every write,
// the flush to the disk and the close checked, then renamed over the old file (keeping its
// permissions). The temporary file is hidden and carries the programs' mark
// (".NAME.zarv-save-" and six letters or digits), and the save holds a lock on it until it has
// been renamed. A name that is a symbolic link (or a chain of them) is written through: the file
// at the chain's end is replaced, or made when the last link leads nowhere, and the links stay.
// Returns false, with *why (when given) saying what went wrong, when any step fails or the chain
// loops or ends in something that is no regular file; the old file is then as it was and no
// temporary file is left. A save that succeeds also removes the temporary files that earlier
// saves of the same file left behind when the program was killed in the middle of them: those
// of its kind that no save holds. A save of another game under way in the same folder, and any
// file of the player's own, stay.
bool WriteFileWhole(const std::string& name, const std::string& bytes, std::string* why = nullptr);
