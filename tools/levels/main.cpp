// Level generator: turns the levels kept as map text in <data sources>/levels/NN-name.txt into the
// game's level files <data folder>/FELDS/FELD.NN. The levels are numbered from 00 without a gap;
// level files left from levels that no longer exist are removed.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/feld_codec.h"
#include "common/file_access.h"
#include "common/level_text.h"

namespace fs = std::filesystem;

namespace {

// The level number of a source file named "NN-name.txt" or "NN.txt", or -1.
int LevelNumberOf(const fs::path& file)
{
    const std::string name = file.filename().string();
    if (file.extension() != ".txt" || name.size() < 6) return -1;
    if (!std::isdigit(static_cast<unsigned char>(name[0])) || !std::isdigit(static_cast<unsigned char>(name[1])))
        return -1;
    if (name[2] != '-' && name[2] != '.') return -1;
    return (name[0] - '0') * 10 + (name[1] - '0');
}

bool ReadText(const fs::path& file, std::string& text)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return !in.bad();
}

// Writes the level file whole or not at all: a failed write never leaves half a level behind.
bool WriteBytes(const fs::path& file, const std::vector<uint8_t>& bytes)
{
    return WriteFileWhole(file.string(), std::string(bytes.begin(), bytes.end()));
}

// True for a level file name "FELD.<digits>".
bool IsLevelFileName(const std::string& name)
{
    if (name.rfind("FELD.", 0) != 0 || name.size() == 5) return false;
    for (size_t i = 5; i < name.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <data sources> <data folder>\n", argv[0]);
        return 2;
    }
    const fs::path sources = fs::path(argv[1]) / "levels";
    const fs::path target = fs::path(argv[2]) / FeldsDir;

    std::map<int, fs::path> levels;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(sources, ec)) {
        const int n = LevelNumberOf(entry.path());
        if (n < 0) continue;
        if (!levels.emplace(n, entry.path()).second) {
            std::fprintf(stderr, "make_levels: two sources for level %02d\n", n);
            return 1;
        }
    }
    if (ec || levels.empty()) {
        std::fprintf(stderr, "make_levels: no levels in %s\n", sources.string().c_str());
        return 1;
    }
    if (levels.rbegin()->first != static_cast<int>(levels.size()) - 1) {
        std::fprintf(stderr, "make_levels: the levels are not numbered from 00 without a gap\n");
        return 1;
    }

    fs::create_directories(target, ec);
    std::set<std::string> written;
    for (const auto& [n, file] : levels) {
        std::string text, error;
        std::vector<int8_t> values;
        if (!ReadText(file, text)) {
            std::fprintf(stderr, "make_levels: cannot read %s\n", file.string().c_str());
            return 1;
        }
        if (!ParseLevelText(text, values, error)) {
            std::fprintf(stderr, "make_levels: %s: %s\n", file.string().c_str(), error.c_str());
            return 1;
        }
        const std::string name = FeldFileName(n);
        if (!WriteBytes(target / name, EncodeFeld(values))) {
            std::fprintf(stderr, "make_levels: cannot write %s\n", (target / name).string().c_str());
            return 1;
        }
        written.insert(name);
    }
    for (const auto& entry : fs::directory_iterator(target, ec)) {
        const std::string name = entry.path().filename().string();
        if (IsLevelFileName(name) && !written.count(name)) fs::remove(entry.path(), ec);
    }
    std::printf("make_levels: %zu levels\n", levels.size());
    return 0;
}
