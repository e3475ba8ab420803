#pragma once
// Reading the generator's text sources and writing the files it makes.
#include <string>
#include <vector>

// The lines of a text file without their line ends (LF or CR LF); throws when it cannot be read.
std::vector<std::string> ReadLines(const std::string& path);

// A line of a source file that holds something: its text without the blanks around it, and
// "<file>:<line number>" to name it in messages.
struct SourceLine {
    std::string text;
    std::string where;
};

// The lines of a source file that are neither blank nor notes (lines starting with "#").
std::vector<SourceLine> SourceLines(const std::string& path);

// Writes bytes to path whole or not at all, making its folders first; throws when the file
// cannot be written, leaving the old file as it was.
void WriteBytes(const std::string& path, const std::string& bytes);

// The blank-separated words of a line.
std::vector<std::string> Words(const std::string& line);

// The line with leading and trailing blanks and tabs removed.
std::string Trimmed(const std::string& line);

// A decimal integer from text; throws with `what` in the message when it is not one.
int ParseInt(const std::string& text, const std::string& what);
