#pragma once
// Helpers of the data tests: whole files, temporary folders and runs of the data generators.
#include <cstdint>
#include <string>
#include <vector>

// The bytes of a file, or an empty string when it cannot be read.
std::string FileBytes(const std::string& path);

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Writes the FeldSize values of a level as level n of the data folder dataDir (ending with '/').
void WriteLevelFile(const std::string& dataDir, int n, const std::vector<int8_t>& values);

// Runs `tool <sources> <data>`; returns its exit status and puts what it wrote to stderr into
// *errors when given.
int RunGenerator(const std::string& tool, const std::string& sources, const std::string& data,
                 std::string* errors = nullptr);

// The paths of all regular files under folder, relative to it, sorted.
std::vector<std::string> FilesUnder(const std::string& folder);
