#pragma once
// A file the program saves under a fixed name, kept elsewhere by a player through symbolic
// links: the ways such links are laid out, and what a save through them must leave.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fault_child.h"

struct LinkLayout {
    const char* what;
    // Each link as (its name in the folder, the text it holds), in the order they are made.
    std::vector<std::pair<std::string, std::string>> links;
    // The file at the end of the chain, as a name in the folder.
    std::string file;
    // Whether that file is there before the save.
    bool fileThere = true;
};

// The layouts for the name `name` in folder (an absolute path): a relative link into a sub
// folder; an absolute link to a relative link that climbs out of its folder with ".."; a link
// to a file that is not there yet.
std::vector<LinkLayout> LinkLayouts(const std::string& folder, const std::string& name);

// Makes the layout's links in folder, and its file holding old when given (the file is missing
// otherwise); then remembers every name in the folders involved, to compare after a save. Takes
// the links and the folders it made away again when it goes.
class LinkedFile {
public:
    LinkedFile(const std::string& folder, const LinkLayout& layout, const std::optional<std::string>& old);
    ~LinkedFile();
    LinkedFile(const LinkedFile&) = delete;
    LinkedFile& operator=(const LinkedFile&) = delete;
    // The path of the file at the end of the chain.
    std::string File() const;
    // The folder of the file at the end of the chain.
    std::string FileFolder() const;
    // The links' paths.
    std::vector<std::string> Links() const;
    // After a save: every link holds what it held, the file holds `now`, and no folder holds a
    // name it did not hold before, but the file's own.
    void ExpectSaved(const std::string& now) const;

private:
    std::string folder_;
    LinkLayout layout_;
    std::vector<std::pair<std::string, std::vector<std::string>>> names_;
    std::vector<std::string> madeFolders_;
};

// A writer under each fault (ExpectFaultsKeepTheOldFile), saving file.name in file.folder: first
// the file itself, then through each layout of links to a file elsewhere that holds file.old
// with file.mode. Every time the old file must stay whole and the links as they were.
void ExpectFaultsKeepTheOldFileAlsoThroughLinks(long long room, const SavedFile& file,
                                               const std::function<std::string()>& body, const std::string& shown);
