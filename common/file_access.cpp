#include "common/file_access.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

void Say(std::string* why, const std::string& text)
{
    if (why) *why = text;
}

FileKind KindOfMode(mode_t mode)
{
    if (S_ISREG(mode)) return FileKind::Regular;
    if (S_ISDIR(mode)) return FileKind::Folder;
    return FileKind::Other;
}

// A bound in the words a message gives it: "64 KiB", "8 MiB".
std::string SizeText(size_t bytes)
{
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

// The reader's words for a name that is there but is no regular file.
const char* NotAFileText(FileKind kind) { return kind == FileKind::Folder ? std::strerror(EISDIR) : "Not a regular file"; }

} // namespace

FileKind KindOfFile(const std::string& name)
{
    struct stat st;
    if (name.empty() || ::stat(name.c_str(), &st) != 0) return FileKind::Missing;
    return KindOfMode(st.st_mode);
}

namespace {

// Reads the regular file name: its head of at most maxBytes, or, when the bound refuses a longer
// file, all of it or nothing.
FileRead ReadOpenedFile(const std::string& name, std::string& bytes, size_t maxBytes, bool refuseLonger,
                        std::string* why)
{
    bytes.clear();
    struct stat st;
    if (name.empty() || ::stat(name.c_str(), &st) != 0) {
        Say(why, std::strerror(name.empty() ? ENOENT : errno));
        return FileRead::CannotRead;
    }
    if (KindOfMode(st.st_mode) != FileKind::Regular) {
        Say(why, NotAFileText(KindOfMode(st.st_mode)));
        return FileRead::CannotRead;
    }
    // Opened without waiting: a pipe put in the file's place since the test opens at once, and
    // the test on the open file turns it away.
    int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        Say(why, std::strerror(errno));
        return FileRead::CannotRead;
    }
    if (::fstat(fd, &st) != 0 || KindOfMode(st.st_mode) != FileKind::Regular) {
        Say(why, NotAFileText(FileKind::Other));
        ::close(fd);
        return FileRead::CannotRead;
    }
    const auto tooLarge = [&] {
        Say(why, "The file is larger than " + SizeText(maxBytes));
        ::close(fd);
        return FileRead::TooLarge;
    };
    if (refuseLonger && static_cast<uint64_t>(st.st_size) > maxBytes) return tooLarge();
    // A bound that refuses reads one byte more than it takes, to see a file that has grown since.
    const size_t limit = refuseLonger && maxBytes < SIZE_MAX ? maxBytes + 1 : maxBytes;
    std::string read;
    char buffer[65536];
    while (read.size() < limit) {
        size_t want = std::min(sizeof buffer, limit - read.size());
        ssize_t n = ::read(fd, buffer, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            Say(why, std::strerror(errno));
            ::close(fd);
            return FileRead::CannotRead;
        }
        if (n == 0) break;
        read.append(buffer, static_cast<size_t>(n));
    }
    if (read.size() > maxBytes) return tooLarge();
    ::close(fd);
    bytes = std::move(read);
    return FileRead::Read;
}

} // namespace

bool ReadRegularFile(const std::string& name, std::string& bytes, size_t maxBytes, std::string* why)
{
    return ReadOpenedFile(name, bytes, maxBytes, false, why) == FileRead::Read;
}

FileRead ReadFileUpTo(const std::string& name, std::string& bytes, size_t maxBytes, std::string* why)
{
    return ReadOpenedFile(name, bytes, maxBytes, true, why);
}

namespace {

// Links followed before a save gives up on a name, as the system does when it opens one.
constexpr int MaxLinksFollowed = 40;

// The folder part of name, as the system reads it ("." for a bare name).
std::string FolderOf(const std::string& name)
{
    const size_t slash = name.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : name.substr(0, slash);
}

std::string BaseOf(const std::string& name) { return name.substr(name.find_last_of('/') + 1); }

// The file a save of name writes: name itself, or the end of the chain of links it starts, a
// relative link read from the link's own folder. A link that leads nowhere gives the name it
// leads to, where the save makes the file. Returns nothing, or what stops the save: a chain that
// loops (or is too long), a name that cannot be looked at, or an end that is there but is no
// regular file.
std::string FileToSave(const std::string& name, std::string& target)
{
    target = name;
    for (int links = 0;; ++links) {
        struct stat st;
        if (::lstat(target.c_str(), &st) != 0) return errno == ENOENT ? "" : std::strerror(errno);
        if (S_ISREG(st.st_mode)) return "";
        if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
        if (!S_ISLNK(st.st_mode)) return "Not a regular file";
        if (links == MaxLinksFollowed) return std::strerror(ELOOP);
        std::string to(static_cast<size_t>(std::max<off_t>(st.st_size, 0)) + 256, '\0');
        const ssize_t n = ::readlink(target.c_str(), to.data(), to.size());
        if (n <= 0) return std::strerror(n < 0 ? errno : ENOENT);
        if (static_cast<size_t>(n) == to.size()) return std::strerror(ENAMETOOLONG);
        to.resize(static_cast<size_t>(n));
        // The folder is kept as written: the system resolves a link's ".." from the folder the
        // link is really in, and so does it here.
        target = to.front() == '/' ? to : FolderOf(target) + "/" + to;
    }
}

// A save's temporary file is hidden beside the file it replaces and carries the programs' own
// mark, ".NAME.zarv-save-" and six letters or digits, a name nobody gives a file of his own.
const std::string TempMark = ".zarv-save-";
constexpr size_t TempLetters = 6;

std::string TemporaryPattern(const std::string& target)
{
    const std::string folder = target.substr(0, target.find_last_of('/') + 1);
    return folder + "." + BaseOf(target) + TempMark + std::string(TempLetters, 'X');
}

// True for the name of a temporary file that a save of the file `base` makes.
bool IsTemporaryOf(const std::string& base, const char* entry)
{
    const size_t length = std::strlen(entry);
    if (length != 1 + base.size() + TempMark.size() + TempLetters || entry[0] != '.') return false;
    const char* at = entry + 1;
    if (base.compare(0, base.size(), at, base.size()) != 0) return false;
    at += base.size();
    if (TempMark.compare(0, TempMark.size(), at, TempMark.size()) != 0) return false;
    return std::all_of(at + TempMark.size(), entry + length, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

// Takes the lock a save holds on its temporary file for as long as it writes it: true when this
// open file now holds it, false when another save holds it or the file cannot be locked.
bool TakeSaveLock(int fd, bool wait)
{
    for (;;) {
        if (::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB)) == 0) return true;
        if (errno != EINTR) return false;
    }
}

// True when the name entry, in folder (or AT_FDCWD for a path), still stands for the open file.
bool StillNamed(int folder, const char* entry, int file)
{
    struct stat named, opened;
    return ::fstatat(folder, entry, &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(file, &opened) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino && opened.st_nlink > 0;
}

// Removes what earlier saves of target, killed before they ended, left in its folder: regular
// files named as this writer names its temporary files for target that no save holds any more
// (a save of another game in the same folder holds its own until it has renamed it). Nothing
// else goes, however like it its name is.
void RemoveLeftoversOf(const std::string& target)
{
    DIR* folder = ::opendir(FolderOf(target).c_str());
    if (!folder) return;
    const std::string base = BaseOf(target);
    const int fd = ::dirfd(folder);
    while (const dirent* entry = ::readdir(folder)) {
        if (!IsTemporaryOf(base, entry->d_name)) continue;
        const int file = ::openat(fd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (file < 0) continue;
        struct stat st;
        if (::fstat(file, &st) == 0 && S_ISREG(st.st_mode) && TakeSaveLock(file, false) &&
            StillNamed(fd, entry->d_name, file))
            ::unlinkat(fd, entry->d_name, 0);
        ::close(file);
    }
    ::closedir(folder);
}

// Makes the temporary file of a save of target and takes its lock; the open file, or -1 with
// errno set. The lock is taken just after the file is made: another game's clean-up that came
// in between may have removed the file, and a new one is made then.
int MakeTemporaryFile(const std::string& target, std::string& temp)
{
    for (int tries = 0; tries < 100; ++tries) {
        temp = TemporaryPattern(target);
        const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0) return -1;
        // A folder the system cannot lock in leaves the file unlocked; no clean-up can take its
        // lock either, so none removes it.
        TakeSaveLock(fd, true);
        if (StillNamed(AT_FDCWD, temp.c_str(), fd)) return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

} // namespace

bool WriteFileWhole(const std::string& name, const std::string& bytes, std::string* why)
{
    // A name that is a link is saved through it: the file it leads to gets the new bytes and
    // the link stays as the player made it.
    std::string target;
    if (const std::string stop = FileToSave(name, target); !stop.empty()) {
        Say(why, stop);
        return false;
    }
    std::string temp;
    const int fd = MakeTemporaryFile(target, temp);
    if (fd < 0) {
        Say(why, std::strerror(errno));
        return false;
    }
    int error = 0;
    size_t done = 0;
    while (!error && done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = errno;
        else if (n == 0) error = EIO;
        else done += static_cast<size_t>(n);
    }
    if (!error && ::fsync(fd) != 0) error = errno;
    // The lock belongs to the open file, which a second handle keeps open, and locked, until the
    // file has its new name or is gone: no other game's clean-up takes it for a killed save's
    // leftover in the meantime, and the close is still checked before the old file is replaced.
    const int holder = ::dup(fd);
    if (holder < 0 && !error) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    if (!error) {
        // The new file gets the old one's permissions; a new name gets the usual ones.
        struct stat st;
        mode_t mode = 0644;
        if (::stat(target.c_str(), &st) == 0) mode = st.st_mode & 07777;
        ::fchmod(holder, mode);
        if (std::rename(temp.c_str(), target.c_str()) != 0) error = errno;
    }
    if (error) ::unlink(temp.c_str());
    if (holder >= 0) ::close(holder);
    if (error) {
        Say(why, std::strerror(error));
        return false;
    }
    RemoveLeftoversOf(target);
    return true;
}
