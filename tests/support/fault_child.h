#pragma once
// Writers under faults: a piece of a test runs in a child process on a disk that is full, or in
// a folder it may not write, or is killed in the middle of what it does.
#include <functional>
#include <string>
#include <vector>

struct ChildFaults {
    // Writes that would make a file larger than this many bytes fail with EFBIG, as on a full
    // disk (the signal such a write raises is ignored). Negative: no limit.
    long long fileSizeLimit = -1;
    // The child runs as a user who owns nothing of the test's (root becomes "nobody"), so a
    // folder without write permission for others refuses it even when the tests run as root.
    bool asStranger = false;
};

struct ChildResult {
    // The child's exit status, or 128 + the signal that ended it.
    int status = -1;
    // What body returned, as the parent sees it.
    std::string report;
};

// Runs body in a child process under the faults and waits for it to end. body may also exec
// another program: its exit status then becomes the child's.
ChildResult RunInChild(const std::function<std::string()>& body, const ChildFaults& faults);

// Starts body in a child process that runs until killed; returns its process id.
int StartChild(const std::function<void()>& body);

// Kills the child started by StartChild and waits for it.
void KillChild(int pid);

// Waits for the child started by StartChild to end on its own; its exit status (0 when body
// returned), or 128 + the signal that ended it.
int WaitForChild(int pid);

// Lets "nobody" pass through folder (and read what it holds), for tests that run the child as
// a stranger in a folder the test made private.
void OpenToStrangers(const std::string& folder);

// The faults every writer is tested against: a disk that is full before the file is written
// whole, and a folder the writer may not write.
struct WriterFault {
    const char* name;
    ChildFaults faults;
    bool readOnlyFolder;
};
// room: how many bytes of the file fit on the full disk (less than the file's size).
std::vector<WriterFault> WriterFaults(long long room);

// Runs body in a child under the fault; for a read-only folder the folder loses its write
// permission while the child runs.
ChildResult RunUnderFault(const WriterFault& fault, const std::string& folder, const std::function<std::string()>& body);

// The names in folder (not its sub-folders' names), sorted.
std::vector<std::string> NamesIn(const std::string& folder);

// The file a writer saves in the fault tests: name in folder, which the faults are of, holding
// old with the permissions mode before each save. links are symbolic links (in other folders)
// through which the writer reaches the file: each must stay the link it was, and nothing may be
// put beside it. While the writer runs their folders are open to it, so that a writer that
// wrongly wrote beside a link could.
struct SavedFile {
    std::string folder;
    std::string name;
    std::string old;
    unsigned mode = 0644;
    std::vector<std::string> links = {};
};

// A writer under each fault of WriterFaults(room) in turn: the file holds its old content, then
// body saves it in the child and says what the user was shown. The child must end well, having
// shown `shown`, and leave the old file whole, with its permissions, and nothing beside it.
// For a child that runs as a stranger, the file is the stranger's own, as a player's files are.
void ExpectFaultsKeepTheOldFile(long long room, const SavedFile& file, const std::function<std::string()>& body,
                                const std::string& shown);
// The same for the file name in folder holding old, reached without links.
void ExpectFaultsKeepTheOldFile(long long room, const std::string& folder, const std::string& name,
                                const std::string& old, const std::function<std::string()>& body,
                                const std::string& shown);

// A writer killed in the middle of its saves of name in folder, which it makes over and over in
// a child, as soon as a temporary file of one of them is seen: after each kill, one more save
// (in this process) must leave the file with nothing beside it. The kills go on until a few of
// them have left a temporary file behind, and the test fails when none ever did, since the
// removal was then not tried.
void ExpectASaveClearsWhatKilledSavesLeft(const std::string& folder, const std::string& name,
                                          const std::function<void()>& save);
