// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/System.h"
#include "files/UserFolders.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace wh::sys {

namespace {

void fill(const struct stat& s, FileStatus& st) {
    st.kind = S_ISREG(s.st_mode)   ? Kind::Regular
              : S_ISDIR(s.st_mode) ? Kind::Directory
              : S_ISLNK(s.st_mode) ? Kind::Link
                                   : Kind::Other;
    st.device = uint64_t(s.st_dev);
    st.inode = uint64_t(s.st_ino);
    st.size = s.st_size < 0 ? 0 : uint64_t(s.st_size);
    auto ns = [](const timespec& t) { return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; };
    st.modifiedNs = ns(s.st_mtim);
    st.changedNs = ns(s.st_ctim);
    st.mode = unsigned(s.st_mode & 07777);
    st.links = uint64_t(s.st_nlink);
    st.owner = uint32_t(s.st_uid);
    st.group = uint32_t(s.st_gid);
}

int openRetrying(const std::string& path, int flags, mode_t mode = 0) {
    int fd;
    do
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

} // namespace

size_t rootLength(const std::string& path) {
    return !path.empty() && path[0] == '/' ? 1 : 0;
}

bool status(const std::string& path, FileStatus& st) {
    struct stat s;
    if (::stat(path.c_str(), &s) != 0) return false;
    fill(s, st);
    return true;
}

bool linkStatus(const std::string& path, FileStatus& st) {
    struct stat s;
    if (::lstat(path.c_str(), &s) != 0) return false;
    fill(s, st);
    return true;
}

bool status(int fd, FileStatus& st) {
    struct stat s;
    if (::fstat(fd, &s) != 0) return false;
    fill(s, st);
    return true;
}

bool exists(const std::string& path) {
    struct stat s;
    return ::lstat(path.c_str(), &s) == 0;
}

int openForReading(const std::string& path, bool followLinks) {
    return openRetrying(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | (followLinks ? 0 : O_NOFOLLOW));
}

int openFolder(const std::string& path, bool followLinks) {
    return openRetrying(path,
                        O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_NOCTTY | (followLinks ? 0 : O_NOFOLLOW));
}

int createNewFile(const std::string& path, unsigned mode) {
    return openRetrying(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode_t(mode));
}

int createTemporaryFile(std::string& pathTemplate) {
    return ::mkstemp(pathTemplate.data());
}

bool createTemporaryFolder(std::string& pathTemplate) {
    return ::mkdtemp(pathTemplate.data()) != nullptr;
}

ssize_t readSome(int fd, void* buf, size_t count) {
    return ::read(fd, buf, count);
}

ssize_t readAt(int fd, void* buf, size_t count, off_t offset) {
    return ::pread(fd, buf, count, offset);
}

ssize_t writeSome(int fd, const void* buf, size_t count) {
    return ::write(fd, buf, count);
}

ssize_t writePieces(int fd, const Piece* pieces, int count) {
    iovec iov[256];
    if (count > 256) count = 256;
    for (int i = 0; i < count; ++i)
        iov[i] = {const_cast<void*>(pieces[i].data), pieces[i].size};
    return ::writev(fd, iov, count);
}

bool syncFile(int fd) {
    return ::fsync(fd) == 0;
}

int closeFile(int fd) {
    return ::close(fd);
}

int duplicate(int fd) {
    return ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
}

bool setMode(int fd, unsigned mode) {
    return ::fchmod(fd, mode_t(mode)) == 0;
}

bool setMode(const std::string& path, unsigned mode) {
    return ::chmod(path.c_str(), mode_t(mode)) == 0;
}

bool setOwner(int fd, uint32_t owner, uint32_t group) {
    return ::fchown(fd, uid_t(owner), gid_t(group)) == 0;
}

bool setGroup(int fd, uint32_t group) {
    return ::fchown(fd, uid_t(-1), gid_t(group)) == 0;
}

uint32_t effectiveOwner() {
    return uint32_t(::geteuid());
}

uint32_t effectiveGroup() {
    return uint32_t(::getegid());
}

unsigned newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~unsigned(mask);
}

bool mayWrite(const std::string& path) {
    return ::access(path.c_str(), W_OK) == 0;
}

LockTry tryLock(int fd) {
    int r;
    do
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r == 0) return LockTry::Taken;
    return errno == EWOULDBLOCK ? LockTry::Held : LockTry::Unsupported;
}

CommitLock::CommitLock(const std::string& path) {
    // A saver that renamed while we waited left the path naming a new file;
    // that one is the one to lock.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = openForReading(path);
        if (fd < 0) return;
        int r;
        do
            r = ::flock(fd, LOCK_EX);
        while (r != 0 && errno == EINTR);
        struct stat held, named;
        if (r != 0 || ::fstat(fd, &held) != 0) {
            ::close(fd);
            return;
        }
        if (::stat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino) {
            held_ = fd;
            return;
        }
        ::close(fd);
    }
}

CommitLock::~CommitLock() {
    if (held_ >= 0) ::close(int(held_)); // closing the last descriptor releases the lock
}

bool replaceable(const std::string&) {
    return true; // an open file never keeps a rename from replacing it
}

bool renameReplacing(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool renameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system that cannot refuse by itself: look first.
    struct stat st;
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool makeLink(const std::string& from, const std::string& to) {
    return ::link(from.c_str(), to.c_str()) == 0;
}

bool removeFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool removeFolder(const std::string& path) {
    return ::rmdir(path.c_str()) == 0;
}

bool makeFolder(const std::string& path, unsigned mode) {
    return ::mkdir(path.c_str(), mode_t(mode)) == 0;
}

bool syncFolder(const std::string& path) {
    const int fd = openRetrying(path, O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::vector<std::string> folderNames(const std::string& folder, bool& listed) {
    std::vector<std::string> names;
    listed = forEachEntry(folder, [&](const std::string& name, const FileStatus*) { names.push_back(name); });
    return names;
}

bool forEachEntry(const std::string& folder,
                  const std::function<void(const std::string& name, const FileStatus* known)>& each) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return false;
    while (dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..") each(name, nullptr);
    }
    ::closedir(dir);
    return true;
}

std::optional<std::string> realPath(const std::string& path) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return std::nullopt;
    std::string out = real;
    std::free(real);
    return out;
}

std::string currentFolder() {
    std::string buffer(256, '\0');
    for (;;) {
        if (::getcwd(buffer.data(), buffer.size())) return buffer.c_str();
        if (errno != ERANGE) return {};
        buffer.resize(buffer.size() * 2);
    }
}

std::string absolutePath(const std::string& path) {
    if (path.empty()) return {};
    std::filesystem::path p(path);
    if (p.is_relative()) {
        const std::string here = currentFolder();
        if (here.empty()) return {};
        p = std::filesystem::path(here) / p;
    }
    std::string out = p.lexically_normal().string();
    while (out.size() > 1 && out.back() == '/')
        out.pop_back();
    return out;
}

bool fileClockNow(int64_t& ns) {
    timespec now{};
    if (::clock_gettime(CLOCK_REALTIME_COARSE, &now) != 0) return false;
    ns = int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
    return true;
}

bool writesStampTimes() {
    return true;
}

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

std::string errorText(int error) {
    return std::strerror(error);
}

std::vector<std::string> programArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
}

void useBinaryStandardStreams() {}

std::string userDataFolder() {
    const std::string xdg = environment("XDG_DATA_HOME").value_or("");
    // A relative one is ignored, or the folder would move with the folder the program starts in.
    return !xdg.empty() && xdg.front() == '/' ? xdg : homeFolder() + "/.local/share";
}

} // namespace wh::sys
