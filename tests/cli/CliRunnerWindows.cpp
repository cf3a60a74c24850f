// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliRunner.h"

#include <windows.h>

#include <cstdio>
#include <map>
#include <psapi.h>
#include <thread>

namespace wh::test {

namespace {

// Wine now and then cannot start a process, or load a system DLL into it,
// when many start at once: none of the program ran, so its start is tried
// again. Its imports are the system's alone (cli_conventions_test).
constexpr int kStarts = 3;

std::wstring wide(const std::string& s) {
    if (s.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), int(s.size()), nullptr, 0);
    std::wstring w(size_t(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), int(s.size()), w.data(), n);
    return w;
}

// One argument as the program's CommandLineToArgvW will split it back.
std::wstring quotedArgument(const std::wstring& arg) {
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
    std::wstring q = L"\"";
    size_t backslashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        q.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        q += c;
    }
    q.append(2 * backslashes, L'\\');
    return q + L"\"";
}

struct NoCase {
    bool operator()(const std::wstring& a, const std::wstring& b) const {
        return _wcsicmp(a.c_str(), b.c_str()) < 0;
    }
};

// This process's environment with the data folder and env on top, as a block.
std::wstring environmentBlock(const std::vector<std::string>& env) {
    std::map<std::wstring, std::wstring, NoCase> vars;
    if (wchar_t* block = GetEnvironmentStringsW()) {
        for (const wchar_t* at = block; *at; at += wcslen(at) + 1) {
            const std::wstring entry = at;
            const size_t eq = entry.find(L'=', 1);
            if (eq != std::wstring::npos) vars[entry.substr(0, eq)] = entry.substr(eq + 1);
        }
        FreeEnvironmentStringsW(block);
    }
    vars[L"LOCALAPPDATA"] = cliDataHome().wstring();
    for (const std::string& e : env) {
        const std::wstring entry = wide(e);
        const size_t eq = entry.find(L'=');
        std::wstring name = entry.substr(0, eq);
        // The data folder has its own name here.
        if (name == L"XDG_DATA_HOME") name = L"LOCALAPPDATA";
        vars[name] = eq == std::wstring::npos ? std::wstring() : entry.substr(eq + 1);
    }
    std::wstring out;
    for (const auto& [name, value] : vars)
        out += name + L"=" + value + L'\0';
    return out + L'\0';
}

HANDLE inheritable(const fs::path& p, bool write) {
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    const std::wstring name = p.empty() ? L"NUL" : p.wstring();
    return CreateFileW(name.c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &sa,
                       write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

struct CliProcess::Impl {
    PROCESS_INFORMATION pi{};
    bool started = false;
    bool ended = false;
    bool killed = false;
    bool neverRan = false;
    DWORD startError = 0;
};

CliProcess::CliProcess(const CliStart& start) : impl_(std::make_unique<Impl>()) {
    const std::wstring program = fs::path(SAVEFORGE_CLI).wstring();
    std::wstring line = quotedArgument(program);
    for (const std::string& a : start.args)
        line += L" " + quotedArgument(wide(a));
    std::wstring block = environmentBlock(start.env);
    const HANDLE in = inheritable(start.input, false), out = inheritable(start.out, true),
                 err = inheritable(start.err, true);
    // An output that could not be opened (Wine out of handles under load)
    // would reach the child as a bad handle: this start did not happen. The
    // input may be bad on purpose (a folder), to see the program refuse it.
    if (out == INVALID_HANDLE_VALUE || err == INVALID_HANDLE_VALUE) {
        impl_->startError = GetLastError();
        for (HANDLE h : {in, out, err})
            if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
        return;
    }
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = in;
    si.hStdOutput = out;
    si.hStdError = err;
    const std::wstring cwd = start.cwd.wstring();
    // No console of its own: its standard streams are the files, and Wine
    // would start a console host for each run otherwise.
    impl_->started = CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE,
                                    CREATE_UNICODE_ENVIRONMENT | DETACHED_PROCESS, block.data(),
                                    cwd.empty() ? nullptr : cwd.c_str(), &si, &impl_->pi) != 0;
    if (!impl_->started) impl_->startError = GetLastError();
    for (HANDLE h : {in, out, err})
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
}

CliProcess::~CliProcess() {
    if (!impl_->started) return;
    if (!impl_->ended) {
        kill();
        wait();
    }
    CloseHandle(impl_->pi.hThread);
    CloseHandle(impl_->pi.hProcess);
}

int CliProcess::wait() {
    if (!impl_->started) {
        std::fprintf(stderr, "saveforge-cli did not start (error %lu)\n", impl_->startError);
        impl_->neverRan = true;
        return -1;
    }
    WaitForSingleObject(impl_->pi.hProcess, INFINITE);
    impl_->ended = true;
    DWORD code = 0;
    if (impl_->killed || !GetExitCodeProcess(impl_->pi.hProcess, &code)) return -1;
    // A crash ends it with the exception's code, far above any exit code;
    // which one is said here, as a crash leaves no other trace.
    if (code <= 255) return int(code);
    std::fprintf(stderr, "saveforge-cli ended with 0x%08lx\n", static_cast<unsigned long>(code));
    // Wine under load: its loader found no DLL, or no handle was left to open one.
    constexpr DWORD kTooManyOpenedFiles = 0xC000011F;
    impl_->neverRan = code == DWORD(STATUS_DLL_NOT_FOUND) || code == kTooManyOpenedFiles;
    return -1;
}

bool CliProcess::neverRan() const {
    return impl_->neverRan;
}

bool CliProcess::waitFor(int ms) {
    if (!impl_->started || impl_->ended) return true;
    if (WaitForSingleObject(impl_->pi.hProcess, DWORD(ms)) != WAIT_OBJECT_0) return false;
    impl_->ended = true;
    return true;
}

void CliProcess::kill() {
    if (impl_->started && !impl_->ended && TerminateProcess(impl_->pi.hProcess, 0xDEAD)) impl_->killed = true;
}

long CliProcess::residentKb() const {
    PROCESS_MEMORY_COUNTERS counters{};
    if (!impl_->started || !GetProcessMemoryInfo(impl_->pi.hProcess, &counters, sizeof counters)) return 0;
    return long(counters.WorkingSetSize / 1024);
}

long CliProcess::peakKb() const {
    PROCESS_MEMORY_COUNTERS counters{};
    if (!impl_->started || !GetProcessMemoryInfo(impl_->pi.hProcess, &counters, sizeof counters)) return 0;
    return long(counters.PeakWorkingSetSize / 1024);
}

CliResult runCli(const std::vector<std::string>& args, const std::string& input,
                 const std::vector<std::string>& env, const fs::path& cwd) {
    TempFolder io;
    const fs::path in = io.file("in", std::vector<uint8_t>(input.begin(), input.end()));
    CliResult r;
    for (int start = 0; start < kStarts; ++start) {
        CliProcess child({args, env, in, io / "out", io / "err", cwd});
        r.code = child.wait();
        if (!child.neverRan()) break;
    }
    r.out = readText(io / "out");
    r.err = readText(io / "err");
    return r;
}

BoundedResult runCliBounded(const std::vector<std::string>& args, int seconds, const std::string& inputPath,
                            long killAboveKb) {
    TempFolder io;
    BoundedResult b;
    for (int start = 0; start < kStarts; ++start) {
        b = BoundedResult{};
        CliProcess child({args, {}, inputPath, io / "out", io / "err"});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!child.waitFor(5)) {
            b.sampledPeakKb = std::max(b.sampledPeakKb, child.residentKb());
            if (killAboveKb && b.sampledPeakKb > killAboveKb) b.overMemory = true;
            if (b.overMemory || std::chrono::steady_clock::now() > deadline) {
                child.kill();
                b.timedOut = !b.overMemory;
                break;
            }
        }
        b.result.code = child.wait();
        b.maxRssKb = child.peakKb();
        if (!child.neverRan()) break;
    }
    b.result.out = readText(io / "out");
    b.result.err = readText(io / "err");
    return b;
}

} // namespace wh::test
