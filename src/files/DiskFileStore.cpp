#include "files/DiskFileStore.h"

#include "files/PathCase.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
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

std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string baseName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int openForReading(const std::string& path) {
    int fd;
    do
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    struct stat st;
    // A folder opens on POSIX but is not a file the game's platform could open.
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Reads until length bytes, end of file or an error; returns what was read.
size_t readSome(int fd, uint8_t* buf, size_t length) {
    size_t done = 0;
    while (done < length) {
        ssize_t n = ::read(fd, buf + done, length - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += size_t(n);
    }
    return done;
}

// Mode for a new file: what the target had, else what open() would give.
mode_t modeFor(const std::string& target) {
    struct stat st;
    if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The user's read-only mark counts, whoever runs the editor: rename would
// replace a read-only file, and root may write anywhere.
bool markedWritable(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT;
    return (st.st_mode & 0222) != 0 && ::access(path.c_str(), W_OK) == 0;
}

void removeStaleTemporaries(const std::string& folder, const std::string& prefix) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::string> stale;
    while (dirent* e = ::readdir(dir)) {
        std::string name = e->d_name;
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0)
            stale.push_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : stale)
        ::unlink(joinPath(folder, name).c_str());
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
    return "." + fileName + ".saveforge-tmp-";
}

bool DiskFileStore::readFile(const std::string& path, std::vector<uint8_t>& out) {
    out.clear();
    int fd = openForReading(path);
    if (fd < 0) return false;
    // Read to the end rather than trusting the size: the file may change.
    std::vector<uint8_t> data;
    uint8_t buf[65536];
    bool ok = true;
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        data.insert(data.end(), buf, buf + n);
    }
    ::close(fd);
    if (!ok) return false;
    out = std::move(data);
    return true;
}

bool DiskFileStore::readRange(const std::string& path, uint64_t offset, size_t length,
                              std::vector<uint8_t>& out) {
    out.clear();
    int fd = openForReading(path);
    if (fd < 0) return false;
    if (offset <= uint64_t(LLONG_MAX) && ::lseek(fd, off_t(offset), SEEK_SET) == off_t(offset)) {
        out.resize(length);
        out.resize(readSome(fd, out.data(), length));
    }
    ::close(fd);
    return true;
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
    // Replace the file a link points to, not the link.
    std::string target = path;
    struct stat lst;
    if (::lstat(path.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
    }
    const std::string folder = folderOf(target);
    if (!markedWritable(target) || !markedWritable(folder)) return false;
    const std::string prefix = tempPrefixFor(baseName(target));
    removeStaleTemporaries(folder, prefix);

    std::string temp = joinPath(folder, prefix + "XXXXXX");
    int fd = createTemporary(temp);
    if (fd < 0) return false;

    bool ok = ::fchmod(fd, modeFor(target)) == 0 && writeAll(fd, data) && syncFile(fd);
    ok = (::close(fd) == 0) && ok;
    // The last moment the old file is still there to be kept.
    ReplaceHook* hook = replaceHook();
    ok = ok && (!hook || hook->beforeCommit(target));
    if (ok && !renameFile(temp, target)) {
        if (hook) hook->commitFailed(target);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename is the commit; some file systems refuse to sync a folder,
    // and the new file is in place either way.
    syncFolder(folder);
    if (hook) hook->committed(target);
    return true;
}

} // namespace wh
