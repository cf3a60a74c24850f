// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What tests do to files behind the program's back (another program writing
// in place, a writer holding its lock, a clock set back), the same way on
// Linux and Windows.

#include "files/System.h"

#ifdef _WIN32
#include <windows.h>

#include <aclapi.h>
#include <sddl.h>
#endif

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace wh::test {

// Whether the system keeps POSIX permission bits (Windows keeps access
// lists), and whether its names tell letter case apart (Windows' open a
// name in any case: there is nothing to look up).
#ifdef _WIN32
inline constexpr bool kPosixModes = false;
inline constexpr bool kCaseSensitiveNames = false;
#else
inline constexpr bool kPosixModes = true;
inline constexpr bool kCaseSensitiveNames = true;
#endif

// Whether this runs under Wine, which is not Windows everywhere (its
// differences are skipped with their reason, and listed in the README).
inline bool underWine() {
#ifdef _WIN32
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}

// A path written with '/' as this system's program writes it: each '/' the
// native separator.
inline std::string native(std::string path) {
    for (char& c : path)
        if (c == '/') c = sys::kSeparator;
    return path;
}
inline std::string nativePath(const std::filesystem::path& p) {
    return std::filesystem::path(p).make_preferred().string();
}

// The file's last write time set to utcSeconds since 1970.
inline bool setModifiedTime(const std::filesystem::path& p, int64_t utcSeconds) {
    using namespace std::chrono;
    std::error_code ec;
    std::filesystem::last_write_time(p, file_clock::from_sys(sys_seconds(seconds(utcSeconds))), ec);
    return !ec;
}

// bytes written over the file at offset, the file's size and last write time
// kept: only its change time tells.
inline void rewriteInPlace(const std::filesystem::path& p, uint64_t offset, std::string_view bytes) {
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(p, ec);
    {
        std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(std::streamoff(offset));
        f.write(bytes.data(), std::streamsize(bytes.size()));
    }
    if (!ec) std::filesystem::last_write_time(p, time, ec);
}

inline void appendTo(const std::filesystem::path& p, std::string_view bytes) {
    std::ofstream(p, std::ios::binary | std::ios::app).write(bytes.data(), std::streamsize(bytes.size()));
}

// A writer of another process holding the lock of a temporary (a file or a
// folder) as this program's own writers do; let go when it goes.
class HeldLock {
public:
    explicit HeldLock(const std::filesystem::path& p) {
        std::error_code ec;
        const std::string path = p.string();
        fd_ = std::filesystem::is_directory(p, ec) ? sys::openFolder(path) : sys::openForReading(path);
        if (fd_ >= 0 && sys::tryLock(fd_) != sys::LockTry::Taken) release();
    }
    ~HeldLock() { release(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    bool held() const { return fd_ >= 0; }
    void release() {
        if (fd_ >= 0) sys::closeFile(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

// Whether a lock of p could be taken now; false while a writer holds it.
inline bool lockFree(const std::filesystem::path& p) {
    HeldLock probe(p);
    return probe.held();
}

// Whether another saver of path would wait now: one tries in a thread of its
// own for a moment, and goes on (and lets go) once it is let in.
inline bool saverWouldWait(const std::string& path) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread([path, done] {
        const sys::CommitLock lock(path);
        done->store(true);
    }).detach();
    for (int i = 0; i < 40 && !done->load(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return !done->load();
}

#ifdef _WIN32
// Who besides the user (and the system itself) the access list of p lets
// in, as SIDs; "" when nobody else, "unreadable" when it cannot be read.
inline std::string othersAllowedIn(const std::filesystem::path& p) {
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR sd = nullptr;
    if (GetNamedSecurityInfoW(p.wstring().c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                              nullptr, &dacl, nullptr, &sd) != ERROR_SUCCESS)
        return "unreadable";
    HANDLE token = nullptr;
    alignas(TOKEN_USER) char user[512];
    DWORD length = 0;
    OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token);
    GetTokenInformation(token, TokenUser, user, sizeof user, &length);
    CloseHandle(token);
    PSID self = reinterpret_cast<TOKEN_USER*>(user)->User.Sid;
    std::string others = dacl ? "" : "everyone (no list)";
    for (DWORD i = 0; dacl && i < dacl->AceCount; ++i) {
        ACE_HEADER* ace = nullptr;
        if (!GetAce(dacl, i, reinterpret_cast<void**>(&ace)) || ace->AceType != ACCESS_ALLOWED_ACE_TYPE)
            continue;
        PSID sid = &reinterpret_cast<ACCESS_ALLOWED_ACE*>(ace)->SidStart;
        if (EqualSid(sid, self) || IsWellKnownSid(sid, WinLocalSystemSid)) continue;
        char* text = nullptr;
        ConvertSidToStringSidA(sid, &text);
        others += std::string(others.empty() ? "" : " ") + (text ? text : "?");
        LocalFree(text);
    }
    LocalFree(sd);
    return others;
}
#endif

inline void setEnv(const char* name, const std::string& value) {
#ifdef _WIN32
    _putenv_s(name, value.c_str());
#else
    ::setenv(name, value.c_str(), 1);
#endif
}

inline void unsetEnv(const char* name) {
#ifdef _WIN32
    _putenv_s(name, "");
#else
    ::unsetenv(name);
#endif
}

} // namespace wh::test
