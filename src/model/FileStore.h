// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalog/CoreText.h"
#include "model/ContentHash.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace wh {

struct DirEntry {
    std::string name; // as the file system spells it
    bool isDirectory = false;
    int64_t lastWriteUtc = 0; // seconds since 1970-01-01 UTC
};

// Every offset in the game's files is 32-bit: nothing longer is one of them.
inline constexpr uint64_t kMaxGameFileSize = 0xFFFFFFFFu;

// What the editor says of a file refused for FileFault::TooLarge, word for word.
inline constexpr const char* kTooLargeText = QT_TRANSLATE_NOOP(
    "wh::CoreText", "This file cannot be opened: it is larger than any file the game writes.");

// Why a read or a replace failed, for the detail of the failure message.
enum class FileFault {
    None,
    CannotOpen, // missing, no permission, not a regular file, read-only...
    TooLarge,   // larger than any file the game writes: not read at all
    ReadFailed, // opened, but the bytes did not all arrive
    WriteFailed,
    ChangedOnDisk, // the commit check found the file written by someone else since
    HookRefused,   // the replace hook (the backup) would not let it go on
};

struct FileFailure {
    FileFault fault = FileFault::None;
    std::string reason; // the system's words ("No space left on device"); may be empty
    // FileFault::HookRefused: the hook's whole text, which names its own folder.
    std::string hookText = {};
};

// "PATH: REASON", the detail of a message about a file that failed.
inline std::string failureDetail(const std::string& path, const FileFailure& failure) {
    return failure.reason.empty() ? path : path + ": " + failure.reason;
}

// What stat says of a file. A file that shows the identity it had when it
// was read has not been written since, when the store vouches for that
// identity (see lastReadIdentity).
struct FileIdentity {
    uint64_t device = 0, inode = 0, size = 0;
    int64_t modifiedNs = 0, changedNs = 0;
    bool operator==(const FileIdentity&) const = default;
};

// Told by a replace just before it commits, so the file about to be replaced
// can be kept somewhere first.
// Why a hook stopped a replace: the text to show, and the system's words
// alone ("No space left on device") for a question that quotes them.
struct HookRefusal {
    std::string text;
    std::string reason;
};

class ReplaceHook {
public:
    virtual ~ReplaceHook() = default;
    // The new content is ready beside target and target is about to go; a
    // refusal stops the replace with nothing changed, and the store reports
    // it as FileFault::HookRefused.
    virtual std::optional<HookRefusal> beforeCommit(const std::string& target) = 0;
    // After beforeCommit agreed: the commit failed, or it succeeded.
    virtual void commitFailed(const std::string& target) = 0;
    virtual void committed(const std::string& target) = 0;
    // The caller moved a file this store wrote (its folder renamed) and may
    // have set its mode since: what was known of from holds for to, as to is now.
    virtual void moved(const std::string& /*from*/, const std::string& /*to*/) {}
};

// Whole-file access. Replacing is atomic: the old file survives any failure.
class FileStore {
public:
    virtual ~FileStore() = default;

    // False when the file cannot be opened or read; out is then left empty.
    // Only regular files are read, and none larger than 32-bit offsets reach.
    virtual bool readFile(const std::string& path, std::vector<uint8_t>& out) = 0;

    // Writes a temporary file beside path, flushes it to disk and renames it
    // over path. False on any failure, with path untouched.
    virtual bool replaceFile(const std::string& path, std::span<const uint8_t> data) = 0;

    // The same replace, of the parts written one after another: a large
    // file need not be built in memory first. By default the parts are
    // joined and handed to replaceFile.
    virtual bool replaceFileGathered(const std::string& path,
                                     std::span<const std::span<const uint8_t>> parts) {
        std::vector<uint8_t> joined;
        for (auto part : parts)
            joined.insert(joined.end(), part.begin(), part.end());
        return replaceFile(path, joined);
    }

    // The size and ContentHash of the file as it is now; false when it cannot
    // be read. By default it is read whole; a store may read it in steps.
    virtual bool hashFile(const std::string& path, uint64_t& size, uint64_t& hash) {
        std::vector<uint8_t> bytes;
        if (!readFile(path, bytes)) return false;
        ContentHash h;
        h.add(bytes);
        size = h.size();
        hash = h.value();
        return true;
    }

    // The identity of the file the last successful readFile read, when any
    // later write to it is sure to change it; none when it is not sure.
    virtual std::optional<FileIdentity> lastReadIdentity() const { return std::nullopt; }
    // The identity of path as it is now; none when it cannot be had.
    virtual std::optional<FileIdentity> identityOf(const std::string& /*path*/) { return std::nullopt; }

    // Entries of folder whose names match pattern ('*' and '?' wildcards,
    // letter case ignored). False when the folder cannot be read.
    virtual bool listFolder(const std::string& folder, const std::string& pattern,
                            std::vector<DirEntry>& out) = 0;

    // What made the last readFile or replaceFile return false.
    virtual FileFailure lastFailure() const { return {}; }

    // Consulted by every replace of this store from now on; null for none.
    void setReplaceHook(ReplaceHook* hook) { hook_ = hook; }
    ReplaceHook* replaceHook() const { return hook_; }

    // Asked by every replace from now on just before the new file takes the
    // target's place, before the hook, while this program's other savers of
    // the target wait (a store that can make them); false stops the replace
    // with nothing changed and FileFault::ChangedOnDisk. Empty for none.
    using CommitCheck = std::function<bool(const std::string& target)>;
    void setCommitCheck(CommitCheck check) { check_ = std::move(check); }
    const CommitCheck& commitCheck() const { return check_; }

private:
    ReplaceHook* hook_ = nullptr;
    CommitCheck check_;
};

} // namespace wh
