/*
 * Sets up symbolic links in a test folder so a save can be checked through them. A LinkedFile
 * builds one layout from LinkLayouts on construction, records the names in each folder involved,
 * and removes what it made on destruction; ExpectSaved compares against that record.
 * ExpectFaultsKeepTheOldFileAlsoThroughLinks runs the fault checks on the plain file, then once
 * per layout.
 */
#include "linked_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

std::vector<LinkLayout> LinkLayouts(const std::string& folder, const std::string& name)
{
    return {
        {"a relative link", {{name, "store/" + name}}, "store/" + name},
        {"a link to a link", {{name, folder + "/hop/" + name}, {"hop/" + name, "../store/kept"}}, "store/kept"},
        {"a link to no file yet", {{name, "store/new"}}, "store/new", false},
    };
}

LinkedFile::LinkedFile(const std::string& folder, const LinkLayout& layout, const std::optional<std::string>& old)
    : folder_(folder), layout_(layout)
{
    auto makeFolder = [this](const fs::path& f) {
        if (fs::exists(f)) return;
        fs::create_directories(f);
        // Only folders that did not exist are recorded, so the destructor never removes a folder
        // the test found in place.
        madeFolders_.push_back(f.string());
    };
    makeFolder(FileFolder());
    for (const auto& [link, holds] : layout_.links) {
        const fs::path at = fs::path(folder_) / link;
        makeFolder(at.parent_path());
        // create_symlink fails when the name is taken, so any leftover entry goes first.
        fs::remove(at);
        fs::create_symlink(holds, at);
    }
    fs::remove(File());
    if (old) std::ofstream(File(), std::ios::binary) << *old;
    std::vector<std::string> folders = {folder_, FileFolder()};
    for (const auto& link : Links()) folders.push_back(fs::path(link).parent_path().string());
    // The snapshot follows the file's writing, so the old file's own name is already part of it.
    for (const std::string& f : folders) names_.emplace_back(f, NamesIn(f));
}

LinkedFile::~LinkedFile()
{
    std::error_code ec;
    for (const std::string& link : Links()) fs::remove(link, ec);
    // Folders go after the links, in reverse order of making; the error_code forms keep the
    // destructor from throwing.
    for (auto f = madeFolders_.rbegin(); f != madeFolders_.rend(); ++f) fs::remove_all(*f, ec);
}

std::string LinkedFile::File() const { return (fs::path(folder_) / layout_.file).string(); }

std::string LinkedFile::FileFolder() const { return fs::path(File()).parent_path().string(); }

std::vector<std::string> LinkedFile::Links() const
{
    std::vector<std::string> paths;
    for (const auto& link : layout_.links) paths.push_back((fs::path(folder_) / link.first).string());
    return paths;
}

void LinkedFile::ExpectSaved(const std::string& now) const
{
    SCOPED_TRACE(layout_.what);
    for (const auto& [link, holds] : layout_.links) {
        const fs::path at = fs::path(folder_) / link;
        ASSERT_TRUE(fs::is_symlink(at)) << link << " is still a link";
        EXPECT_EQ(fs::read_symlink(at).string(), holds);
    }
    ASSERT_TRUE(fs::is_regular_file(File()));
    std::ifstream in(File(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), now) << "the file at the links' end";
    const std::string own = fs::path(File()).filename().string();
    for (const auto& [f, before] : names_) {
        std::vector<std::string> expected = before;
        // The file's own name may be new only in its own folder, as in the layout whose file is
        // absent before the save; it is added once and the list re-sorted.
        if (f == FileFolder() && std::find(expected.begin(), expected.end(), own) == expected.end()) {
            expected.push_back(own);
            std::sort(expected.begin(), expected.end());
        }
        EXPECT_EQ(NamesIn(f), expected) << "in " << f;
    }
}

void ExpectFaultsKeepTheOldFileAlsoThroughLinks(long long room, const SavedFile& file,
                                               const std::function<std::string()>& body, const std::string& shown)
{
    ExpectFaultsKeepTheOldFile(room, file, body, shown);
    // The plain file is removed so its name is free for each layout's first link.
    fs::remove(fs::path(file.folder) / file.name);
    for (const LinkLayout& layout : LinkLayouts(file.folder, file.name)) {
        // A layout without a file before the save has no old file to keep, so the fault check
        // skips it.
        if (!layout.fileThere) continue;
        SCOPED_TRACE(layout.what);
        LinkedFile linked(file.folder, layout, file.old);
        ExpectFaultsKeepTheOldFile(room,
                                   SavedFile{linked.FileFolder(), fs::path(linked.File()).filename().string(), file.old,
                                             file.mode, linked.Links()},
                                   body, shown);
    }
}
