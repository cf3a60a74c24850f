// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Backups.h"

#include "catalog/CoreText.h"
#include "files/PathCase.h"
#include "files/RegularFile.h"
#include "files/System.h"
#include "files/TemporaryFiles.h"
#include "files/TimeText.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace wh {

namespace {

// "2024-05-01T18-04-09.120Z": the time without the colons some file systems refuse.
constexpr size_t kStampLength = 24;

std::string extensionOf(const std::string& name) {
    size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot);
}

// Readable anywhere: no separators, no characters other systems refuse, not too long.
std::string safeName(const std::string& name) {
    std::string out;
    for (char c : name.substr(0, 60))
        out += (std::strchr("<>:\"/\\|?*", c) || uint8_t(c) < 0x20) ? '_' : c;
    return out.empty() || out[0] == '.' ? "_" + out : out;
}

// Names the folder of a file after its path, stable from run to run.
uint64_t pathHash(const std::string& s) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : s)
        h = (h ^ c) * 0x100000001b3ull;
    return h;
}

std::string reason(int error) {
    return error ? sys::errorText(error) : "unknown error";
}

bool makeFolders(const std::string& folder) {
    if (folder.empty()) return false;
    sys::FileStatus st;
    if (sys::status(folder, st)) return st.kind == sys::Kind::Directory || (errno = ENOTDIR, false);
    const std::string parent = folderOf(folder);
    if (parent != folder && !makeFolders(parent)) return false;
    // The copies are the player's, and nobody else's business.
    return sys::makeFolder(folder, 0700) || errno == EEXIST;
}

std::string nowStamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const int64_t millis = duration_cast<milliseconds>(now.time_since_epoch()).count();
    const int64_t secs = millis / 1000 - (millis % 1000 < 0 ? 1 : 0);
    UtcTime t;
    utcTimeOf(secs, t);
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d-%02d-%02d.%03dZ", int(t.year), t.month, t.day, t.hour,
                  t.minute, t.second, int(millis - secs * 1000));
    return buf;
}

bool isStamp(const std::string& name, size_t at) {
    static const char* kShape = "dddd-dd-ddTdd-dd-dd.dddZ";
    if (name.size() < at + kStampLength) return false;
    for (size_t i = 0; i < kStampLength; ++i) {
        const char c = name[at + i];
        if (kShape[i] == 'd' ? (c < '0' || c > '9') : c != kShape[i]) return false;
    }
    return true;
}

struct Copy {
    std::string name, stamp;
    // Counted up from copy to copy of one file, so a clock set wrong never
    // reorders them. Copies named before there was one have none (0) and
    // come after every numbered copy, by their time, then "-N".
    uint64_t number = 0;
    int sameMillisecond = 1;
    bool operator<(const Copy& o) const {
        if (number != o.number) return number > o.number;
        return stamp != o.stamp ? stamp > o.stamp : sameMillisecond > o.sameMillisecond;
    }
};

constexpr size_t kNumberLength = 10;

// A copy's name: its number, "-", the time it was taken, then the extension
// ("0000000012-2024-05-01T18-04-09.120Z.gam"). Older copies have the time
// alone, with "-N" when several were taken in the same millisecond. False
// for any other name.
bool parseCopyName(const std::string& name, Copy& copy) {
    if (name.empty() || name[0] == '.') return false;
    copy.name = name;
    if (name.size() > kNumberLength && name[kNumberLength] == '-' && isStamp(name, kNumberLength + 1)) {
        copy.number = 0;
        for (size_t i = 0; i < kNumberLength; ++i) {
            if (name[i] < '0' || name[i] > '9') return false;
            copy.number = copy.number * 10 + uint64_t(name[i] - '0');
        }
        copy.stamp = name.substr(kNumberLength + 1, kStampLength);
        return copy.number > 0;
    }
    if (!isStamp(name, 0)) return false;
    copy.stamp = name.substr(0, kStampLength);
    copy.number = 0;
    copy.sameMillisecond = 1;
    if (name.size() > kStampLength && name[kStampLength] == '-')
        copy.sameMillisecond = std::atoi(name.c_str() + kStampLength + 1);
    return true;
}

std::string numbered(uint64_t number, const std::string& stamp, const std::string& ext) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%0*llu", int(kNumberLength),
                  static_cast<unsigned long long>(number));
    return digits + ("-" + stamp) + ext;
}

std::string isoTime(const std::string& stamp) {
    std::string iso = stamp;
    iso[13] = ':';
    iso[16] = ':';
    return iso;
}

// The copies in folder, newest first.
std::vector<Copy> copiesIn(const std::string& folder) {
    std::vector<Copy> out;
    sys::forEachEntry(folder, [&](const std::string& name, const sys::FileStatus*) {
        Copy c;
        if (parseCopyName(name, c)) out.push_back(std::move(c));
    });
    std::sort(out.begin(), out.end());
    return out;
}

bool sameInode(const sys::FileStatus& a, const sys::FileStatus& b) {
    return a.device == b.device && a.inode == b.inode;
}

} // namespace

std::string canonicalPath(const std::string& path) {
    if (auto real = sys::realPath(path)) return *real;
    if (auto real = sys::realPath(folderOf(path))) return joinPath(*real, baseName(path));
    if (sys::rootLength(path) > 0) return path;
    const std::string cwd = sys::currentFolder();
    return cwd.empty() ? path : joinPath(cwd, path);
}

bool sameFile(const std::string& a, const std::string& b) {
    if (a == b) return true;
    sys::FileStatus sa, sb;
    if (!sys::status(a, sa) || !sys::status(b, sb)) return false;
    return sameInode(sa, sb);
}

std::string Backups::folderFor(const std::string& file) const {
    const std::string path = canonicalPath(file);
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(pathHash(path)));
    // The save's folder names the save; the file name alone is the same in every one.
    return joinPath(root_, safeName(baseName(folderOf(path))) + "-" + safeName(baseName(path)) + "-" + hash);
}

std::vector<BackupEntry> Backups::list(const std::string& file) const {
    const std::string folder = folderFor(file);
    std::vector<BackupEntry> out;
    sys::FileStatus live;
    const bool exists = sys::status(file, live);
    for (const Copy& c : copiesIn(folder)) {
        BackupEntry e;
        e.path = joinPath(folder, c.name);
        e.timeUtc = isoTime(c.stamp);
        sys::FileStatus st;
        if (!sys::status(e.path, st) || st.kind != sys::Kind::Regular) continue;
        // A link a save killed before its rename left: it is the live file,
        // and a write in place would change it.
        if (exists && sameInode(st, live)) continue;
        e.size = st.size;
        out.push_back(std::move(e));
    }
    if (!out.empty()) out.back().first = true;
    return out;
}

void Backups::forget(const std::string& file) {
    written_.erase(canonicalPath(file));
}

void Backups::moved(const std::string& /*from*/, const std::string& to) {
    const auto now = plain_.identityOf(to);
    if (!now) return;
    // Found by the file itself: the old path no longer resolves as it did
    // when it was recorded, and a mode set since moves only the change time.
    for (auto it = written_.begin(); it != written_.end(); ++it) {
        const FileIdentity& was = it->second;
        if (was.device == now->device && was.inode == now->inode && was.size == now->size &&
            was.modifiedNs == now->modifiedNs) {
            written_.erase(it);
            written_[canonicalPath(to)] = *now;
            return;
        }
    }
}

bool Backups::restore(FileStore& store, const std::string& file, const std::string& copy, std::string& why) {
    // Read first: keeping the current file may rotate the chosen copy away.
    std::vector<uint8_t> bytes;
    const ReadResult read = readRegularFile(copy, UINT32_MAX, bytes);
    if (!read.ok()) {
        why = fillText(QT_TRANSLATE_NOOP("wh::CoreText", "Unable to read the backup %1 (%2)."),
                       {copy, describeRead(read)});
        return false;
    }
    forget(file);
    if (!store.replaceFile(file, bytes)) {
        const FileFailure failure = store.lastFailure();
        why =
            failure.fault == FileFault::HookRefused ? failure.hookText
            : failure.reason.empty()
                ? fillText(QT_TRANSLATE_NOOP("wh::CoreText", "Unable to write %1; it was not changed."),
                           {file})
                : fillText(QT_TRANSLATE_NOOP("wh::CoreText", "Unable to write %1 (%2); it was not changed."),
                           {file, failure.reason});
        return false;
    }
    return true;
}

bool Backups::linkFile(const std::string& from, const std::string& to) {
    return sys::makeLink(from, to);
}

std::optional<HookRefusal> Backups::beforeCommit(const std::string& target) {
    pending_.clear();
    // A new file has nothing to keep.
    const std::optional<FileIdentity> now = plain_.identityOf(target);
    if (!now) return std::nullopt;
    const std::string path = canonicalPath(target);
    auto it = written_.find(path);
    if (it != written_.end() && it->second == *now) return std::nullopt;
    return keep(target, folderFor(path));
}

std::optional<HookRefusal> Backups::keep(const std::string& target, const std::string& folder) {
    if (root_.empty())
        return HookRefusal{
            QT_TRANSLATE_NOOP("wh::CoreText",
                              "The file was not saved: there is no data folder to keep its backup in."),
            QT_TRANSLATE_NOOP("wh::CoreText", "there is no data folder")};
    auto refused = [&](std::string why) {
        return HookRefusal{
            fillText(QT_TRANSLATE_NOOP("wh::CoreText",
                                       "The file was not saved: its backup could not be written to %1 (%2)."),
                     {folder, why}),
            why};
    };
    if (!makeFolders(folder)) {
        return refused(reason(errno));
    }
    const std::vector<Copy> copies = copiesIn(folder);
    sys::FileStatus live;
    if (!sys::status(target, live)) {
        return refused(reason(errno));
    }
    // Links a killed save left are the live file itself; the copy taken now
    // holds what they hold, under its true time.
    for (const Copy& c : copies) {
        sys::FileStatus st;
        const std::string full = joinPath(folder, c.name);
        if (sys::status(full, st) && sameInode(st, live)) sys::removeFile(full);
    }
    uint64_t number = 1;
    for (const Copy& c : copies)
        number = std::max(number, c.number + 1);
    const std::string stamp = nowStamp(), ext = extensionOf(baseName(target));
    std::string copy = joinPath(folder, numbered(number, stamp, ext));
    while (sys::exists(copy))
        copy = joinPath(folder, numbered(++number, stamp, ext));

    if (linkFile(target, copy)) {
        sys::syncFolder(folder);
        pending_ = copy;
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    const ReadResult read = readRegularFile(target, UINT32_MAX, bytes);
    if (!read.ok()) {
        return refused(describeRead(read));
    }
    // Owner-only stays owner-only: the copy has the original's permission bits.
    DiskFileStore& writer = copyStore();
    if (!writer.replaceFileWithMode(copy, bytes, live.mode & 0777)) {
        const std::string why = writer.lastFailure().reason;
        return refused(why.empty() ? reason(0) : why);
    }
    pending_ = copy;
    return std::nullopt;
}

void Backups::commitFailed(const std::string&) {
    if (!pending_.empty()) sys::removeFile(pending_);
    pending_.clear();
}

void Backups::committed(const std::string& target) {
    if (!pending_.empty()) rotate(folderOf(pending_), baseName(pending_));
    pending_.clear();
    if (const auto now = plain_.identityOf(target)) written_[canonicalPath(target)] = *now;
}

void Backups::rotate(const std::string& folder, const std::string& taken) const {
    // The copy just taken stays whatever the others are named, and so does
    // the oldest: the file as it was before it was first replaced, the one
    // most often wanted back. The others make up the rest of the ten.
    const std::vector<Copy> copies = copiesIn(folder);
    size_t kept = 1;
    for (size_t i = 0; i < copies.size(); ++i) {
        const Copy& c = copies[i];
        if (c.name == taken) continue;
        const bool first = i + 1 == copies.size();
        if (first || kept + 1 < kKept)
            ++kept;
        else
            sys::removeFile(joinPath(folder, c.name));
    }

    // What a copy killed half-way left behind; never listed, so only space.
    std::vector<std::string> left;
    sys::forEachEntry(folder, [&](const std::string& name, const sys::FileStatus*) {
        if (name[0] == '.' && name.find(".saveforge-tmp-") != std::string::npos) left.push_back(name);
    });
    for (const std::string& name : left)
        removeIfAbandoned(joinPath(folder, name));
}

} // namespace wh
