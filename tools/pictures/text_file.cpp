/*
 * Small text helpers shared by the picture tools. They read lines, drop blanks and notes while
 * keeping "path:line" labels for error messages, split and trim text, parse whole numbers, and
 * write files with their folders created.
 */
#include "tools/pictures/text_file.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/file_access.h"

std::vector<std::string> ReadLines(const std::string& path)
{
    // Binary mode keeps line endings as stored; the '\r' of CRLF lines is stripped below so both
    // endings read the same.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<SourceLine> SourceLines(const std::string& path)
{
    std::vector<SourceLine> result;
    std::vector<std::string> lines = ReadLines(path);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Line numbers count every line of the file, skipped ones included, so the labels match
        // the file as written.
        std::string line = Trimmed(lines[i]);
        if (line.empty() || line[0] == '#') continue;
        result.push_back({line, path + ":" + std::to_string(i + 1)});
    }
    return result;
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::filesystem::path p(path);
    // Missing parent folders are created first; create_directories throws if it fails.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    std::string why;
    if (!WriteFileWhole(path, bytes, &why)) throw std::runtime_error("cannot write " + path + ": " + why);
}

std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

std::string Trimmed(const std::string& line)
{
    // Only spaces and tabs count as blanks here.
    const char* blanks = " \t";
    size_t first = line.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    size_t last = line.find_last_not_of(blanks);
    return line.substr(first, last - first + 1);
}

int ParseInt(const std::string& text, const std::string& what)
{
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be consumed: "12x", " 12", "+5" and values outside int's range all fail,
    // while "-5" is accepted.
    if (ec != std::errc() || ptr != end || text.empty())
        throw std::runtime_error(what + ": \"" + text + "\" is not a whole number");
    return value;
}
