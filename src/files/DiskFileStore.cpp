// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/DiskFileStore.h"

#include "files/PathCase.h"
#include "files/RegularFile.h"
#include "files/TemporaryFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <time.h>
#include <unistd.h>

namespace wh {

namespace {

char foldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// What is left of the pattern once the name is used up: stars, optionally
// one dot among them ("", "*", ".*", "*.*").
bool matchesEmpty(const std::string& pattern, size_t p) {
    bool dot = false;
    for (; p < pattern.size(); ++p) {
        if (pattern[p] == '*') continue;
        if (pattern[p] == '.' && !dot) {
            dot = true;
            continue;
        }
        return false;
    }
    return true;
}

// The system's words for errno, or fallback when the call left none.
std::string systemReason(const char* fallback) {
    return errno != 0 ? std::strerror(errno) : fallback;
}

// Empty when path (a file, or when folder is set the folder) may be
// replaced; else why not. The user's read-only mark counts, whoever runs the
// editor: rename would replace a read-only file, and root may write anywhere.
std::string whyNotWritable(const std::string& path, bool folder) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT && !folder ? "" : std::strerror(errno);
    if ((st.st_mode & 0222) == 0)
        return folder ? "The folder is marked read-only" : "The file is marked read-only";
    errno = 0;
    if (::access(path.c_str(), W_OK) != 0) return systemReason("Permission denied");
    return {};
}

// Mode for a new file: what the target had, else what open() would give.
mode_t modeFor(const std::string& target) {
    struct stat st;
    if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

constexpr size_t kNameMax = 255;
constexpr const char* kTempMark = ".saveforge-tmp-";
constexpr size_t kTempRandom = 6; // mkstemp's XXXXXX

std::string hashText(const std::string& s) {
    uint32_t h = 2166136261u; // FNV-1a: short, stable across runs
    for (unsigned char c : s)
        h = (h ^ c) * 16777619u;
    static const char digits[] = "0123456789abcdef";
    std::string out(8, '0');
    for (int i = 7; i >= 0; --i, h >>= 4)
        out[size_t(i)] = digits[h & 0xF];
    return out;
}

// A temporary goes when nobody is writing it: its writer holds its lock.
void removeAbandonedTemporaries(const std::string& folder, const std::string& prefix) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::string> found;
    while (dirent* e = ::readdir(dir)) {
        std::string name = e->d_name;
        if (name.size() == prefix.size() + kTempRandom && name.compare(0, prefix.size(), prefix) == 0)
            found.push_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : found)
        removeIfAbandoned(joinPath(folder, name));
}

// Closes a descriptor on every path out of a replace.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// An advisory lock on the file a path names, taken by every replace of this
// program from its last check to its rename. Without one (no read access, a
// file system without locks) the replace goes on unlocked.
class TargetLock {
public:
    explicit TargetLock(const std::string& path) {
        // A saver that renamed while we waited left the path naming a new
        // file; that one is the one to lock.
        for (int attempt = 0; attempt < 100; ++attempt) {
            int fd;
            do
                fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
            while (fd < 0 && errno == EINTR);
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
            if (::stat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
                named.st_ino == held.st_ino) {
                fd_ = fd;
                return;
            }
            ::close(fd);
        }
    }
    ~TargetLock() {
        if (fd_ >= 0) ::close(fd_); // closing the last descriptor releases the lock
    }
    TargetLock(const TargetLock&) = delete;
    TargetLock& operator=(const TargetLock&) = delete;

private:
    int fd_ = -1;
};

constexpr const char* kChangedWhileRead = "The file changed while it was read";

// The size fstat gave before a read, and the time: what a read of length
// bytes must still find for them to be the file's.
bool unchangedSince(int fd, const struct stat& before, uint64_t length) {
    struct stat after;
    return ::fstat(fd, &after) == 0 && uint64_t(before.st_size) == length &&
           after.st_size == before.st_size && after.st_mtim.tv_sec == before.st_mtim.tv_sec &&
           after.st_mtim.tv_nsec == before.st_mtim.tv_nsec;
}

bool sameChangeTime(int fd, const struct stat& before) {
    struct stat after;
    return ::fstat(fd, &after) == 0 && after.st_ctim.tv_sec == before.st_ctim.tv_sec &&
           after.st_ctim.tv_nsec == before.st_ctim.tv_nsec;
}

FileIdentity identityFrom(const struct stat& st) {
    auto ns = [](const timespec& t) { return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; };
    return {uint64_t(st.st_dev), uint64_t(st.st_ino), uint64_t(st.st_size), ns(st.st_mtim), ns(st.st_ctim)};
}

// The file system rounds its times down to a step we cannot ask for. Below
// a second every step in use is a power of ten of nanoseconds, so it is at
// most the largest power of ten the time is a multiple of; a time in whole
// seconds may come from a two-second step.
std::optional<int64_t> timeStep(int64_t ns) {
    int64_t step = 1;
    while (step < 1000000000 && ns % (step * 10) == 0)
        step *= 10;
    if (step == 1000000000) return std::nullopt;
    return step;
}

// Vouched for when the file's last change lies a whole time step before the
// read began: any write from then on stamps a later change time. A change
// within that step, or whole-second times, leave it to the hash.
std::optional<FileIdentity> vouchedIdentity(const struct stat& st, const timespec& began) {
    const FileIdentity id = identityFrom(st);
    const int64_t start = int64_t(began.tv_sec) * 1000000000 + began.tv_nsec;
    const auto step = timeStep(id.changedNs);
    if (!step || id.changedNs + *step > start) return std::nullopt;
    return id;
}

} // namespace

bool wildcardMatch(const std::string& pattern, const std::string& name) {
    size_t p = 0, n = 0;
    size_t starP = std::string::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || foldAscii(pattern[p]) == foldAscii(name[n]))) {
            ++p;
            ++n;
        } else if (starP != std::string::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    return matchesEmpty(pattern, p);
}

std::string DiskFileStore::tempPrefixFor(const std::string& fileName) {
    const size_t fixed = 1 + std::strlen(kTempMark) + kTempRandom;
    if (fixed + fileName.size() <= kNameMax) return "." + fileName + kTempMark;
    // "~" and the hash keep two long names with one beginning apart.
    size_t keep = kNameMax - fixed - 1 - 8;
    while (keep > 0 && (uint8_t(fileName[keep]) & 0xC0) == 0x80)
        --keep; // not inside a UTF-8 sequence
    return "." + fileName.substr(0, keep) + "~" + hashText(fileName) + kTempMark;
}

bool DiskFileStore::fail(FileFault fault, std::string reason) {
    failure_ = {fault, std::move(reason), {}};
    return false;
}

ssize_t DiskFileStore::readSome(int fd, void* buf, size_t count) {
    return ::read(fd, buf, count);
}

ssize_t DiskFileStore::readSomeAt(int fd, void* buf, size_t count, off_t offset) {
    return ::pread(fd, buf, count, offset);
}

bool DiskFileStore::readFile(const std::string& path, std::vector<uint8_t>& out) {
    failure_ = {};
    readIdentity_.reset();
    // The clock file times are stamped from, taken before the file is opened.
    timespec began{};
    const bool clock = ::clock_gettime(CLOCK_REALTIME_COARSE, &began) == 0;
    struct stat seen {};
    const ReadResult r = readRegularFile(
        path, kMaxGameFileSize, out, [this](int fd, void* buf, size_t n) { return readSome(fd, buf, n); },
        &seen);
    switch (r.fault) {
    case ReadFault::None:
        if (clock) readIdentity_ = vouchedIdentity(seen, began);
        return true;
    case ReadFault::TooLarge:
        return fail(FileFault::TooLarge, describeRead(r));
    case ReadFault::ReadFailed:
        return fail(FileFault::ReadFailed, describeRead(r));
    case ReadFault::CannotOpen:
    case ReadFault::NotRegular:
        break;
    }
    return fail(FileFault::CannotOpen, describeRead(r));
}

std::optional<FileIdentity> DiskFileStore::identityOf(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return identityFrom(st);
}

bool DiskFileStore::hashFile(const std::string& path, uint64_t& size, uint64_t& hash) {
    failure_ = {};
    uint64_t expected = 0;
    ReadResult result;
    struct stat before {};
    const int fd = openRegularFile(path, UINT64_MAX, expected, result, &before);
    if (fd < 0) return fail(FileFault::CannotOpen, describeRead(result));
    std::vector<uint8_t> buffer(size_t(1) << 16);
    // The whole file through the read step, or (again) from its start.
    auto pass = [&](ContentHash& h, bool again) {
        for (;;) {
            const ssize_t n = again ? readSomeAt(fd, buffer.data(), buffer.size(), off_t(h.size()))
                                    : readSome(fd, buffer.data(), buffer.size());
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return fail(FileFault::ReadFailed, systemReason("Input/output error"));
            if (n == 0) return true;
            h.add(std::span<const uint8_t>(buffer.data(), size_t(n)));
        }
    };
    ContentHash h;
    bool ok = pass(h, false);
    // Written while it was hashed: the value is of no file that ever was,
    // and may even match the one read before.
    if (ok && !unchangedSince(fd, before, h.size())) ok = fail(FileFault::ChangedOnDisk, kChangedWhileRead);
    // Only the change time moved (a link made or removed): the same bytes
    // once more, or it was written.
    if (ok && !sameChangeTime(fd, before)) {
        ContentHash again;
        ok = pass(again, true);
        if (ok && (again.value() != h.value() || !unchangedSince(fd, before, again.size())))
            ok = fail(FileFault::ChangedOnDisk, kChangedWhileRead);
    }
    ::close(fd);
    if (!ok) return false;
    size = h.size();
    hash = h.value();
    return true;
}

bool DiskFileStore::readRange(const std::string& path, uint64_t offset, size_t length,
                              std::vector<uint8_t>& out) {
    failure_ = {};
    out.clear();
    uint64_t size = 0;
    ReadResult r;
    struct stat before {};
    const int fd = openRegularFile(path, UINT64_MAX, size, r, &before);
    if (fd < 0) return fail(FileFault::CannotOpen, describeRead(r));
    const size_t wanted = offset < size ? size_t(std::min<uint64_t>(length, size - offset)) : 0;
    auto read = [&](std::vector<uint8_t>& into) {
        into.assign(wanted, 0);
        for (size_t done = 0; done < wanted;) {
            const ssize_t n = readSomeAt(fd, into.data() + done, wanted - done, off_t(offset + done));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return fail(FileFault::ReadFailed, systemReason("Input/output error"));
            // Shorter than fstat said: it changed under us.
            if (n == 0) return fail(FileFault::ReadFailed, kChangedWhileRead);
            done += size_t(n);
        }
        return true;
    };
    std::vector<uint8_t> bytes;
    bool ok = read(bytes);
    if (ok && !unchangedSince(fd, before, size)) ok = fail(FileFault::ReadFailed, kChangedWhileRead);
    if (ok && !sameChangeTime(fd, before)) {
        std::vector<uint8_t> again;
        ok = read(again);
        if (ok && (again != bytes || !unchangedSince(fd, before, size)))
            ok = fail(FileFault::ReadFailed, kChangedWhileRead);
    }
    ::close(fd);
    if (ok) out = std::move(bytes);
    return ok;
}

bool DiskFileStore::listFolder(const std::string& folder, const std::string& pattern,
                               std::vector<DirEntry>& out) {
    out.clear();
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return false;
    while (dirent* e = ::readdir(dir)) {
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        if (!wildcardMatch(pattern, name)) continue;
        DirEntry entry;
        entry.name = name;
        struct stat st;
        std::string full = joinPath(folder, name);
        // A dangling link is still listed, as the link itself.
        if (::stat(full.c_str(), &st) == 0 || ::lstat(full.c_str(), &st) == 0) {
            entry.isDirectory = S_ISDIR(st.st_mode);
            entry.lastWriteUtc = int64_t(st.st_mtime);
        }
        out.push_back(std::move(entry));
    }
    ::closedir(dir);
    return true;
}

int DiskFileStore::createTemporary(std::string& pathTemplate) {
    return ::mkstemp(pathTemplate.data());
}

bool DiskFileStore::writeAll(int fd, std::span<const uint8_t> data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

bool DiskFileStore::writeGathered(int fd, std::span<const std::span<const uint8_t>> parts) {
    size_t next = 0, skip = 0; // the first part not fully written, and how much of it is
    while (next < parts.size()) {
        iovec iov[256];
        int count = 0;
        for (size_t k = next; k < parts.size() && count < 256; ++k) {
            const size_t from = k == next ? skip : 0;
            if (parts[k].size() == from) continue;
            iov[count++] = {const_cast<uint8_t*>(parts[k].data() + from), parts[k].size() - from};
        }
        if (count == 0) return true;
        ssize_t n = ::writev(fd, iov, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        // Walk past what went out; a short write resumes inside a part.
        size_t left = size_t(n);
        while (next < parts.size() && left >= parts[next].size() - skip) {
            left -= parts[next].size() - skip;
            ++next;
            skip = 0;
        }
        skip += left;
    }
    return true;
}

bool DiskFileStore::syncFile(int fd) {
    return ::fsync(fd) == 0;
}

bool DiskFileStore::renameFile(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool DiskFileStore::syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool DiskFileStore::replaceFile(const std::string& path, std::span<const uint8_t> data) {
    return replaceWith(
        path, [&](int fd) { return writeAll(fd, data); }, std::nullopt);
}

bool DiskFileStore::replaceFileWithMode(const std::string& path, std::span<const uint8_t> data,
                                        unsigned mode) {
    return replaceWith(
        path, [&](int fd) { return writeAll(fd, data); }, mode);
}

bool DiskFileStore::replaceFileGathered(const std::string& path,
                                        std::span<const std::span<const uint8_t>> parts) {
    return replaceWith(
        path, [&](int fd) { return writeGathered(fd, parts); }, std::nullopt);
}

bool DiskFileStore::replaceWith(const std::string& path, const std::function<bool(int)>& write,
                                std::optional<unsigned> mode) {
    failure_ = {};
    // Replace the file a link points to, not the link; a dangling one has nowhere to go.
    std::string target = path;
    struct stat lst;
    if (::lstat(path.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
        char* real = ::realpath(path.c_str(), nullptr);
        if (!real) return fail(FileFault::WriteFailed, std::strerror(errno));
        target = real;
        std::free(real);
    }
    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    // The rename would put a file where a device, FIFO or folder was.
    if (exists && !S_ISREG(old.st_mode)) return fail(FileFault::WriteFailed, "Not a regular file");
    const std::string folder = folderOf(target);
    std::string notWritable = whyNotWritable(target, false);
    if (notWritable.empty()) notWritable = whyNotWritable(folder, true);
    if (!notWritable.empty()) return fail(FileFault::WriteFailed, notWritable);
    const std::string prefix = tempPrefixFor(baseName(target));
    removeAbandonedTemporaries(folder, prefix);

    // Ours is locked from its making to its rename, so no other saver takes it
    // for a killed one's; one a cleaner took before the lock is made again.
    std::string temp;
    int fd = -1;
    Descriptor held;
    for (int attempt = 0; attempt < 8 && held.fd < 0; ++attempt) {
        temp = joinPath(folder, prefix + "XXXXXX");
        errno = 0;
        fd = createTemporary(temp);
        if (fd < 0) return fail(FileFault::WriteFailed, systemReason("Unable to create a temporary file"));
        if (!lockAsWriter(fd, temp)) {
            ::close(fd);
            fd = -1;
            continue;
        }
        // The write descriptor is closed before the rename; the lock stays with this one.
        held.fd = ::dup(fd);
        if (held.fd < 0) {
            const std::string why = systemReason("Unable to create a temporary file");
            ::unlink(temp.c_str());
            ::close(fd);
            return fail(FileFault::WriteFailed, why);
        }
    }
    if (fd < 0) return fail(FileFault::WriteFailed, "Unable to create a temporary file");

    std::string why;
    auto step = [&](bool ok, const char* fallback) {
        if (!ok && why.empty()) why = systemReason(fallback);
        return ok;
    };
    // Owner first: a change of owner clears the set-id bits the mode restores.
    if (exists && (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        // Not allowed to give the file away; a member of its group may still keep that.
        if (::fchown(fd, uid_t(-1), old.st_gid) != 0) {
        }
    }
    errno = 0;
    bool ok = step(::fchmod(fd, mode ? mode_t(*mode & 07777) : modeFor(target)) == 0,
                   "Unable to set the permissions");
    errno = 0;
    ok = ok && step(write(fd), "Unable to write the file");
    errno = 0;
    ok = ok && step(syncFile(fd), "Unable to flush the file to disk");
    errno = 0;
    // Interrupted, the descriptor is closed all the same, and the data was flushed before.
    ok = step(::close(fd) == 0 || errno == EINTR, "Unable to close the file") && ok;
    // From the last look at the old file to the rename, this program's other
    // savers of it wait: two of them never both replace what they read.
    std::optional<TargetLock> lock;
    if (ok && exists) lock.emplace(target);
    if (ok && commitCheck() && !commitCheck()(target)) {
        ::unlink(temp.c_str());
        return fail(FileFault::ChangedOnDisk, "The file was written by someone else since it was read");
    }
    // The last moment the old file is still there to be kept.
    ReplaceHook* hook = replaceHook();
    if (ok && hook) {
        if (auto refusal = hook->beforeCommit(target)) {
            ::unlink(temp.c_str());
            failure_ = {FileFault::HookRefused, std::move(refusal->reason), std::move(refusal->text)};
            return false;
        }
    }
    errno = 0;
    if (ok && !step(renameFile(temp, target), "Unable to put the new file in place")) {
        if (hook) hook->commitFailed(target);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return fail(FileFault::WriteFailed, why);
    }
    // In place, it is the target: savers waiting for its lock may go on.
    ::close(held.fd);
    held.fd = -1;
    // The rename is the commit; some file systems refuse to sync a folder,
    // and the new file is in place either way.
    syncFolder(folder);
    if (hook) hook->committed(target);
    return true;
}

} // namespace wh
