// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/TemporaryFiles.h"

#include "files/PathCase.h"

#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace wh {

namespace {

// Where there are no locks: a temporary this young may still be written.
constexpr time_t kStaleSeconds = 60;

enum class Lock { Taken, Held, Unsupported };

Lock tryLock(int fd) {
    int r;
    do
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r == 0) return Lock::Taken;
    return errno == EWOULDBLOCK ? Lock::Held : Lock::Unsupported;
}

bool namesSameFile(int fd, const std::string& path) {
    struct stat held, named;
    return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

std::vector<std::string> entriesOf(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (dirent* e = ::readdir(dir)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        ::closedir(dir);
    }
    return names;
}

bool olderThanStale(const std::string& path, const time_t now) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && now - st.st_mtime >= kStaleSeconds;
}

// The age rule: the folder and everything in it untouched for a while.
bool looksAbandoned(const std::string& path, bool folder) {
    const time_t now = ::time(nullptr);
    if (!olderThanStale(path, now)) return false;
    if (folder)
        for (const std::string& name : entriesOf(path))
            if (!olderThanStale(joinPath(path, name), now)) return false;
    return true;
}

} // namespace

bool lockAsWriter(int fd, const std::string& path) {
    if (tryLock(fd) == Lock::Held) return false;
    return namesSameFile(fd, path);
}

bool removeIfAbandoned(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return false;
    const bool folder = S_ISDIR(st.st_mode);
    if (!folder && !S_ISREG(st.st_mode)) return false;
    int fd;
    do
        fd = ::open(path.c_str(),
                    O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | (folder ? O_DIRECTORY : 0));
    while (fd < 0 && errno == EINTR);
    // Not ours to open (another user's): not ours to judge either.
    if (fd < 0) return false;
    bool abandoned = false;
    switch (tryLock(fd)) {
    case Lock::Taken:
        abandoned = namesSameFile(fd, path);
        break;
    case Lock::Held:
        break;
    case Lock::Unsupported:
        abandoned = looksAbandoned(path, folder);
        break;
    }
    bool removed = false;
    if (abandoned) {
        if (folder) {
            for (const std::string& name : entriesOf(path))
                ::unlink(joinPath(path, name).c_str());
            removed = ::rmdir(path.c_str()) == 0;
        } else {
            removed = ::unlink(path.c_str()) == 0;
        }
    }
    ::close(fd); // the lock goes with the last descriptor
    return removed;
}

} // namespace wh
