// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wh {

namespace {

bool sameSizeAndTime(const struct stat& a, const struct stat& b) {
    return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Whether what was read is the file as it stands: the size and time fstat
// gave before, and, when only the change time moved, the same bytes once
// more. A link made or removed (a backup taken, a save renamed over the
// path) stamps the change time as a write that put the time back does.
bool unchangedWhileRead(int fd, const struct stat& before, const std::vector<uint8_t>& data) {
    struct stat after;
    if (::fstat(fd, &after) != 0 || !sameSizeAndTime(before, after)) return false;
    if (after.st_ctim.tv_sec == before.st_ctim.tv_sec && after.st_ctim.tv_nsec == before.st_ctim.tv_nsec)
        return true;
    std::vector<uint8_t> again(std::min<size_t>(data.size(), size_t(1) << 16));
    for (size_t done = 0; done < data.size();) {
        const ssize_t n = ::pread(fd, again.data(), std::min(again.size(), data.size() - done), off_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || std::memcmp(again.data(), data.data() + done, size_t(n)) != 0) return false;
        done += size_t(n);
    }
    return ::fstat(fd, &after) == 0 && sameSizeAndTime(before, after);
}

} // namespace

std::string describeRead(const ReadResult& result) {
    switch (result.fault) {
    case ReadFault::None:
        return {};
    case ReadFault::NotRegular:
        return "Not a regular file";
    case ReadFault::TooLarge:
        return "File too large";
    case ReadFault::CannotOpen:
    case ReadFault::ReadFailed:
        break;
    }
    if (result.error != 0) return std::strerror(result.error);
    return result.fault == ReadFault::ReadFailed ? "The file changed while it was read" : "Unable to open";
}

Copied copyRegularFile(const std::string& from, const std::string& to, std::string& why,
                       const ReadCall& readCall) {
    struct stat seen;
    if (::lstat(from.c_str(), &seen) != 0) {
        if (errno == ENOENT) return Copied::Gone;
        why = std::strerror(errno);
        return Copied::Failed;
    }
    if (!S_ISREG(seen.st_mode)) return Copied::NotRegular;
    int in;
    do
        in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    while (in < 0 && errno == EINTR);
    if (in < 0) {
        if (errno == ENOENT) return Copied::Gone;
        if (errno == ELOOP) return Copied::NotRegular; // made a link since it was looked at
        why = std::strerror(errno);
        return Copied::Failed;
    }
    struct stat before;
    if (::fstat(in, &before) != 0 || !S_ISREG(before.st_mode)) {
        ::close(in);
        return Copied::NotRegular;
    }
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (out < 0) {
        why = std::strerror(errno);
        ::close(in);
        return Copied::Failed;
    }
    bool ok = ::fchmod(out, before.st_mode & 0777) == 0;
    if (!ok) why = std::strerror(errno);
    std::vector<char> buffer(size_t(1) << 20);
    uint64_t copied = 0;
    while (ok) {
        const ssize_t n = readCall(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::strerror(errno);
            ok = false;
        }
        if (n <= 0) break;
        copied += uint64_t(n);
        for (ssize_t done = 0; ok && done < n;) {
            const ssize_t w = ::write(out, buffer.data() + done, size_t(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                why = w < 0 ? std::strerror(errno) : "Unable to write the file";
                ok = false;
            } else {
                done += w;
            }
        }
    }
    // Written while it was copied (the game saving): the copy may be half
    // old, half new. A link made or removed counts too: a copy need not be
    // told from a write.
    struct stat after;
    if (ok &&
        (::fstat(in, &after) != 0 || copied != uint64_t(before.st_size) || !sameSizeAndTime(before, after) ||
         after.st_ctim.tv_sec != before.st_ctim.tv_sec || after.st_ctim.tv_nsec != before.st_ctim.tv_nsec)) {
        why = "The file changed while it was read";
        ok = false;
    }
    if (ok && ::fsync(out) != 0) {
        why = std::strerror(errno);
        ok = false;
    }
    if (::close(out) != 0 && errno != EINTR && ok) {
        why = std::strerror(errno);
        ok = false;
    }
    ::close(in);
    if (!ok) ::unlink(to.c_str());
    return ok ? Copied::Done : Copied::Failed;
}

int openRegularFile(const std::string& path, uint64_t maxSize, uint64_t& size, ReadResult& result,
                    struct stat* seen) {
    result = {};
    size = 0;
    int fd;
    do
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        result = {ReadFault::CannotOpen, errno};
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        result = {ReadFault::CannotOpen, errno};
    } else if (!S_ISREG(st.st_mode)) {
        result = {ReadFault::NotRegular, 0};
    } else if (st.st_size < 0 || uint64_t(st.st_size) > maxSize) {
        result = {ReadFault::TooLarge, 0};
    } else {
        size = uint64_t(st.st_size);
        if (seen) *seen = st;
        return fd;
    }
    ::close(fd);
    return -1;
}

ReadResult readRegularFile(const std::string& path, uint64_t maxSize, std::vector<uint8_t>& out) {
    return readRegularFile(path, maxSize, out, ::read);
}

ReadResult readRegularFile(const std::string& path, uint64_t maxSize, std::vector<uint8_t>& out,
                           const ReadCall& readCall, struct stat* seen) {
    out.clear();
    uint64_t size = 0;
    ReadResult result;
    struct stat before;
    const int fd = openRegularFile(path, maxSize, size, result, &before);
    if (fd < 0) return result;
    if (seen) *seen = before;
    std::vector<uint8_t> data;
    try {
        data.resize(size_t(size));
    } catch (...) {
        ::close(fd); // the caller reports the lack of memory; the descriptor must not leak
        throw;
    }
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = readCall(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result = {ReadFault::ReadFailed, errno};
            break;
        }
        if (n == 0) {
            // Shorter than fstat said: it changed under us; half a file is no file.
            result = {ReadFault::ReadFailed, 0};
            break;
        }
        done += size_t(n);
    }
    // Written while it was read (the game saving over it): the bytes may be
    // half old, half new, whatever the size says.
    if (result.ok() && !unchangedWhileRead(fd, before, data)) result = {ReadFault::ReadFailed, 0};
    ::close(fd);
    if (result.ok()) out = std::move(data);
    return result;
}

} // namespace wh
