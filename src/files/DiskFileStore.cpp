// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/DiskFileStore.h"

#include "files/PathCase.h"
#include "files/RegularFile.h"
#include "files/System.h"
#include "files/TemporaryFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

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
    return errno != 0 ? sys::errorText(errno) : fallback;
}

// Empty when path (a file, or when folder is set the folder) may be
// replaced; else why not. The user's read-only mark counts, whoever runs the
// editor: rename would replace a read-only file, and root may write anywhere.
std::string whyNotWritable(const std::string& path, bool folder) {
    sys::FileStatus st;
    if (!sys::status(path, st)) return errno == ENOENT && !folder ? "" : sys::errorText(errno);
    if ((st.mode & 0222) == 0)
        return folder ? "The folder is marked read-only" : "The file is marked read-only";
    errno = 0;
    if (!sys::mayWrite(path)) return systemReason("Permission denied");
    return {};
}

// Mode for a new file: what the target had, else what open() would give.
unsigned modeFor(const std::string& target) {
    sys::FileStatus st;
    if (sys::status(target, st)) return st.mode;
    return sys::newFileMode();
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
    std::vector<std::string> found;
    sys::forEachEntry(folder, [&](const std::string& name, const sys::FileStatus*) {
        if (name.size() == prefix.size() + kTempRandom && name.compare(0, prefix.size(), prefix) == 0)
            found.push_back(name);
    });
    for (const std::string& name : found)
        removeIfAbandoned(joinPath(folder, name));
}

// Closes a descriptor on every path out of a replace.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) sys::closeFile(fd);
    }
};

// Whole seconds of a time in nanoseconds, rounded down as stat's seconds are.
int64_t wholeSeconds(int64_t ns) {
    return ns >= 0 ? ns / 1000000000 : -((-ns + 999999999) / 1000000000);
}

constexpr const char* kChangedWhileRead = "The file changed while it was read";

// The size fstat gave before a read, and the time: what a read of length
// bytes must still find for them to be the file's.
bool unchangedSince(int fd, const sys::FileStatus& before, uint64_t length) {
    sys::FileStatus after;
    return sys::status(fd, after) && before.size == length && after.size == before.size &&
           after.modifiedNs == before.modifiedNs;
}

bool sameChangeTime(int fd, const sys::FileStatus& before) {
    sys::FileStatus after;
    return sys::status(fd, after) && after.changedNs == before.changedNs;
}

FileIdentity identityFrom(const sys::FileStatus& st) {
    return {st.device, st.inode, st.size, st.modifiedNs, st.changedNs};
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
std::optional<FileIdentity> vouchedIdentity(const sys::FileStatus& st, int64_t start) {
    if (!sys::writesStampTimes()) return std::nullopt;
    const FileIdentity id = identityFrom(st);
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
    return sys::readSome(fd, buf, count);
}

ssize_t DiskFileStore::readSomeAt(int fd, void* buf, size_t count, off_t offset) {
    return sys::readAt(fd, buf, count, offset);
}

bool DiskFileStore::readFile(const std::string& path, std::vector<uint8_t>& out) {
    failure_ = {};
    readIdentity_.reset();
    // The clock file times are stamped from, taken before the file is opened.
    int64_t began = 0;
    const bool clock = sys::fileClockNow(began);
    sys::FileStatus seen;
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
    sys::FileStatus st;
    if (!sys::status(path, st) || st.kind != sys::Kind::Regular) return std::nullopt;
    return identityFrom(st);
}

bool DiskFileStore::hashFile(const std::string& path, uint64_t& size, uint64_t& hash) {
    failure_ = {};
    uint64_t expected = 0;
    ReadResult result;
    sys::FileStatus before;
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
    sys::closeFile(fd);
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
    sys::FileStatus before;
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
    sys::closeFile(fd);
    if (ok) out = std::move(bytes);
    return ok;
}

bool DiskFileStore::listFolder(const std::string& folder, const std::string& pattern,
                               std::vector<DirEntry>& out) {
    out.clear();
    return sys::forEachEntry(folder.empty() ? "." : folder,
                             [&](const std::string& name, const sys::FileStatus* known) {
                                 if (!wildcardMatch(pattern, name)) return;
                                 DirEntry entry;
                                 entry.name = name;
                                 sys::FileStatus st;
                                 const std::string full = joinPath(folder, name);
                                 // A dangling link is still listed, as the link itself.
                                 if (known || sys::status(full, st) || sys::linkStatus(full, st)) {
                                     if (known) st = *known;
                                     entry.isDirectory = st.kind == sys::Kind::Directory;
                                     entry.lastWriteUtc = wholeSeconds(st.modifiedNs);
                                 }
                                 out.push_back(std::move(entry));
                             });
}

int DiskFileStore::createTemporary(std::string& pathTemplate) {
    return sys::createTemporaryFile(pathTemplate);
}

bool DiskFileStore::writeAll(int fd, std::span<const uint8_t> data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = sys::writeSome(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

bool DiskFileStore::writeGathered(int fd, std::span<const std::span<const uint8_t>> parts) {
    size_t next = 0, skip = 0; // the first part not fully written, and how much of it is
    while (next < parts.size()) {
        sys::Piece pieces[256];
        int count = 0;
        for (size_t k = next; k < parts.size() && count < 256; ++k) {
            const size_t from = k == next ? skip : 0;
            if (parts[k].size() == from) continue;
            pieces[count++] = {parts[k].data() + from, parts[k].size() - from};
        }
        if (count == 0) return true;
        ssize_t n = sys::writePieces(fd, pieces, count);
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
    return sys::syncFile(fd);
}

bool DiskFileStore::renameFile(const std::string& from, const std::string& to) {
    return sys::renameReplacing(from, to);
}

bool DiskFileStore::syncFolder(const std::string& folder) {
    return sys::syncFolder(folder);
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
    sys::FileStatus lst;
    if (sys::linkStatus(path, lst) && lst.kind == sys::Kind::Link) {
        const auto real = sys::realPath(path);
        if (!real) return fail(FileFault::WriteFailed, sys::errorText(errno));
        target = *real;
    }
    sys::FileStatus old;
    const bool exists = sys::status(target, old);
    // The rename would put a file where a device, FIFO or folder was.
    if (exists && old.kind != sys::Kind::Regular) return fail(FileFault::WriteFailed, "Not a regular file");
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
            sys::closeFile(fd);
            fd = -1;
            continue;
        }
        // The write descriptor is closed before the rename; the lock stays with this one.
        held.fd = sys::duplicate(fd);
        if (held.fd < 0) {
            const std::string why = systemReason("Unable to create a temporary file");
            sys::removeFile(temp);
            sys::closeFile(fd);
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
    if (exists && (old.owner != sys::effectiveOwner() || old.group != sys::effectiveGroup()) &&
        !sys::setOwner(fd, old.owner, old.group)) {
        // Not allowed to give the file away; a member of its group may still keep that.
        if (!sys::setGroup(fd, old.group)) {
        }
    }
    errno = 0;
    bool ok = step(sys::setMode(fd, mode ? *mode & 07777 : modeFor(target)), "Unable to set the permissions");
    errno = 0;
    ok = ok && step(write(fd), "Unable to write the file");
    errno = 0;
    ok = ok && step(syncFile(fd), "Unable to flush the file to disk");
    errno = 0;
    // Interrupted, the descriptor is closed all the same, and the data was flushed before.
    ok = step(sys::closeFile(fd) == 0 || errno == EINTR, "Unable to close the file") && ok;
    // From the last look at the old file to the rename, this program's other
    // savers of it wait: two of them never both replace what they read.
    std::optional<sys::CommitLock> lock;
    if (ok && exists) lock.emplace(target);
    // Held open by another program: refused before anything is kept of it.
    errno = 0;
    if (ok && exists && !step(sys::replaceable(target), "The file is in use by another program")) {
        sys::removeFile(temp);
        return fail(FileFault::WriteFailed, why);
    }
    if (ok && commitCheck() && !commitCheck()(target)) {
        sys::removeFile(temp);
        return fail(FileFault::ChangedOnDisk, "The file was written by someone else since it was read");
    }
    // The last moment the old file is still there to be kept.
    ReplaceHook* hook = replaceHook();
    if (ok && hook) {
        if (auto refusal = hook->beforeCommit(target)) {
            sys::removeFile(temp);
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
        sys::removeFile(temp);
        return fail(FileFault::WriteFailed, why);
    }
    // In place, it is the target: savers waiting for its lock may go on.
    sys::closeFile(held.fd);
    held.fd = -1;
    // The rename is the commit; some file systems refuse to sync a folder,
    // and the new file is in place either way.
    syncFolder(folder);
    if (hook) hook->committed(target);
    return true;
}

} // namespace wh
