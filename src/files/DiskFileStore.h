// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FileStore.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <sys/types.h>
#include <vector>

namespace wh {

// The real file system, through the system's own calls (files/System.h).
//
// replaceFile writes ".<name>.saveforge-tmp-XXXXXX" beside the target, syncs
// it, renames it over the target and syncs the folder. From the commit check
// to the rename it holds an advisory lock (flock) on the target, so two
// savers of one file never both replace what they read. Its temporary is
// locked while it is written; another's is removed only when its lock can be
// taken (see TemporaryFiles.h). The steps are virtual
// so a test can subclass and fail any one of them. A target or folder marked
// read-only is refused even where the rename could go past it (as root), and
// so is a target that is not a regular file. The new file keeps the old one's
// permissions, and its owner and group where the process may set them.
class DiskFileStore : public FileStore {
public:
    bool readFile(const std::string& path, std::vector<uint8_t>& out) override;
    // Vouched for when the file's change time is older than the read.
    std::optional<FileIdentity> lastReadIdentity() const override { return readIdentity_; }
    std::optional<FileIdentity> identityOf(const std::string& path) override;
    // In steps through one small buffer: no second copy of a large file. A
    // file written while it is hashed fails with FileFault::ChangedOnDisk, a
    // read that fails with FileFault::ReadFailed.
    bool hashFile(const std::string& path, uint64_t& size, uint64_t& hash) override;
    bool replaceFile(const std::string& path, std::span<const uint8_t> data) override;
    // The same replace, the new file given mode's permission bits rather than the old one's.
    bool replaceFileWithMode(const std::string& path, std::span<const uint8_t> data, unsigned mode);
    // One gathered write (writev) of the parts, with the same steps around it.
    bool replaceFileGathered(const std::string& path,
                             std::span<const std::span<const uint8_t>> parts) override;
    bool listFolder(const std::string& folder, const std::string& pattern,
                    std::vector<DirEntry>& out) override;
    FileFailure lastFailure() const override { return failure_; }

    // Up to length bytes from offset; a file that ends before gives fewer.
    // False, with lastFailure saying why, when the path is not a regular
    // file that opens, a read fails or the file changes while it is read.
    virtual bool readRange(const std::string& path, uint64_t offset, size_t length,
                           std::vector<uint8_t>& out);

    // Temporary files of a replace start with this, followed by six
    // characters from mkstemp. A long name is shortened (with a hash of the
    // whole name) so the temporary's name stays within the 255-byte limit.
    static std::string tempPrefixFor(const std::string& fileName);

protected:
    // read(2) for readFile and hashFile, one call of its loop.
    virtual ssize_t readSome(int fd, void* buf, size_t count);
    // pread(2) for readRange and a hash read again, one call of its loop.
    virtual ssize_t readSomeAt(int fd, void* buf, size_t count, off_t offset);
    // mkstemp on the template; the fd, or -1.
    virtual int createTemporary(std::string& pathTemplate);
    virtual bool writeAll(int fd, std::span<const uint8_t> data);
    virtual bool writeGathered(int fd, std::span<const std::span<const uint8_t>> parts);
    virtual bool syncFile(int fd);
    virtual bool renameFile(const std::string& from, const std::string& to);
    virtual bool syncFolder(const std::string& folder);

private:
    bool fail(FileFault fault, std::string reason);

    FileFailure failure_;
    std::optional<FileIdentity> readIdentity_;
    // Temporary, write (what `write` puts into the descriptor), sync, rename.
    bool replaceWith(const std::string& path, const std::function<bool(int)>& write,
                     std::optional<unsigned> mode);
};

// '*' and '?' wildcards, ASCII letter case ignored. As on the game's
// platform, a trailing ".*" also matches a name without a dot, so "*.*"
// matches every name.
bool wildcardMatch(const std::string& pattern, const std::string& name);

} // namespace wh
