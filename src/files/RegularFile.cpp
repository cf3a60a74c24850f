// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace wh {

namespace {

bool sameSizeAndTime(const sys::FileStatus& a, const sys::FileStatus& b) {
    return a.size == b.size && a.modifiedNs == b.modifiedNs;
}

// Whether what was read is the file as it stands: the size and time fstat
// gave before, and, when only the change time moved, the same bytes once
// more. A link made or removed (a backup taken, a save renamed over the
// path) stamps the change time as a write that put the time back does.
bool unchangedWhileRead(int fd, const sys::FileStatus& before, const std::vector<uint8_t>& data) {
    sys::FileStatus after;
    if (!sys::status(fd, after) || !sameSizeAndTime(before, after)) return false;
    if (after.changedNs == before.changedNs) return true;
    std::vector<uint8_t> again(std::min<size_t>(data.size(), size_t(1) << 16));
    for (size_t done = 0; done < data.size();) {
        const ssize_t n =
            sys::readAt(fd, again.data(), std::min(again.size(), data.size() - done), off_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || std::memcmp(again.data(), data.data() + done, size_t(n)) != 0) return false;
        done += size_t(n);
    }
    return sys::status(fd, after) && sameSizeAndTime(before, after);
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
    if (result.error != 0) return sys::errorText(result.error);
    return result.fault == ReadFault::ReadFailed ? "The file changed while it was read" : "Unable to open";
}

Copied copyRegularFile(const std::string& from, const std::string& to, std::string& why,
                       const ReadCall& readCall) {
    sys::FileStatus seen;
    if (!sys::linkStatus(from, seen)) {
        if (errno == ENOENT) return Copied::Gone;
        why = sys::errorText(errno);
        return Copied::Failed;
    }
    if (seen.kind != sys::Kind::Regular) return Copied::NotRegular;
    const int in = sys::openForReading(from, false);
    if (in < 0) {
        if (errno == ENOENT) return Copied::Gone;
        if (errno == ELOOP) return Copied::NotRegular; // made a link since it was looked at
        why = sys::errorText(errno);
        return Copied::Failed;
    }
    sys::FileStatus before;
    if (!sys::status(in, before) || before.kind != sys::Kind::Regular) {
        sys::closeFile(in);
        return Copied::NotRegular;
    }
    const int out = sys::createNewFile(to, 0600);
    if (out < 0) {
        why = sys::errorText(errno);
        sys::closeFile(in);
        return Copied::Failed;
    }
    bool ok = sys::setMode(out, before.mode & 0777);
    if (!ok) why = sys::errorText(errno);
    std::vector<char> buffer(size_t(1) << 20);
    uint64_t copied = 0;
    while (ok) {
        const ssize_t n = readCall(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = sys::errorText(errno);
            ok = false;
        }
        if (n <= 0) break;
        copied += uint64_t(n);
        for (ssize_t done = 0; ok && done < n;) {
            const ssize_t w = sys::writeSome(out, buffer.data() + done, size_t(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                why = w < 0 ? sys::errorText(errno) : "Unable to write the file";
                ok = false;
            } else {
                done += w;
            }
        }
    }
    // Written while it was copied (the game saving): the copy may be half
    // old, half new. A link made or removed counts too: a copy need not be
    // told from a write.
    sys::FileStatus after;
    if (ok && (!sys::status(in, after) || copied != before.size || !sameSizeAndTime(before, after) ||
               after.changedNs != before.changedNs)) {
        why = "The file changed while it was read";
        ok = false;
    }
    if (ok && !sys::syncFile(out)) {
        why = sys::errorText(errno);
        ok = false;
    }
    if (sys::closeFile(out) != 0 && errno != EINTR && ok) {
        why = sys::errorText(errno);
        ok = false;
    }
    sys::closeFile(in);
    if (!ok) sys::removeFile(to);
    return ok ? Copied::Done : Copied::Failed;
}

int openRegularFile(const std::string& path, uint64_t maxSize, uint64_t& size, ReadResult& result,
                    sys::FileStatus* seen) {
    result = {};
    size = 0;
    const int fd = sys::openForReading(path);
    if (fd < 0) {
        result = {ReadFault::CannotOpen, errno};
        return -1;
    }
    sys::FileStatus st;
    if (!sys::status(fd, st)) {
        result = {ReadFault::CannotOpen, errno};
    } else if (st.kind != sys::Kind::Regular) {
        result = {ReadFault::NotRegular, 0};
    } else if (st.size > maxSize) {
        result = {ReadFault::TooLarge, 0};
    } else {
        size = st.size;
        if (seen) *seen = st;
        return fd;
    }
    sys::closeFile(fd);
    return -1;
}

ReadResult readRegularFile(const std::string& path, uint64_t maxSize, std::vector<uint8_t>& out) {
    return readRegularFile(path, maxSize, out, sys::readSome);
}

ReadResult readRegularFile(const std::string& path, uint64_t maxSize, std::vector<uint8_t>& out,
                           const ReadCall& readCall, sys::FileStatus* seen) {
    out.clear();
    uint64_t size = 0;
    ReadResult result;
    sys::FileStatus before;
    const int fd = openRegularFile(path, maxSize, size, result, &before);
    if (fd < 0) return result;
    if (seen) *seen = before;
    std::vector<uint8_t> data;
    try {
        data.resize(size_t(size));
    } catch (...) {
        sys::closeFile(fd); // the caller reports the lack of memory; the descriptor must not leak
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
    sys::closeFile(fd);
    if (result.ok()) out = std::move(data);
    return result;
}

} // namespace wh
