// Opening the player's files safely: what each kind of name reads as, and writes that survive a
// full disk, a folder the program may not write and a kill in the middle of a save.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>

#include "common/file_access.h"
#include "support/fault_child.h"
#include "support/linked_file.h"
#include "support/pipe_watchdog.h"

namespace fs = std::filesystem;

namespace {

class FileAccess : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "zarv-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override
    {
        chmod(dir_.c_str(), 0700);
        fs::remove_all(dir_);
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const
    {
        std::ifstream in(Path(name), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The names in the folder other than the given ones.
    std::vector<std::string> Others(std::initializer_list<std::string> known) const
    {
        std::vector<std::string> others;
        for (const auto& e : fs::directory_iterator(dir_)) {
            std::string name = e.path().filename().string();
            if (std::find(known.begin(), known.end(), name) == known.end()) others.push_back(name);
        }
        return others;
    }
    // True when a save's temporary file stands beside "file" and a save holds its lock.
    bool HeldTemporary() const
    {
        const std::vector<std::string> names = Others({"file"});
        if (names.size() != 1) return false;
        const int fd = open(Path(names[0]).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        const bool held = flock(fd, LOCK_SH | LOCK_NB) != 0;
        close(fd);
        return held;
    }

    fs::path dir_;
};

TEST_F(FileAccess, OnlyRegularFilesAreRead)
{
    Write("file", "bytes");
    fs::create_directory(Path("folder"));
    MakePipe(Path("pipe"));
    struct Case {
        std::string name;
        std::string target;  // what a link of that name leads to; empty for no link
        FileKind kind;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"file", "", FileKind::Regular, ""},
        {"folder", "", FileKind::Folder, "Is a directory"},
        {"pipe", "", FileKind::Other, "Not a regular file"},
        {"/dev/null", "", FileKind::Other, "Not a regular file"},
        {"missing", "", FileKind::Missing, "No such file or directory"},
        {"link-to-file", "file", FileKind::Regular, ""},
        {"link-to-folder", "folder", FileKind::Folder, "Is a directory"},
        {"link-to-pipe", "pipe", FileKind::Other, "Not a regular file"},
        {"link-to-device", "/dev/null", FileKind::Other, "Not a regular file"},
        {"link-to-nothing", "missing", FileKind::Missing, "No such file or directory"},
    };
    PipeWatchdog watchdog({Path("pipe")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.target.empty()) fs::create_symlink(c.target, Path(c.name));
        const std::string path = c.name[0] == '/' ? c.name : Path(c.name);
        EXPECT_EQ(KindOfFile(path), c.kind);
        std::string bytes = "old", why;
        const auto start = std::chrono::steady_clock::now();
        const bool read = ReadRegularFile(path, bytes, SIZE_MAX, &why);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
        EXPECT_EQ(read, c.kind == FileKind::Regular);
        EXPECT_EQ(bytes, read ? "bytes" : "");
        EXPECT_EQ(why, read ? "" : c.why);
    }
    EXPECT_EQ(watchdog.Released(), 0) << "the pipe was opened";
    std::string head;
    ASSERT_TRUE(ReadRegularFile(Path("file"), head, 3));
    EXPECT_EQ(head, "byt") << "a longer file gives its head";
}

// A bound takes a file of up to its size whole and refuses a bigger one without reading it: a
// sparse file of 3 GiB costs no time.
TEST_F(FileAccess, AFileBiggerThanItsBoundIsRefusedUnread)
{
    Write("at-bound", std::string(1000, 'a'));
    Write("over-bound", std::string(1001, 'a'));
    Write("huge", "head");
    ASSERT_EQ(truncate(Path("huge").c_str(), 3LL << 30), 0);
    MakePipe(Path("pipe"));
    struct Case {
        const char* name;
        size_t bound;
        FileRead result;
        size_t size;  // of the bytes read
        const char* why;
    };
    const std::vector<Case> cases = {
        {"at-bound", 1000, FileRead::Read, 1000, ""},
        {"over-bound", 1000, FileRead::TooLarge, 0, "The file is larger than 1000 bytes"},
        {"over-bound", 1024, FileRead::Read, 1001, ""},
        {"huge", 64 << 10, FileRead::TooLarge, 0, "The file is larger than 64 KiB"},
        {"huge", 8 << 20, FileRead::TooLarge, 0, "The file is larger than 8 MiB"},
        {"missing", 1000, FileRead::CannotRead, 0, "No such file or directory"},
        {"pipe", 1000, FileRead::CannotRead, 0, "Not a regular file"},
    };
    PipeWatchdog watchdog({Path("pipe")});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " within " + std::to_string(c.bound));
        std::string bytes = "old", why;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(ReadFileUpTo(Path(c.name), bytes, c.bound, &why), c.result);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
        EXPECT_EQ(bytes.size(), c.size);
        EXPECT_EQ(why, c.why);
    }
    EXPECT_EQ(watchdog.Released(), 0) << "the pipe was opened";

    // Without a bound that refuses, the huge file gives its head as fast.
    std::string head;
    ASSERT_TRUE(ReadRegularFile(Path("huge"), head, 4));
    EXPECT_EQ(head, "head");
}

TEST_F(FileAccess, AWriteReplacesTheFileWholeAndKeepsItsPermissions)
{
    ASSERT_TRUE(WriteFileWhole(Path("new"), "first"));
    EXPECT_EQ(Read("new"), "first");
    Write("old", "old contents");
    chmod(Path("old").c_str(), 0640);
    fs::create_hard_link(Path("old"), Path("hard-link"));
    ASSERT_TRUE(WriteFileWhole(Path("old"), "new"));
    EXPECT_EQ(Read("old"), "new");
    struct stat st {};
    stat(Path("old").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(Read("hard-link"), "old contents") << "the old file is replaced, not written over";
    EXPECT_TRUE(Others({"new", "old", "hard-link"}).empty());
}

// A full disk and a folder the writer may not write: the write fails, the old file is whole and
// no temporary file is left.
TEST_F(FileAccess, AFailedWriteKeepsTheOldFileAndLeavesNothingBehind)
{
    const std::string old(3000, 'o');
    const std::string replacement(5000, 'n');
    struct Case {
        const char* fault;
        ChildFaults faults;
        bool readOnlyFolder;
    };
    const std::vector<Case> cases = {
        {"full disk", {4096, false}, false},
        {"full disk at the first byte", {0, false}, false},
        {"read-only folder", {-1, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        Write("file", old);
        OpenToStrangers(dir_.string());
        if (c.readOnlyFolder) chmod(dir_.c_str(), 0555);
        ChildResult r = RunInChild([&] {
            std::string why;
            return WriteFileWhole(Path("file"), replacement, &why) ? std::string("written") : "failed: " + why;
        }, c.faults);
        chmod(dir_.c_str(), 0700);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.report, c.readOnlyFolder ? "failed: Permission denied" : "failed: File too large");
        EXPECT_EQ(Read("file"), old);
        EXPECT_TRUE(Others({"file"}).empty());
    }
}

// A save killed at any moment leaves the old file or the new one, never a part of either.
TEST_F(FileAccess, AKilledSaveLeavesTheOldFileOrTheNewOne)
{
    const std::string a(200000, 'a'), b(150000, 'b');
    // The kills fall anywhere in the first three saves, however long a save takes here.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(WriteFileWhole(Path("file"), b));
    const auto save = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) / 3;
    Write("file", a);
    std::mt19937 random(15);
    std::uniform_int_distribution<long long> moment(0, 3 * save.count());
    int sawA = 0, sawB = 0;  // rounds that read back the one or the other
    for (int round = 0; round < 300; ++round) {
        int pid = StartChild([&] {
            for (int i = 0;; ++i) WriteFileWhole(Path("file"), i % 2 ? a : b);
        });
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        KillChild(pid);
        const std::string now = Read("file");
        ASSERT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
        (now == a ? sawA : sawB)++;
        // A save killed before its rename leaves its temporary file; the next save of the file
        // clears it away.
        if (!Others({"file"}).empty()) {
            ASSERT_TRUE(WriteFileWhole(Path("file"), now));
            ASSERT_TRUE(Others({"file"}).empty()) << "round " << round;
        }
    }
    // The kills landed both before and after saves had ended, so both files were read back.
    EXPECT_GT(sawA, 0);
    EXPECT_GT(sawB, 0);
}

// A file kept elsewhere through symbolic links is saved where they lead; the links stay.
TEST_F(FileAccess, AWriteThroughLinksReplacesTheFileAtTheirEnd)
{
    for (const LinkLayout& layout : LinkLayouts(dir_.string(), "saved")) {
        SCOPED_TRACE(layout.what);
        LinkedFile linked(dir_.string(), layout, layout.fileThere ? std::optional<std::string>("old") : std::nullopt);
        if (layout.fileThere) chmod(linked.File().c_str(), 0640);
        std::string why;
        ASSERT_TRUE(WriteFileWhole(Path("saved"), "new contents", &why)) << why;
        linked.ExpectSaved("new contents");
        struct stat st {};
        stat(linked.File().c_str(), &st);
        EXPECT_EQ(st.st_mode & 0777, layout.fileThere ? 0640u : 0644u) << "the old file's mode, or the usual one";
    }
}

// Links that lead round in a circle, or to something that is no file: the write fails, and the
// links and what they lead to stay as they were.
TEST_F(FileAccess, AWriteThroughLinksThatLoopOrEndInNoFileFails)
{
    fs::create_directory(Path("folder"));
    MakePipe(Path("pipe"));
    fs::create_symlink("self", Path("self"));
    fs::create_symlink("loop-b", Path("loop-a"));
    fs::create_symlink("loop-a", Path("loop-b"));
    fs::create_symlink("folder", Path("to-folder"));
    fs::create_symlink("pipe", Path("to-pipe"));
    struct Case {
        const char* name;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"self", "Too many levels of symbolic links"},
        {"loop-a", "Too many levels of symbolic links"},
        {"to-folder", "Is a directory"},
        {"to-pipe", "Not a regular file"},
        {"pipe", "Not a regular file"},
    };
    PipeWatchdog watchdog({Path("pipe")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        EXPECT_FALSE(WriteFileWhole(Path(c.name), "bytes", &why));
        EXPECT_EQ(why, c.why);
    }
    EXPECT_EQ(watchdog.Released(), 0) << "the pipe was opened";
    EXPECT_EQ(fs::read_symlink(Path("self")), "self");
    EXPECT_EQ(fs::read_symlink(Path("loop-a")), "loop-b");
    EXPECT_EQ(fs::read_symlink(Path("to-folder")), "folder");
    EXPECT_EQ(fs::read_symlink(Path("to-pipe")), "pipe");
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(Path("pipe"))));
    EXPECT_TRUE(fs::is_empty(Path("folder")));
    EXPECT_EQ(Others({"folder", "pipe", "self", "loop-a", "loop-b", "to-folder", "to-pipe"}).size(), 0u);
}

// The folder of the file at the links' end refuses the write, or the disk fills: the write fails
// with the links, the file and the folders as they were.
TEST_F(FileAccess, AFailedWriteThroughALinkLeavesTheLinkAndTheFile)
{
    ExpectFaultsKeepTheOldFileAlsoThroughLinks(100, SavedFile{dir_.string(), "saved", std::string(3000, 'o')}, [this] {
        return WriteFileWhole(Path("saved"), std::string(5000, 'n')) ? "written" : "failed";
    }, "failed");
}

// What killed saves of a file left beside it goes with its next save: hidden files of the
// programs' own mark that no save holds. A save still under way holds its file, and any file of
// the player's own stays, however like a leftover its name is.
TEST_F(FileAccess, ASaveClearsOnlyItsOwnLeftovers)
{
    fs::create_directory(Path("store"));
    fs::create_symlink("store/file", Path("file"));
    struct Case {
        const char* name;
        bool cleared;
        bool held = false;  // locked, as a save under way holds its file
    };
    const std::vector<Case> cases = {
        {"store/.file.zarv-save-Ab3xZ9", true},
        {"store/.file.zarv-save-000000", true},
        {"store/.file.zarv-save-Ab3xZ7", false, true},  // another game's save under way
        {"store/file.tmp-backup", false},                // the player's own files
        {"store/file.tmp-Monday", false},
        {"store/file.tmp-2024v1", false},
        {"store/file.tmp-Ab3xZ9", false},
        {"store/file.zarv-save-Ab3xZ9", false},          // not hidden
        {"store/.file.zarv-save-Ab3xZ", false},          // one character short
        {"store/.file.zarv-save-Ab3xZ90", false},        // one too many
        {"store/.file.zarv-save-Ab3-Z9", false},         // a character no temporary name has
        {"store/.file.zarv-save-Ab3xZ9.zarv-save-Ab3xZ9", false},
        {"store/.file.ZARV-save-Ab3xZ9", false},
        {"store/.File.zarv-save-Ab3xZ9", false},
        {"store/.other.zarv-save-Ab3xZ9", false},        // another file's, saved at the same time
        {"store/.xfile.zarv-save-Ab3xZ9", false},
        {"store/.file.zarv-save-Ab3xZ8", false},         // a link, made below
        {"store/.file.zarv-save-folder", false},         // a folder, made below
        {".file.zarv-save-Ab3xZ9", false},               // beside the link, not beside the file
    };
    std::vector<int> holds;
    for (const Case& c : cases) {
        Write(c.name, "leftover");
        if (!c.held) continue;
        holds.push_back(open(Path(c.name).c_str(), O_RDONLY | O_CLOEXEC));
        ASSERT_EQ(flock(holds.back(), LOCK_EX), 0);
    }
    fs::remove(Path("store/.file.zarv-save-Ab3xZ8"));
    fs::create_symlink(".file.zarv-save-Ab3xZ9", Path("store/.file.zarv-save-Ab3xZ8"));
    fs::remove(Path("store/.file.zarv-save-folder"));
    fs::create_directory(Path("store/.file.zarv-save-folder"));
    ASSERT_TRUE(WriteFileWhole(Path("file"), "saved"));
    for (int fd : holds) close(fd);
    EXPECT_EQ(Read("store/file"), "saved");
    for (const Case& c : cases) EXPECT_EQ(fs::exists(fs::symlink_status(Path(c.name))), !c.cleared) << c.name;
    EXPECT_TRUE(fs::is_symlink(Path("store/.file.zarv-save-Ab3xZ8")));
    EXPECT_TRUE(fs::is_directory(Path("store/.file.zarv-save-folder")));
}

// Two games in one folder: the second one's save is under way (stopped in the middle, its
// temporary file written in part) while the first one saves the same file and ends. The second
// save then still ends well, and the file holds what it saved.
TEST_F(FileAccess, ASaveUnderWayInAnotherGameSurvivesTheFirstGamesSave)
{
    const std::string first = "first game's settings";
    const std::string second(16 << 20, 's');
    int caught = 0;  // rounds in which the second save was stopped with its temporary file there
    for (int round = 0; round < 200 && caught < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Write("file", "old");
        const int pid = StartChild([&] {
            if (!WriteFileWhole(Path("file"), second)) _exit(1);
        });
        // Stops the second save as soon as its temporary file is there and locked: a file made
        // but not yet locked is no save under way to any clean-up (the save makes another one
        // when its file goes in that moment).
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!HeldTemporary() && std::chrono::steady_clock::now() < giveUp) {
        }
        kill(pid, SIGSTOP);
        const std::vector<std::string> temporary = Others({"file"});
        if (temporary.size() == 1) {
            ++caught;
            EXPECT_EQ(temporary[0][0], '.') << temporary[0] << ": the temporary file is hidden";
            const bool saved = WriteFileWhole(Path("file"), first);
            EXPECT_EQ(Others({"file"}), temporary) << "the second game's file is left to it";
            kill(pid, SIGCONT);
            EXPECT_TRUE(saved);
            ASSERT_EQ(WaitForChild(pid), 0) << "the second game's save failed";
            EXPECT_TRUE(Read("file") == second) << "the file holds the second game's settings";
        } else {
            kill(pid, SIGCONT);
            WaitForChild(pid);
        }
        EXPECT_TRUE(Others({"file"}).empty());
    }
    EXPECT_GT(caught, 0) << "the second save was never caught under way";
}

} // namespace
