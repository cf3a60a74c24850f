// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/TemporaryFiles.h"

#include "files/PathCase.h"
#include "files/System.h"

#include <cerrno>
#include <vector>

namespace wh {

namespace {

// Where there are no locks: a temporary this young may still be written.
constexpr int64_t kStaleSeconds = 60;

// A removed file has no name left (Windows may keep it until it closes).
bool namesSameFile(int fd, const std::string& path) {
    sys::FileStatus held, named;
    return sys::status(fd, held) && held.links > 0 && sys::linkStatus(path, named) &&
           held.device == named.device && held.inode == named.inode;
}

std::vector<std::string> entriesOf(const std::string& folder) {
    bool listed = false;
    return sys::folderNames(folder, listed);
}

int64_t seconds(int64_t ns) {
    return ns >= 0 ? ns / 1000000000 : -((-ns + 999999999) / 1000000000);
}

bool olderThanStale(const std::string& path, const int64_t now) {
    sys::FileStatus st;
    return sys::linkStatus(path, st) && now - seconds(st.modifiedNs) >= kStaleSeconds;
}

// The age rule: the folder and everything in it untouched for a while.
bool looksAbandoned(const std::string& path, bool folder) {
    int64_t nowNs = 0;
    if (!sys::fileClockNow(nowNs)) return false;
    const int64_t now = seconds(nowNs);
    if (!olderThanStale(path, now)) return false;
    if (folder)
        for (const std::string& name : entriesOf(path))
            if (!olderThanStale(joinPath(path, name), now)) return false;
    return true;
}

} // namespace

bool lockAsWriter(int fd, const std::string& path) {
    if (sys::tryLock(fd) == sys::LockTry::Held) return false;
    return namesSameFile(fd, path);
}

bool removeIfAbandoned(const std::string& path) {
    sys::FileStatus st;
    if (!sys::linkStatus(path, st)) return false;
    const bool folder = st.kind == sys::Kind::Directory;
    if (!folder && st.kind != sys::Kind::Regular) return false;
    const int fd = folder ? sys::openFolder(path, false) : sys::openForReading(path, false);
    // Not ours to open (another user's): not ours to judge either.
    if (fd < 0) return false;
    bool abandoned = false;
    switch (sys::tryLock(fd)) {
    case sys::LockTry::Taken:
        abandoned = namesSameFile(fd, path);
        break;
    case sys::LockTry::Held:
        break;
    case sys::LockTry::Unsupported:
        abandoned = looksAbandoned(path, folder);
        break;
    }
    bool removed = false;
    if (abandoned) {
        if (folder) {
            for (const std::string& name : entriesOf(path))
                sys::removeFile(joinPath(path, name));
            removed = sys::removeFolder(path);
        } else {
            removed = sys::removeFile(path);
        }
    }
    sys::closeFile(fd); // the lock goes with the last descriptor
    return removed;
}

} // namespace wh
