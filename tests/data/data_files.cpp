/*
 * Helpers for the data tests: reading whole files, writing one encoded level file, making a
 * temporary folder that is removed when it goes away, and running a generator through the shell
 * with its stderr kept in a file inside such a folder.
 */
#include "data_files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>

#include "common/feld_codec.h"

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    // Copies the whole stream at once; binary mode keeps the bytes as they are.
    out << in.rdbuf();
    return out.str();
}

void WriteLevelFile(const std::string& dataDir, int n, const std::vector<int8_t>& values)
{
    // Creates the levels folder first, since the stream opened below could not create it.
    std::filesystem::create_directories(dataDir + FeldsDir);
    const std::vector<uint8_t> bytes = EncodeFeld(values);
    std::ofstream(FeldPath(dataDir, n), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TempFolder::TempFolder()
{
    // mkdtemp overwrites the trailing XXXXXX in place, so the pattern has to be a writable string
    // that ends with them.
    std::string pattern = (std::filesystem::temp_directory_path() / "zarv-data-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    // The error_code overload keeps the destructor from throwing.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

int RunGenerator(const std::string& tool, const std::string& sources, const std::string& data,
                 std::string* errors)
{
    // The log folder lives until the function returns, after the error file has been read.
    TempFolder log;
    const std::string errorFile = log.Path() + "/stderr.txt";
    // Each argument is single-quoted so the shell passes paths with spaces unchanged.
    const std::string command = "'" + tool + "' '" + sources + "' '" + data + "' 2>'" + errorFile + "'";
    int status = std::system(command.c_str());
    if (errors) *errors = FileBytes(errorFile);
    // An exit code of 1 is returned as 1; -1 means the tool did not exit normally.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> FilesUnder(const std::string& folder)
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(std::filesystem::relative(entry.path(), folder).string());
    // Sorting makes the list independent of directory order, so two listings can be compared.
    std::sort(files.begin(), files.end());
    return files;
}
