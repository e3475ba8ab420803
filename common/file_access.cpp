#include "common/file_access.h"

#include <fcntl.h>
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

// The reader's words for a name that is there but is no regular file.
const char* NotAFileText(FileKind kind) { return kind == FileKind::Folder ? std::strerror(EISDIR) : "Not a regular file"; }

} // namespace

FileKind KindOfFile(const std::string& name)
{
    struct stat st;
    if (name.empty() || ::stat(name.c_str(), &st) != 0) return FileKind::Missing;
    return KindOfMode(st.st_mode);
}

bool ReadRegularFile(const std::string& name, std::string& bytes, size_t maxBytes, std::string* why)
{
    bytes.clear();
    struct stat st;
    if (name.empty() || ::stat(name.c_str(), &st) != 0) {
        Say(why, std::strerror(name.empty() ? ENOENT : errno));
        return false;
    }
    if (KindOfMode(st.st_mode) != FileKind::Regular) {
        Say(why, NotAFileText(KindOfMode(st.st_mode)));
        return false;
    }
    // Opened without waiting: a pipe put in the file's place since the test opens at once, and
    // the test on the open file turns it away.
    int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        Say(why, std::strerror(errno));
        return false;
    }
    if (::fstat(fd, &st) != 0 || KindOfMode(st.st_mode) != FileKind::Regular) {
        Say(why, NotAFileText(FileKind::Other));
        ::close(fd);
        return false;
    }
    std::string read;
    char buffer[65536];
    bool ok = true;
    while (read.size() < maxBytes) {
        size_t want = std::min(sizeof buffer, maxBytes - read.size());
        ssize_t n = ::read(fd, buffer, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            Say(why, std::strerror(errno));
            ok = false;
            break;
        }
        if (n == 0) break;
        read.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    if (ok) bytes = std::move(read);
    return ok;
}

bool WriteFileWhole(const std::string& name, const std::string& bytes, std::string* why)
{
    std::string temp = name + ".tmp-XXXXXX";
    int fd = ::mkstemp(temp.data());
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
    if (::close(fd) != 0 && !error) error = errno;
    if (!error) {
        // The new file gets the old one's permissions; a new name gets the usual ones.
        struct stat st;
        mode_t mode = 0644;
        if (::stat(name.c_str(), &st) == 0) mode = st.st_mode & 07777;
        ::chmod(temp.c_str(), mode);
        if (std::rename(temp.c_str(), name.c_str()) != 0) error = errno;
    }
    if (error) {
        ::unlink(temp.c_str());
        Say(why, std::strerror(error));
        return false;
    }
    return true;
}
