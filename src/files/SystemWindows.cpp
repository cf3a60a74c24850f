// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/System.h"
#include "files/WindowsText.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <sddl.h>
#include <set>
#include <shellapi.h>
#include <shlobj.h>
#include <thread>

namespace wh::sys {

namespace {

// ---------------------------------------------------------------- text and errors

using win::wide;

std::string narrow(const wchar_t* w, size_t length) {
    return win::narrow(std::wstring_view(w, length));
}

std::string narrow(const std::wstring& w) {
    return narrow(w.data(), w.size());
}

// The system's error as the errno value the rest of files/ reads.
int errnoFor(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_BAD_PATHNAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
    case ERROR_CANNOT_MAKE:
        return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        return EBUSY;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_DIR_NOT_EMPTY:
        return ENOTEMPTY;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW:
        return ENAMETOOLONG;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_PARAMETER:
        return EINVAL;
    case ERROR_INVALID_FUNCTION:
    case ERROR_NOT_SUPPORTED:
        return ENOTSUP;
    case ERROR_CANT_RESOLVE_FILENAME:
        return ELOOP;
    case ERROR_TOO_MANY_LINKS:
        return EMLINK;
    case ERROR_INVALID_HANDLE:
        return EBADF;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
        return EPIPE;
    default:
        return EIO;
    }
}

// Sets errno from the last error; for returning failure.
template <typename T> T failed(T result) {
    errno = errnoFor(GetLastError());
    return result;
}

// A path as the wide calls take it: one too long for them is made absolute
// behind "\\?\", which lifts the limit.
std::wstring widePath(const std::string& path) {
    std::wstring w = wide(path);
    if (w.size() < MAX_PATH - 12 || w.rfind(L"\\\\?\\", 0) == 0) return w;
    const DWORD n = GetFullPathNameW(w.c_str(), 0, nullptr, nullptr);
    if (n == 0) return w;
    std::wstring full(n, L'\0');
    const DWORD got = GetFullPathNameW(w.c_str(), n, full.data(), nullptr);
    if (got == 0 || got >= n) return w;
    full.resize(got);
    if (full.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

// "\\?\C:\x" as "C:\x", "\\?\UNC\server\share" as "\\server\share".
std::string withoutLongPrefix(std::wstring w) {
    if (w.rfind(L"\\\\?\\UNC\\", 0) == 0) return narrow(L"\\\\" + w.substr(8));
    if (w.rfind(L"\\\\?\\", 0) == 0) return narrow(w.substr(4));
    return narrow(w);
}

int64_t nsSince1970(int64_t fileTime) {
    // 100 ns steps since 1601.
    return (fileTime - 116444736000000000LL) * 100;
}

int64_t nsSince1970(const FILETIME& t) {
    return nsSince1970(int64_t(uint64_t(t.dwHighDateTime) << 32 | t.dwLowDateTime));
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE openHandle(const std::string& path, DWORD access, DWORD disposition, DWORD flags) {
    return CreateFileW(widePath(path).c_str(), access, kShareAll, nullptr, disposition, flags, nullptr);
}

bool isLinkTag(DWORD tag) {
    return tag == IO_REPARSE_TAG_SYMLINK || tag == IO_REPARSE_TAG_MOUNT_POINT;
}

// What a handle opened without following links says of itself.
bool handleIsLink(HANDLE h) {
    FILE_ATTRIBUTE_TAG_INFO tag{};
    return GetFileInformationByHandleEx(h, FileAttributeTagInfo, &tag, sizeof tag) &&
           (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && isLinkTag(tag.ReparseTag);
}

bool fill(HANDLE h, FileStatus& st, bool linkItself) {
    st = {};
    if (GetFileType(h) != FILE_TYPE_DISK) {
        // A device or a pipe: nothing else is asked of it.
        st.kind = Kind::Other;
        st.mode = 0666;
        return true;
    }
    FILE_BASIC_INFO basic{};
    FILE_STANDARD_INFO standard{};
    if (!GetFileInformationByHandleEx(h, FileBasicInfo, &basic, sizeof basic) ||
        !GetFileInformationByHandleEx(h, FileStandardInfo, &standard, sizeof standard))
        return failed(false);
    FILE_ID_INFO id{};
    if (GetFileInformationByHandleEx(h, FileIdInfo, &id, sizeof id)) {
        uint64_t low = 0, high = 0;
        std::memcpy(&low, id.FileId.Identifier, 8);
        std::memcpy(&high, id.FileId.Identifier + 8, 8);
        st.device = id.VolumeSerialNumber;
        st.inode = low ^ high;
    } else {
        BY_HANDLE_FILE_INFORMATION info{};
        if (!GetFileInformationByHandle(h, &info)) return failed(false);
        st.device = info.dwVolumeSerialNumber;
        st.inode = uint64_t(info.nFileIndexHigh) << 32 | info.nFileIndexLow;
    }
    const bool folder = (basic.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    st.kind = linkItself && handleIsLink(h) ? Kind::Link : folder ? Kind::Directory : Kind::Regular;
    st.size = folder ? 0 : uint64_t(standard.EndOfFile.QuadPart);
    st.modifiedNs = nsSince1970(basic.LastWriteTime.QuadPart);
    st.changedNs = nsSince1970(basic.ChangeTime.QuadPart);
    // Windows marks folders read-only for its own reasons; they stay writable.
    st.mode = folder ? 0777 : (basic.FileAttributes & FILE_ATTRIBUTE_READONLY) ? 0444 : 0666;
    // A file removed while open keeps its name until it closes: it has none.
    st.links = standard.DeletePending ? 0 : standard.NumberOfLinks;
    return true;
}

bool statusOf(const std::string& path, FileStatus& st, bool linkItself) {
    const HANDLE h = openHandle(path, FILE_READ_ATTRIBUTES, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS | (linkItself ? FILE_FLAG_OPEN_REPARSE_POINT : 0));
    if (h == INVALID_HANDLE_VALUE) return failed(false);
    const bool ok = fill(h, st, linkItself);
    const int error = errno;
    CloseHandle(h);
    errno = error;
    return ok;
}

HANDLE handleOf(int fd) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

// A handle as a descriptor of the C runtime, in binary mode: no byte of a
// file is ever taken for an end or a line break.
int adopt(HANDLE h, int flags) {
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_BINARY | _O_NOINHERIT | flags);
    if (fd < 0) {
        CloseHandle(h);
        errno = EMFILE;
    }
    return fd;
}

int openExisting(const std::string& path, bool followLinks, bool folder) {
    const HANDLE h =
        openHandle(path, GENERIC_READ, OPEN_EXISTING,
                   FILE_FLAG_BACKUP_SEMANTICS | (followLinks ? 0 : FILE_FLAG_OPEN_REPARSE_POINT));
    if (h == INVALID_HANDLE_VALUE) return failed(-1);
    if (!followLinks && handleIsLink(h)) {
        CloseHandle(h);
        errno = ELOOP;
        return -1;
    }
    if (folder) {
        FILE_BASIC_INFO basic{};
        if (!GetFileInformationByHandleEx(h, FileBasicInfo, &basic, sizeof basic) ||
            !(basic.FileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            CloseHandle(h);
            errno = ENOTDIR;
            return -1;
        }
    }
    return adopt(h, _O_RDONLY);
}

// The trailing XXXXXX of a template, made into letters and digits no other
// name of the folder has yet; make tries one and says whether it was free.
bool makeUnique(std::string& pathTemplate, const std::function<bool(const std::string&)>& make) {
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    if (pathTemplate.size() < 6 || pathTemplate.compare(pathTemplate.size() - 6, 6, "XXXXXX") != 0) {
        errno = EINVAL;
        return false;
    }
    thread_local std::mt19937_64 random(std::random_device{}() ^ uint64_t(GetCurrentProcessId()) << 32 ^
                                        uint64_t(GetTickCount64()));
    for (int attempt = 0; attempt < 100; ++attempt) {
        uint64_t bits = random();
        for (size_t i = pathTemplate.size() - 6; i < pathTemplate.size(); ++i, bits /= 62)
            pathTemplate[i] = kChars[bits % 62];
        if (make(pathTemplate)) return true;
        if (errno != EEXIST) return false;
    }
    errno = EEXIST;
    return false;
}

// ---------------------------------------------------------------- locks

// A far byte, beyond any offset a file reaches: locking it keeps nobody from
// reading or writing what the file holds.
OVERLAPPED farByte() {
    OVERLAPPED at{};
    at.Offset = 0xFFFFFFFE;
    at.OffsetHigh = 0x7FFFFFFF;
    return at;
}

// Folders take no byte locks; they are locked by a mutex named after the
// folder itself, which the system frees with its process.
std::wstring mutexName(const wchar_t* kind, const FileStatus& st) {
    auto hex = [](uint64_t v) {
        std::wstring out(16, L'0');
        for (int i = 15; i >= 0; --i, v >>= 4)
            out[size_t(i)] = L"0123456789abcdef"[v & 0xF];
        return out;
    };
    return std::wstring(L"Local\\saveforge-") + kind + L"-" + hex(st.device) + L"-" + hex(st.inode);
}

struct FolderLock {
    HANDLE mutex = nullptr;
    std::wstring name;
};

std::mutex lockTable;
std::map<int, std::shared_ptr<FolderLock>> folderLocks; // by descriptor; a duplicate shares one
std::set<std::wstring> heldNames;                       // this process's, so its own second try is refused

void releaseFolderLock(FolderLock* lock) {
    ReleaseMutex(lock->mutex);
    CloseHandle(lock->mutex);
    std::lock_guard<std::mutex> guard(lockTable);
    heldNames.erase(lock->name);
    delete lock;
}

LockTry tryFolderLock(int fd, const FileStatus& st) {
    const std::wstring name = mutexName(L"writer", st);
    {
        std::lock_guard<std::mutex> guard(lockTable);
        if (folderLocks.count(fd)) return LockTry::Taken;
        if (heldNames.count(name)) return LockTry::Held;
    }
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, name.c_str());
    if (!mutex) return LockTry::Unsupported;
    const DWORD waited = WaitForSingleObject(mutex, 0);
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
        CloseHandle(mutex);
        return waited == WAIT_TIMEOUT ? LockTry::Held : LockTry::Unsupported;
    }
    std::shared_ptr<FolderLock> lock(new FolderLock{mutex, name}, releaseFolderLock);
    std::lock_guard<std::mutex> guard(lockTable);
    heldNames.insert(name);
    folderLocks[fd] = std::move(lock);
    return LockTry::Taken;
}

bool isAbsolute(const std::string& path) {
    const size_t root = rootLength(path);
    return root >= 3 || (root == 2 && isSeparator(path[0]));
}

} // namespace

// ---------------------------------------------------------------- paths

size_t rootLength(const std::string& p) {
    const size_t n = p.size();
    // \\server\share\ (and \\?\UNC\server\share\): two names, then a separator.
    auto unc = [&](size_t at) {
        size_t i = at;
        for (int name = 0; name < 2; ++name) {
            while (i < n && !isSeparator(p[i]))
                ++i;
            if (i == n) return n;
            ++i;
        }
        return i;
    };
    auto letter = [&](size_t at) {
        return n >= at + 2 && ((p[at] | 0x20) >= 'a' && (p[at] | 0x20) <= 'z') && p[at + 1] == ':';
    };
    if (n >= 4 && isSeparator(p[0]) && isSeparator(p[1]) && (p[2] == '?' || p[2] == '.') &&
        isSeparator(p[3])) {
        if (n >= 8 && (p[4] | 0x20) == 'u' && (p[5] | 0x20) == 'n' && (p[6] | 0x20) == 'c' &&
            isSeparator(p[7]))
            return unc(8);
        if (letter(4)) return n >= 7 && isSeparator(p[6]) ? 7 : 6;
        size_t i = 4;
        while (i < n && !isSeparator(p[i]))
            ++i;
        return i < n ? i + 1 : n;
    }
    if (n >= 2 && isSeparator(p[0]) && isSeparator(p[1])) return unc(2);
    if (letter(0)) return n >= 3 && isSeparator(p[2]) ? 3 : 2;
    return n >= 1 && isSeparator(p[0]) ? 1 : 0;
}

// ---------------------------------------------------------------- status

bool status(const std::string& path, FileStatus& st) {
    return statusOf(path, st, false);
}

bool linkStatus(const std::string& path, FileStatus& st) {
    return statusOf(path, st, true);
}

bool status(int fd, FileStatus& st) {
    const HANDLE h = handleOf(fd);
    if (h == INVALID_HANDLE_VALUE) {
        errno = EBADF;
        return false;
    }
    return fill(h, st, false);
}

bool exists(const std::string& path) {
    return GetFileAttributesW(widePath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// ---------------------------------------------------------------- descriptors

int openForReading(const std::string& path, bool followLinks) {
    return openExisting(path, followLinks, false);
}

int openFolder(const std::string& path, bool followLinks) {
    return openExisting(path, followLinks, true);
}

int createNewFile(const std::string& path, unsigned) {
    const HANDLE h = openHandle(path, GENERIC_READ | GENERIC_WRITE, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
    if (h == INVALID_HANDLE_VALUE) return failed(-1);
    return adopt(h, 0);
}

int createTemporaryFile(std::string& pathTemplate) {
    int fd = -1;
    makeUnique(pathTemplate, [&](const std::string& path) {
        fd = createNewFile(path, 0600);
        return fd >= 0;
    });
    return fd;
}

bool createTemporaryFolder(std::string& pathTemplate) {
    return makeUnique(pathTemplate, [](const std::string& path) { return makeFolder(path, 0755); });
}

ssize_t readSome(int fd, void* buf, size_t count) {
    DWORD got = 0;
    const DWORD want = DWORD(count < (size_t(1) << 30) ? count : size_t(1) << 30);
    if (ReadFile(handleOf(fd), buf, want, &got, nullptr)) return ssize_t(got);
    const DWORD error = GetLastError();
    if (error == ERROR_HANDLE_EOF || error == ERROR_BROKEN_PIPE) return 0;
    errno = errnoFor(error);
    return -1;
}

ssize_t readAt(int fd, void* buf, size_t count, off_t offset) {
    OVERLAPPED at{};
    at.Offset = DWORD(uint64_t(offset));
    at.OffsetHigh = DWORD(uint64_t(offset) >> 32);
    DWORD got = 0;
    const DWORD want = DWORD(count < (size_t(1) << 30) ? count : size_t(1) << 30);
    if (ReadFile(handleOf(fd), buf, want, &got, &at)) return ssize_t(got);
    const DWORD error = GetLastError();
    if (error == ERROR_HANDLE_EOF) return 0;
    errno = errnoFor(error);
    return -1;
}

ssize_t writeSome(int fd, const void* buf, size_t count) {
    DWORD put = 0;
    const DWORD want = DWORD(count < (size_t(1) << 30) ? count : size_t(1) << 30);
    if (!WriteFile(handleOf(fd), buf, want, &put, nullptr)) return failed(ssize_t(-1));
    return ssize_t(put);
}

ssize_t writePieces(int fd, const Piece* pieces, int count) {
    // No gathered write for files Windows buffers: one write a piece.
    ssize_t total = 0;
    for (int i = 0; i < count; ++i) {
        const ssize_t n = writeSome(fd, pieces[i].data, pieces[i].size);
        if (n < 0) return total > 0 ? total : -1;
        total += n;
        if (size_t(n) < pieces[i].size) break;
    }
    return total;
}

bool syncFile(int fd) {
    return FlushFileBuffers(handleOf(fd)) || failed(false);
}

int closeFile(int fd) {
    std::shared_ptr<FolderLock> lock;
    {
        std::lock_guard<std::mutex> guard(lockTable);
        if (auto it = folderLocks.find(fd); it != folderLocks.end()) {
            lock = std::move(it->second);
            folderLocks.erase(it);
        }
    }
    lock.reset(); // the last descriptor of a locked folder frees it
    return _close(fd);
}

int duplicate(int fd) {
    const int copy = _dup(fd);
    if (copy < 0) return copy;
    std::lock_guard<std::mutex> guard(lockTable);
    if (auto it = folderLocks.find(fd); it != folderLocks.end()) folderLocks[copy] = it->second;
    return copy;
}

bool setMode(int, unsigned) {
    return true;
}

bool setMode(const std::string&, unsigned) {
    return true;
}

bool setOwner(int, uint32_t, uint32_t) {
    return true;
}

bool setGroup(int, uint32_t) {
    return true;
}

uint32_t effectiveOwner() {
    return 0;
}

uint32_t effectiveGroup() {
    return 0;
}

unsigned newFileMode() {
    return 0666;
}

bool mayWrite(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(widePath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return failed(false);
    // The access lists are judged by the write itself.
    if ((attributes & FILE_ATTRIBUTE_READONLY) && !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        errno = EACCES;
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- locks

LockTry tryLock(int fd) {
    FileStatus st;
    if (!status(fd, st)) return LockTry::Unsupported;
    if (st.kind == Kind::Directory) return tryFolderLock(fd, st);
    OVERLAPPED at = farByte();
    if (LockFileEx(handleOf(fd), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
        return LockTry::Taken;
    return GetLastError() == ERROR_LOCK_VIOLATION ? LockTry::Held : LockTry::Unsupported;
}

CommitLock::CommitLock(const std::string& path) {
    // Keyed on the file, not its name, and never a handle on the file: an
    // open handle would keep the rename from replacing it.
    for (int attempt = 0; attempt < 100; ++attempt) {
        FileStatus before, after;
        if (!status(path, before)) return;
        const HANDLE mutex = CreateMutexW(nullptr, FALSE, mutexName(L"commit", before).c_str());
        if (!mutex) return;
        const DWORD waited = WaitForSingleObject(mutex, INFINITE);
        if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
            CloseHandle(mutex);
            return;
        }
        // A saver that renamed while we waited left the path naming a new file.
        if (status(path, after) && after.device == before.device && after.inode == before.inode) {
            held_ = reinterpret_cast<intptr_t>(mutex);
            return;
        }
        ReleaseMutex(mutex);
        CloseHandle(mutex);
    }
}

CommitLock::~CommitLock() {
    if (held_ == -1) return;
    const HANDLE mutex = reinterpret_cast<HANDLE>(held_);
    ReleaseMutex(mutex);
    CloseHandle(mutex);
}

// ---------------------------------------------------------------- names

namespace {

// A virus scanner or an indexer holds a new file for a moment; a reader of
// the old one too. About a second of tries, then the true reason.
template <typename Move> bool movePatiently(const std::string& to, Move move) {
    DWORD error = 0;
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (move()) return true;
        error = GetLastError();
        if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION && error != ERROR_LOCK_VIOLATION)
            break;
        Sleep(100);
    }
    errno = errnoFor(error);
    // Denied over an existing file: someone holds it open when it may be deleted.
    if (error == ERROR_ACCESS_DENIED && exists(to)) {
        const HANDLE h = openHandle(to, DELETE, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
        if (h != INVALID_HANDLE_VALUE) {
            CloseHandle(h);
            errno = EBUSY;
        } else if (GetLastError() == ERROR_SHARING_VIOLATION) {
            errno = EBUSY;
        }
    }
    return false;
}

} // namespace

bool replaceable(const std::string& path) {
    // The rename needs what this asks for: the file, deletable.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const HANDLE h = openHandle(path, DELETE, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
        if (h != INVALID_HANDLE_VALUE) {
            CloseHandle(h);
            return true;
        }
        if (GetLastError() != ERROR_SHARING_VIOLATION) return true; // the rename will say why
        Sleep(100);
    }
    errno = EBUSY;
    return false;
}

bool renameReplacing(const std::string& from, const std::string& to) {
    const std::wstring f = widePath(from), t = widePath(to);
    return movePatiently(to, [&] {
        return MoveFileExW(f.c_str(), t.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    });
}

bool renameNoReplace(const std::string& from, const std::string& to) {
    const std::wstring f = widePath(from), t = widePath(to);
    return movePatiently(std::string(),
                         [&] { return MoveFileExW(f.c_str(), t.c_str(), MOVEFILE_WRITE_THROUGH) != 0; });
}

bool makeLink(const std::string& from, const std::string& to) {
    return CreateHardLinkW(widePath(to).c_str(), widePath(from).c_str(), nullptr) || failed(false);
}

bool removeFile(const std::string& path) {
    const std::wstring w = widePath(path);
    if (DeleteFileW(w.c_str())) return true;
    const DWORD error = GetLastError();
    // A read-only mark keeps nobody from removing a file elsewhere either.
    const DWORD attributes = GetFileAttributesW(w.c_str());
    if (error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_READONLY) &&
        SetFileAttributesW(w.c_str(), attributes & ~DWORD(FILE_ATTRIBUTE_READONLY))) {
        if (DeleteFileW(w.c_str())) return true;
        return failed(false);
    }
    errno = errnoFor(error);
    return false;
}

bool removeFolder(const std::string& path) {
    return RemoveDirectoryW(widePath(path).c_str()) || failed(false);
}

bool makeFolder(const std::string& path, unsigned mode) {
    SECURITY_ATTRIBUTES owner{sizeof owner, nullptr, FALSE};
    if ((mode & 077) == 0) {
        // The user alone, not what the folder above lets others do.
        HANDLE token = nullptr;
        alignas(TOKEN_USER) char user[512];
        DWORD length = 0;
        wchar_t* sid = nullptr;
        if (OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
            if (GetTokenInformation(token, TokenUser, user, sizeof user, &length) &&
                ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user)->User.Sid, &sid)) {
                const std::wstring sddl = L"D:P(A;OICI;FA;;;" + std::wstring(sid) + L")";
                ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1,
                                                                     &owner.lpSecurityDescriptor, nullptr);
                LocalFree(sid);
            }
            CloseHandle(token);
        }
    }
    const bool made = CreateDirectoryW(widePath(path).c_str(), &owner) != 0;
    const DWORD error = GetLastError();
    if (owner.lpSecurityDescriptor) LocalFree(owner.lpSecurityDescriptor);
    if (!made) errno = errnoFor(error);
    return made;
}

bool syncFolder(const std::string&) {
    // A rename writes through (MOVEFILE_WRITE_THROUGH): there is nothing more to flush.
    return true;
}

// ---------------------------------------------------------------- listings

std::vector<std::string> folderNames(const std::string& folder, bool& listed) {
    std::vector<std::string> names;
    listed = forEachEntry(folder, [&](const std::string& name, const FileStatus*) { names.push_back(name); });
    return names;
}

bool forEachEntry(const std::string& folder,
                  const std::function<void(const std::string& name, const FileStatus* known)>& each) {
    std::string pattern = folder.empty() ? "." : folder;
    if (!isSeparator(pattern.back()) && rootLength(pattern) != pattern.size()) pattern += '\\';
    pattern += '*';
    WIN32_FIND_DATAW found;
    const HANDLE find = FindFirstFileExW(widePath(pattern).c_str(), FindExInfoBasic, &found,
                                         FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (find == INVALID_HANDLE_VALUE) {
        // An empty drive's root has not even "." to list.
        if (GetLastError() != ERROR_FILE_NOT_FOUND) return failed(false);
        FileStatus st;
        return status(folder.empty() ? "." : folder, st) && st.kind == Kind::Directory;
    }
    do {
        const std::string name = narrow(found.cFileName, std::wcslen(found.cFileName));
        if (name == "." || name == "..") continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
            each(name, nullptr); // where it leads is for the caller to look up
            continue;
        }
        // The listing tells the kind, the size and the last write; not the file's id.
        FileStatus st;
        const bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        st.kind = isFolder ? Kind::Directory : Kind::Regular;
        st.size = isFolder ? 0 : uint64_t(found.nFileSizeHigh) << 32 | found.nFileSizeLow;
        st.modifiedNs = nsSince1970(found.ftLastWriteTime);
        st.changedNs = st.modifiedNs;
        st.mode = isFolder ? 0777 : (found.dwFileAttributes & FILE_ATTRIBUTE_READONLY) ? 0444 : 0666;
        each(name, &st);
    } while (FindNextFileW(find, &found));
    FindClose(find);
    return true;
}

// ---------------------------------------------------------------- whole paths

std::optional<std::string> realPath(const std::string& path) {
    const HANDLE h = openHandle(path, 0, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
    if (h == INVALID_HANDLE_VALUE) return failed(std::optional<std::string>());
    std::wstring out(MAX_PATH, L'\0');
    DWORD n =
        GetFinalPathNameByHandleW(h, out.data(), DWORD(out.size()), FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (n >= out.size()) {
        out.resize(n + 1);
        n = GetFinalPathNameByHandleW(h, out.data(), DWORD(out.size()),
                                      FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    }
    const DWORD error = GetLastError();
    CloseHandle(h);
    if (n == 0 || n >= out.size()) {
        errno = errnoFor(error);
        return std::nullopt;
    }
    out.resize(n);
    return withoutLongPrefix(out);
}

std::string currentFolder() {
    const DWORD n = GetCurrentDirectoryW(0, nullptr);
    if (n == 0) return {};
    std::wstring here(n, L'\0');
    const DWORD got = GetCurrentDirectoryW(n, here.data());
    if (got == 0 || got >= n) return {};
    here.resize(got);
    return withoutLongPrefix(here);
}

std::string absolutePath(const std::string& path) {
    if (path.empty()) return {};
    const std::wstring w = wide(path);
    const DWORD n = GetFullPathNameW(w.c_str(), 0, nullptr, nullptr);
    if (n == 0) return {};
    std::wstring full(n, L'\0');
    const DWORD got = GetFullPathNameW(w.c_str(), n, full.data(), nullptr);
    if (got == 0 || got >= n) return {};
    full.resize(got);
    std::string out = withoutLongPrefix(full);
    const size_t root = rootLength(out);
    while (out.size() > root && out.size() > 1 && isSeparator(out.back()))
        out.pop_back();
    return out;
}

// ---------------------------------------------------------------- the rest

bool fileClockNow(int64_t& ns) {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ns = nsSince1970(now);
    return true;
}

bool writesStampTimes() {
    return false;
}

std::optional<std::string> environment(const char* name) {
    const std::wstring w = wide(name);
    const DWORD n = GetEnvironmentVariableW(w.c_str(), nullptr, 0);
    if (n == 0) {
        if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
        return std::string();
    }
    std::wstring value(n, L'\0');
    const DWORD got = GetEnvironmentVariableW(w.c_str(), value.data(), n);
    if (got >= n) return std::nullopt;
    value.resize(got);
    return narrow(value);
}

std::string errorText(int error) {
    // The words the Linux build prints, so both say the same.
    switch (error) {
    case 0:
        return "Success";
    case EPERM:
        return "Operation not permitted";
    case ENOENT:
        return "No such file or directory";
    case EINTR:
        return "Interrupted system call";
    case EIO:
        return "Input/output error";
    case EBADF:
        return "Bad file descriptor";
    case EAGAIN:
        return "Resource temporarily unavailable";
    case ENOMEM:
        return "Cannot allocate memory";
    case EACCES:
        return "Permission denied";
    case EBUSY:
        return "The file is in use by another program";
    case EEXIST:
        return "File exists";
    case EXDEV:
        return "Invalid cross-device link";
    case ENOTDIR:
        return "Not a directory";
    case EISDIR:
        return "Is a directory";
    case EINVAL:
        return "Invalid argument";
    case EMFILE:
        return "Too many open files";
    case EFBIG:
        return "File too large";
    case ENOSPC:
        return "No space left on device";
    case EROFS:
        return "Read-only file system";
    case EMLINK:
        return "Too many links";
    case EPIPE:
        return "Broken pipe";
    case ENAMETOOLONG:
        return "File name too long";
    case ENOSYS:
        return "Function not implemented";
    case ENOTEMPTY:
        return "Directory not empty";
    case ELOOP:
        return "Too many levels of symbolic links";
    case ENOTSUP:
        return "Operation not supported";
    default:
        return "Unknown error " + std::to_string(error);
    }
}

std::vector<std::string> programArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!args) return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
    std::vector<std::string> out;
    for (int i = 1; i < count; ++i)
        out.push_back(narrow(args[i], std::wcslen(args[i])));
    LocalFree(args);
    return out;
}

void useBinaryStandardStreams() {
    for (FILE* stream : {stdin, stdout, stderr})
        _setmode(_fileno(stream), _O_BINARY);
}

std::string userDataFolder() {
    const std::string given = environment("LOCALAPPDATA").value_or("");
    if (isAbsolute(given)) return given;
    wchar_t* folder = nullptr;
    std::string out;
    if (SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DEFAULT, nullptr, &folder) == S_OK)
        out = narrow(folder, std::wcslen(folder));
    CoTaskMemFree(folder);
    return out;
}

} // namespace wh::sys
