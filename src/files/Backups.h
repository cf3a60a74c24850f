// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/DiskFileStore.h"
#include "model/FileStore.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace wh {

struct BackupEntry {
    std::string path;    // the kept copy
    std::string timeUtc; // when it was taken, ISO 8601 ("2024-05-01T18:04:09.120Z")
    uint64_t size = 0;
    // The oldest copy: the file as it was before it was first replaced. The
    // ring of kKept never rotates it away.
    bool first = false;
};

// Copies of the player's own files, kept in a folder of the editor's, one
// folder per file, each copy named by a number counted up from copy to copy
// and the time it was taken in UTC (the file's extension kept). kKept of
// each file stay: the oldest, and the newest others by number (a clock set
// wrong never makes a fresh copy the oldest). A copy has the original's
// permission bits.
//
// As a store's replace hook it keeps the file about to be replaced: the
// first time this session replaces it, and again whenever someone else has
// written it since (any change of its identity, the change time included). The copy is a hard link taken just
// before the rename: the replace never writes the old file again, so the link is a complete copy for free.
// Where a link cannot be made (another file system) the file is copied through an atomic replace. Either way
// a copy appears whole or not at all, and a save whose rename fails takes its copy away again. A link a
// killed save left behind is the live file itself: it is not listed, and the
// next save's copy takes its place.
class Backups : public ReplaceHook {
public:
    static constexpr size_t kKept = 10;

    explicit Backups(std::string root) : root_(std::move(root)) {}

    const std::string& root() const { return root_; }
    // The folder of file's copies (file need not exist).
    std::string folderFor(const std::string& file) const;
    // Newest first.
    std::vector<BackupEntry> list(const std::string& file) const;
    // The next replace of file keeps it even when this session wrote it last,
    // so putting a backup back can itself be undone.
    void forget(const std::string& file);
    // Puts a copy (a path list(file) gave) back over file through store's
    // atomic replace, after keeping the current file as a save would. store
    // must have this as its replace hook. False with the reason in why.
    bool restore(FileStore& store, const std::string& file, const std::string& copy, std::string& why);

    std::optional<HookRefusal> beforeCommit(const std::string& target) override;
    void commitFailed(const std::string& target) override;
    void committed(const std::string& target) override;
    void moved(const std::string& from, const std::string& to) override;

protected:
    virtual bool linkFile(const std::string& from, const std::string& to);
    // Writes a copy where no link can be made; it has no hook of its own.
    virtual DiskFileStore& copyStore() { return plain_; }

private:
    std::optional<HookRefusal> keep(const std::string& target, const std::string& folder);
    // Leaves the newest kKept copies in folder, taken (a copy's name) among them.
    void rotate(const std::string& folder, const std::string& taken) const;

    std::string root_;
    DiskFileStore plain_;
    std::map<std::string, FileIdentity> written_; // by canonical path: what this session left there
    std::string pending_;                         // the copy taken for the replace under way
};

// The absolute path with links and "." and ".." resolved, as far as the
// file or its folder exists.
std::string canonicalPath(const std::string& path);

// Whether two paths name the same file on disk.
bool sameFile(const std::string& a, const std::string& b);

} // namespace wh
