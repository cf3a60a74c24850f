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
