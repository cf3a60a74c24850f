#include "files/Backups.h"

#include "files/PathCase.h"
#include "files/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace wh {

namespace {

// "2024-05-01T18-04-09.120Z": the time without the colons some file systems refuse.
constexpr size_t kStampLength = 24;
// Temporaries of a copy left by a killed save are this old before anyone may remove them.
constexpr int64_t kStaleTemporarySeconds = 60;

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
    return error ? std::strerror(error) : "unknown error";
}

bool makeFolders(const std::string& folder) {
    if (folder.empty()) return false;
    struct stat st;
    if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode) || (errno = ENOTDIR, false);
    const std::string parent = folderOf(folder);
    if (parent != folder && !makeFolders(parent)) return false;
    // The copies are the player's, and nobody else's business.
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

std::string nowStamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t secs = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    ::gmtime_r(&secs, &tm);
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d-%02d-%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, int(millis));
    return buf;
}

// A copy's name: the stamp, "-N" when several were taken in the same
// millisecond, then the extension. False for any other name.
bool parseCopyName(const std::string& name, std::string& stamp, int& sequence) {
    if (name.size() < kStampLength || name[0] == '.') return false;
    stamp = name.substr(0, kStampLength);
    static const char* kShape = "dddd-dd-ddTdd-dd-dd.dddZ";
    for (size_t i = 0; i < kStampLength; ++i)
        if (kShape[i] == 'd' ? (stamp[i] < '0' || stamp[i] > '9') : stamp[i] != kShape[i]) return false;
    sequence = 1;
    if (name.size() > kStampLength && name[kStampLength] == '-')
        sequence = std::atoi(name.c_str() + kStampLength + 1);
    return true;
}

std::string isoTime(const std::string& stamp) {
    std::string iso = stamp;
    iso[13] = ':';
    iso[16] = ':';
    return iso;
}

void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

struct Copy {
    std::string name, stamp;
    int sequence;
    bool operator<(const Copy& o) const { return stamp != o.stamp ? stamp > o.stamp : sequence > o.sequence; }
};

// The copies in folder, newest first.
std::vector<Copy> copiesIn(const std::string& folder) {
    std::vector<Copy> out;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return out;
    while (dirent* e = ::readdir(dir)) {
        Copy c{e->d_name, {}, 0};
        if (parseCopyName(c.name, c.stamp, c.sequence)) out.push_back(std::move(c));
    }
    ::closedir(dir);
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

std::string canonicalPath(const std::string& path) {
    if (char* real = ::realpath(path.c_str(), nullptr)) {
        std::string out = real;
        std::free(real);
        return out;
    }
    std::string folder = folderOf(path);
    if (char* real = ::realpath(folder.c_str(), nullptr)) {
        std::string out = joinPath(real, baseName(path));
        std::free(real);
        return out;
    }
    if (!path.empty() && path[0] == '/') return path;
    char cwd[PATH_MAX];
    return ::getcwd(cwd, sizeof cwd) ? joinPath(cwd, path) : path;
}

bool sameFile(const std::string& a, const std::string& b) {
    if (a == b) return true;
    struct stat sa, sb;
    if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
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
    for (const Copy& c : copiesIn(folder)) {
        BackupEntry e;
        e.path = joinPath(folder, c.name);
        e.timeUtc = isoTime(c.stamp);
        struct stat st;
        if (::stat(e.path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        e.size = uint64_t(st.st_size);
        out.push_back(std::move(e));
    }
    return out;
}

void Backups::forget(const std::string& file) {
    written_.erase(canonicalPath(file));
}

bool Backups::restore(FileStore& store, const std::string& file, const std::string& copy, std::string& why) {
    // Read first: keeping the current file may rotate the chosen copy away.
    std::vector<uint8_t> bytes;
    const ReadResult read = readRegularFile(copy, UINT32_MAX, bytes);
    if (!read.ok()) {
        why = "Unable to read the backup " + copy + " (" + describeRead(read) + ").";
        return false;
    }
    forget(file);
    takeFailure();
    if (!store.replaceFile(file, bytes)) {
        why = takeFailure();
        if (why.empty()) why = "Unable to write " + file + "; it was not changed.";
        return false;
    }
    return true;
}

bool Backups::linkFile(const std::string& from, const std::string& to) {
    return ::link(from.c_str(), to.c_str()) == 0;
}

bool Backups::beforeCommit(const std::string& target) {
    failure_.clear();
    reason_.clear();
    pending_.clear();
    struct stat st;
    // A new file has nothing to keep.
    if (::stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return true;
    const std::string path = canonicalPath(target);
    const Stamp now{uint64_t(st.st_dev), uint64_t(st.st_ino), uint64_t(st.st_size),
                    int64_t(st.st_mtim.tv_sec), int64_t(st.st_mtim.tv_nsec)};
    auto it = written_.find(path);
    if (it != written_.end() && it->second == now) return true;
    return keep(target, folderFor(path));
}

bool Backups::keep(const std::string& target, const std::string& folder) {
    if (root_.empty()) {
        reason_ = "there is no data folder";
        failure_ = "The file was not saved: there is no data folder to keep its backup in.";
        return false;
    }
    const std::string refused = "The file was not saved: its backup could not be written to " + folder + " (";
    if (!makeFolders(folder)) {
        reason_ = reason(errno);
        failure_ = refused + reason_ + ").";
        return false;
    }
    const std::string stamp = nowStamp(), ext = extensionOf(baseName(target));
    std::string copy = joinPath(folder, stamp + ext);
    struct stat st;
    for (int n = 2; ::lstat(copy.c_str(), &st) == 0; ++n)
        copy = joinPath(folder, stamp + "-" + std::to_string(n) + ext);

    if (linkFile(target, copy)) {
        syncFolder(folder);
        pending_ = copy;
        return true;
    }
    std::vector<uint8_t> bytes;
    const ReadResult read = readRegularFile(target, UINT32_MAX, bytes);
    if (!read.ok()) {
        reason_ = describeRead(read);
        failure_ = refused + reason_ + ").";
        return false;
    }
    errno = 0;
    if (!plain_.replaceFile(copy, bytes)) {
        reason_ = reason(errno);
        failure_ = refused + reason_ + ").";
        return false;
    }
    pending_ = copy;
    return true;
}

void Backups::commitFailed(const std::string&) {
    if (!pending_.empty()) ::unlink(pending_.c_str());
    pending_.clear();
}

void Backups::committed(const std::string& target) {
    if (!pending_.empty()) rotate(folderOf(pending_));
    pending_.clear();
    struct stat st;
    if (::stat(target.c_str(), &st) != 0) return;
    written_[canonicalPath(target)] = {uint64_t(st.st_dev), uint64_t(st.st_ino), uint64_t(st.st_size),
                                       int64_t(st.st_mtim.tv_sec), int64_t(st.st_mtim.tv_nsec)};
}

std::string Backups::takeFailure() {
    return std::exchange(failure_, std::string());
}

void Backups::rotate(const std::string& folder) const {
    const std::vector<Copy> copies = copiesIn(folder);
    for (size_t i = kKept; i < copies.size(); ++i)
        ::unlink(joinPath(folder, copies[i].name).c_str());

    // What a copy killed half-way left behind; never listed, so only space.
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::string> stale;
    const std::time_t now = std::time(nullptr);
    while (dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name[0] != '.' || name.find(".saveforge-tmp-") == std::string::npos) continue;
        struct stat st;
        const std::string full = joinPath(folder, name);
        if (::lstat(full.c_str(), &st) == 0 && now - st.st_mtime > kStaleTemporarySeconds)
            stale.push_back(full);
    }
    ::closedir(dir);
    for (const std::string& path : stale)
        ::unlink(path.c_str());
}

} // namespace wh
