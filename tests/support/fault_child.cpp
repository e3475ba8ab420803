/*
 * Runs pieces of a test in forked child processes, optionally under a file size limit or as user
 * and group 65534, and carries the child's returned text back through a pipe with its exit status.
 * RunUnderFault wraps RunInChild with the folder permission changes each WriterFault needs and
 * restores them afterwards. ExpectFaultsKeepTheOldFile lays the old file down before each fault
 * and checks afterwards that the file, its mode, its folder and any links are unchanged.
 * ExpectASaveClearsWhatKilledSavesLeft kills looping save children at random moments and checks
 * that the next save cleans up after them.
 */
#include "fault_child.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// The user and group id the child switches to when asStranger is set.
constexpr uid_t NobodyId = 65534;

void ApplyFaults(const ChildFaults& faults)
{
    if (faults.fileSizeLimit >= 0) {
        // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of killing the
        // child.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{static_cast<rlim_t>(faults.fileSizeLimit), static_cast<rlim_t>(faults.fileSizeLimit)};
        // Exit codes 120, 121 and 122 mark the child's own setup or pipe failures, so the parent
        // sees them as the status.
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(120);
    }
    // Only a root process can switch ids, so a run that is not root keeps its own user.
    if (faults.asStranger && geteuid() == 0) {
        // Groups and gid are dropped before the uid, since after setuid the process may no longer
        // change them.
        if (setgroups(0, nullptr) != 0 || setgid(NobodyId) != 0 || setuid(NobodyId) != 0) _exit(121);
    }
}

// Stopped or otherwise unexplained states give -1.
int StatusOf(int raw)
{
    if (WIFEXITED(raw)) return WEXITSTATUS(raw);
    if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
    return -1;
}

} // namespace

ChildResult RunInChild(const std::function<std::string()>& body, const ChildFaults& faults)
{
    int fds[2];
    // Close-on-exec means that if body execs another program, the write end closes with the exec,
    // and the parent's read ends instead of waiting for that program.
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("no child");
    if (pid == 0) {
        // Each side closes the end it does not use; without the parent's close below, read would
        // never see end of file.
        close(fds[0]);
        ApplyFaults(faults);
        const std::string report = body();
        size_t done = 0;
        while (done < report.size()) {
            ssize_t n = write(fds[1], report.data() + done, report.size() - done);
            if (n <= 0) _exit(122);
            done += static_cast<size_t>(n);
        }
        // _exit skips atexit handlers and the test framework's teardown in the child.
        _exit(0);
    }
    close(fds[1]);
    ChildResult result;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) result.report.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int raw = 0;
    waitpid(pid, &raw, 0);
    result.status = StatusOf(raw);
    return result;
}

int StartChild(const std::function<void()>& body)
{
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("no child");
    if (pid == 0) {
        body();
        _exit(0);
    }
    return pid;
}

void KillChild(int pid)
{
    kill(pid, SIGKILL);
    int raw = 0;
    waitpid(pid, &raw, 0);
}

int WaitForChild(int pid)
{
    int raw = 0;
    // A failed waitpid gives -1, not a status.
    if (waitpid(pid, &raw, 0) != pid) return -1;
    return StatusOf(raw);
}

void OpenToStrangers(const std::string& folder)
{
    struct stat st;
    // Adds read and search for others and keeps every other bit; if stat fails nothing changes.
    if (stat(folder.c_str(), &st) == 0) chmod(folder.c_str(), (st.st_mode & 07777) | 0005);
}

// A full disk with room bytes and no stranger, and a read-only folder written by a stranger with
// no size limit.
std::vector<WriterFault> WriterFaults(long long room)
{
    return {
        {"full disk", {room, false}, false},
        {"read-only folder", {-1, true}, true},
    };
}

ChildResult RunUnderFault(const WriterFault& fault, const std::string& folder, const std::function<std::string()>& body)
{
    struct stat st;
    if (stat(folder.c_str(), &st) != 0) throw std::runtime_error("no folder " + folder);
    OpenToStrangers(folder);
    // The stranger flag of this fault makes 0555 bind even when the tests run as root.
    if (fault.readOnlyFolder) chmod(folder.c_str(), 0555);
    ChildResult r = RunInChild(body, fault.faults);
    // Restores the mode read before OpenToStrangers, undoing both changes.
    chmod(folder.c_str(), st.st_mode & 07777);
    return r;
}

std::vector<std::string> NamesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string FolderOfLink(const std::string& link)
{
    return std::filesystem::path(link).parent_path().string();
}

} // namespace

void ExpectFaultsKeepTheOldFile(long long room, const SavedFile& file, const std::function<std::string()>& body,
                                const std::string& shown)
{
    const std::string path = file.folder + "/" + file.name;
    for (const WriterFault& fault : WriterFaults(room)) {
        SCOPED_TRACE(fault.name);
        // Each fault starts from a freshly written old file; the mode is set afterwards, since
        // ofstream creates the file with the default mode.
        std::filesystem::remove(path);
        std::ofstream(path, std::ios::binary) << file.old;
        chmod(path.c_str(), file.mode);
        // For a child that runs as a stranger, the file must be the stranger's own.
        if (fault.faults.asStranger && geteuid() == 0 && chown(path.c_str(), NobodyId, NobodyId) != 0)
            FAIL() << "cannot give the file to the stranger";
        struct Link {
            std::string path, holds, folder;
            std::vector<std::string> beside;
            unsigned folderMode;
        };
        std::vector<Link> links;
        for (const std::string& l : file.links) {
            // A failed stat leaves st zeroed, so that folder's recorded mode is 0.
            struct stat st {};
            stat(FolderOfLink(l).c_str(), &st);
            // The link's target and the names beside it are recorded before the run, to be
            // compared after it.
            links.push_back({l, std::filesystem::read_symlink(l).string(), FolderOfLink(l), NamesIn(FolderOfLink(l)),
                             st.st_mode & 07777});
        }
        // Link folders are writable by all only while the child runs, so that writing beside a
        // link is possible, and their modes come back right after.
        for (const Link& l : links) chmod(l.folder.c_str(), 0777);
        ChildResult r = RunUnderFault(fault, file.folder, body);
        for (const Link& l : links) chmod(l.folder.c_str(), l.folderMode);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.report, shown);
        EXPECT_EQ(FileBytes(path), file.old);
        struct stat st {};
        stat(path.c_str(), &st);
        EXPECT_EQ(st.st_mode & 07777, file.mode) << "the file keeps its permissions";
        // Only the file itself may remain: no temporary or backup beside it.
        EXPECT_EQ(NamesIn(file.folder), std::vector<std::string>{file.name});
        for (const Link& l : links) {
            SCOPED_TRACE(l.path);
            ASSERT_TRUE(std::filesystem::is_symlink(l.path));
            EXPECT_EQ(std::filesystem::read_symlink(l.path).string(), l.holds);
            EXPECT_EQ(NamesIn(l.folder), l.beside) << "nothing is put beside the link";
        }
    }
}

void ExpectFaultsKeepTheOldFile(long long room, const std::string& folder, const std::string& name,
                                const std::string& old, const std::function<std::string()>& body,
                                const std::string& shown)
{
    ExpectFaultsKeepTheOldFile(room, SavedFile{folder, name, old}, body, shown);
}

void ExpectASaveClearsWhatKilledSavesLeft(const std::string& folder, const std::string& name,
                                          const std::function<void()>& save)
{
    save();
    int leftBehind = 0;
    // At most 100 rounds, stopping early once 3 kills have left a temporary file behind.
    for (int round = 0; round < 100 && leftBehind < 3; ++round) {
        const int pid = StartChild([&] {
            for (;;) save();
        });
        // The kill falls as soon as a save has made its temporary file (or after a while).
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        // Busy-waits until a second name appears in the folder or 2 seconds pass.
        while (NamesIn(folder).size() < 2 && std::chrono::steady_clock::now() < giveUp) {
        }
        KillChild(pid);
        if (NamesIn(folder).size() > 1) ++leftBehind;
        // This save runs in this process and must remove whatever the killed child left.
        save();
        ASSERT_EQ(NamesIn(folder), std::vector<std::string>{name}) << "round " << round;
    }
    EXPECT_GT(leftBehind, 0) << "no kill fell in the middle of a save";
}
