// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The operating system, as the rest of files/ uses it: one set of calls,
// made by SystemPosix.cpp or SystemWindows.cpp. Paths are UTF-8 bytes;
// Windows gets them as wide text at its own calls. A descriptor is an int
// (on Windows a C runtime descriptor over a handle, always binary). Every
// call that fails leaves errno set, and errorText gives the words for it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace wh::sys {

// The separator paths are joined with, and whether c separates components
// (on Windows both '\' and '/').
#ifdef _WIN32
inline constexpr char kSeparator = '\\';
#else
inline constexpr char kSeparator = '/';
#endif
constexpr bool isSeparator(char c) {
    return c == '/' || (kSeparator == '\\' && c == '\\');
}

// How many leading bytes of path name its root ("/"; on Windows also "C:",
// "C:\", "\\server\share\" and "\\?\C:\"); 0 for a relative path.
size_t rootLength(const std::string& path);

enum class Kind { Regular, Directory, Link, Other };

struct FileStatus {
    Kind kind = Kind::Other;
    // What tells one file from another: device and inode, on Windows the
    // volume's serial number and the file's id.
    uint64_t device = 0, inode = 0;
    uint64_t size = 0;
    int64_t modifiedNs = 0, changedNs = 0; // since 1970 UTC
    unsigned mode = 0;                     // permission bits; on Windows 0444 or 0666 (0777 a folder)
    uint64_t links = 1;                    // 0 once removed while still open
    uint32_t owner = 0, group = 0;         // POSIX ids; 0 on Windows
};

bool status(const std::string& path, FileStatus& st);     // through links
bool linkStatus(const std::string& path, FileStatus& st); // the link itself
bool status(int fd, FileStatus& st);
bool exists(const std::string& path); // anything at all, a dangling link too

// Descriptors. Reading never blocks on a FIFO and never takes a terminal;
// followLinks false refuses a link with ELOOP.
int openForReading(const std::string& path, bool followLinks = true);
int openFolder(const std::string& path, bool followLinks = true);
// A new file that must not exist yet, for writing, with mode.
int createNewFile(const std::string& path, unsigned mode);
// mkstemp and mkdtemp: the template's trailing XXXXXX are made unique.
int createTemporaryFile(std::string& pathTemplate);
bool createTemporaryFolder(std::string& pathTemplate);

ssize_t readSome(int fd, void* buf, size_t count);
ssize_t readAt(int fd, void* buf, size_t count, off_t offset);
ssize_t writeSome(int fd, const void* buf, size_t count);
struct Piece {
    const void* data;
    size_t size;
};
// Some of the pieces, in order; how much went out, as writev says.
ssize_t writePieces(int fd, const Piece* pieces, int count);
bool syncFile(int fd);
// 0 or -1, as close(2); the descriptor is gone either way.
int closeFile(int fd);
int duplicate(int fd);

// Permission bits and owners, where the system has them (Windows keeps
// its own access lists: these do nothing there and succeed).
bool setMode(int fd, unsigned mode);
bool setMode(const std::string& path, unsigned mode);
bool setOwner(int fd, uint32_t owner, uint32_t group);
bool setGroup(int fd, uint32_t group);
uint32_t effectiveOwner();
uint32_t effectiveGroup();
// What a file made without a mode of its own gets: 0666 less the umask.
unsigned newFileMode();
// Whether this process may write path as the system judges it before trying.
bool mayWrite(const std::string& path);

// Locks that go with a file's last descriptor, and with the process: a
// killed writer leaves none. Two descriptors of one process conflict as
// two processes do.
enum class LockTry { Taken, Held, Unsupported };
LockTry tryLock(int fd);

// What every replace of this program holds from its last look at the file
// it replaces to its rename, so two of its savers never both replace what
// they read. Keyed on the file path names as it waits; without a way to
// lock (no read access, a file system without locks) it holds nothing.
class CommitLock {
public:
    explicit CommitLock(const std::string& path);
    ~CommitLock();
    CommitLock(const CommitLock&) = delete;
    CommitLock& operator=(const CommitLock&) = delete;

private:
    intptr_t held_ = -1;
};

// Whether path, which exists, may be replaced now: false with EBUSY while
// another program holds it open (on Windows, opened without letting others
// delete it; a moment's hold is waited out for about a second).
bool replaceable(const std::string& path);

// Replaces to when it exists. On Windows a file someone holds open for a
// moment (a virus scanner, a reader) is tried again for about a second; one
// held for longer fails with EBUSY.
bool renameReplacing(const std::string& from, const std::string& to);
// Fails with EEXIST (or ENOTEMPTY) when to exists.
bool renameNoReplace(const std::string& from, const std::string& to);
bool makeLink(const std::string& from, const std::string& to);
bool removeFile(const std::string& path);
bool removeFolder(const std::string& path);
// mode 0700 makes a folder only its owner may enter (on Windows an access
// list for the user alone).
bool makeFolder(const std::string& path, unsigned mode);
// Makes a rename in it durable where the system allows; false where it cannot.
bool syncFolder(const std::string& path);

// The names in folder, "." and ".." left out; listed is false when it could not be read.
std::vector<std::string> folderNames(const std::string& folder, bool& listed);
// Each name of folder ("." and ".." left out) with what the listing itself
// tells of it, when it tells enough (kind, size, modified; else null). False
// when the folder cannot be read.
bool forEachEntry(const std::string& folder,
                  const std::function<void(const std::string& name, const FileStatus* known)>& each);

// The absolute path with links, "." and ".." resolved; nothing when the path
// does not lead anywhere.
std::optional<std::string> realPath(const std::string& path);
// The working folder; empty when it cannot be had.
std::string currentFolder();
// The absolute path with "." and ".." taken away as written, links not
// followed, without a trailing separator; empty when the working folder is unknown.
std::string absolutePath(const std::string& path);

// The time file times are stamped from, coarse as they are; false when it
// cannot be read.
bool fileClockNow(int64_t& ns);
// Whether any write after a file's change time is sure to stamp a later
// one. Windows may stamp a write only when its writer closes the file.
bool writesStampTimes();

// An environment variable as UTF-8; nothing when unset.
std::optional<std::string> environment(const char* name);

// The system's words for an errno value ("No such file or directory").
std::string errorText(int error);

// The program's arguments as UTF-8 (on Windows from its wide command line,
// so any name the file system holds arrives whole), the program's name left out.
std::vector<std::string> programArguments(int argc, char** argv);
// Standard input, output and error as bytes: on Windows no 0x1A ends a read
// and no line feed becomes CR LF.
void useBinaryStandardStreams();

// The user's own data folder, where programs keep what is theirs: on Linux
// $XDG_DATA_HOME when it is absolute, else ~/.local/share; on Windows
// %LOCALAPPDATA% when it is absolute, else the system's local application
// data folder. Empty when there is none.
std::string userDataFolder();

} // namespace wh::sys
