// Opening the player's files safely: what each kind of name reads as, and writes that survive a
// full disk, a folder the program may not write and a kill in the middle of a save.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "common/file_access.h"
#include "support/fault_child.h"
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

TEST_F(FileAccess, AWriteReplacesTheFileWholeAndKeepsItsPermissions)
{
    ASSERT_TRUE(WriteFileWhole(Path("new"), "first"));
    EXPECT_EQ(Read("new"), "first");
    Write("old", "old contents");
    chmod(Path("old").c_str(), 0640);
    ASSERT_TRUE(WriteFileWhole(Path("old"), "new"));
    EXPECT_EQ(Read("old"), "new");
    struct stat st {};
    stat(Path("old").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_TRUE(Others({"new", "old"}).empty());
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
        // A save killed before its rename leaves its temporary file; the next round starts clean.
        for (const std::string& name : Others({"file"})) fs::remove(Path(name));
    }
    // The kills landed both before and after saves had ended, so both files were read back.
    EXPECT_GT(sawA, 0);
    EXPECT_GT(sawB, 0);
}

} // namespace
