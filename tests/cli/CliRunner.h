// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs the built saveforge-cli as a process on files in a temporary folder.

#include "format/Bytes.h"
#include "support/DiskFiles.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace wh::test {

namespace fs = std::filesystem;

struct CliResult {
    int code = -1; // exit status; -1 when the process did not exit normally (a crash)
    std::string out, err;
};

inline std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// "equal", or where two byte strings first part: for readable failures.
inline std::string firstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return "byte " + std::to_string(i) + ": " + std::to_string(a[i]) + " vs " + std::to_string(b[i]);
    if (a.size() != b.size()) return "sizes " + std::to_string(a.size()) + " vs " + std::to_string(b.size());
    return "equal";
}

class TempFolder {
public:
    TempFolder() {
        std::string tmpl = (fs::temp_directory_path() / "saveforge-cli-XXXXXX").string();
        path_ = ::mkdtemp(tmpl.data());
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& path() const { return path_; }
    fs::path operator/(const std::string& rel) const { return path_ / rel; }

    fs::path file(const std::string& rel, const std::vector<uint8_t>& bytes) const {
        writeAll(path_ / rel, bytes);
        return path_ / rel;
    }

private:
    fs::path path_;
};

inline std::string quoted(const std::string& arg) {
    std::string q = "'";
    for (char c : arg)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// The data folder every run of this test process gets, so the backups the
// tool keeps never land in the user's own.
inline const fs::path& cliDataHome() {
    static TempFolder data;
    return data.path();
}

// env: "NAME=value" settings for the child (they win over the data folder
// above); input: its standard input; cwd: where it runs, when not here.
inline CliResult runCli(const std::vector<std::string>& args, const std::string& input = "",
                        const std::vector<std::string>& env = {}, const fs::path& cwd = {}) {
    TempFolder io;
    const fs::path in = io.file("in", std::vector<uint8_t>(input.begin(), input.end()));
    std::string cmd = cwd.empty() ? std::string() : "cd " + quoted(cwd.string()) + " && ";
    cmd += "env " + quoted("XDG_DATA_HOME=" + cliDataHome().string());
    for (const std::string& e : env)
        cmd += " " + quoted(e);
    cmd += " " + quoted(SAVEFORGE_CLI);
    for (const std::string& a : args)
        cmd += " " + quoted(a);
    cmd += " <" + quoted(in.string()) + " >" + quoted((io / "out").string()) + " 2>" +
           quoted((io / "err").string());
    const int status = std::system(cmd.c_str());
    CliResult r;
    // The shell reports a child killed by a signal as 128 + the signal.
    if (status != -1 && WIFEXITED(status) && WEXITSTATUS(status) < 128) r.code = WEXITSTATUS(status);
    r.out = readText(io / "out");
    r.err = readText(io / "err");
    return r;
}

struct BoundedResult {
    CliResult result;
    bool timedOut = false;   // killed at the deadline
    bool overMemory = false; // killed for holding more than it was allowed
    long maxRssKb = 0;       // the child's peak resident memory
    // The peak of the memory seen while it ran: unlike maxRssKb, without
    // the moment the child was still a copy of this process.
    long sampledPeakKb = 0;
};

// The resident memory of a running process, in kB; 0 when it cannot be read.
inline long residentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

// Runs saveforge-cli with args passed as raw bytes (no shell), standard
// input from inputPath (empty by default), and kills it after `seconds`,
// or as soon as it holds more than killAboveKb (when not 0), so a runaway
// cannot take the machine's memory.
inline BoundedResult runCliBounded(const std::vector<std::string>& args, int seconds = 10,
                                   const std::string& inputPath = "/dev/null", long killAboveKb = 0) {
    TempFolder io;
    const std::string outPath = (io / "out").string(), errPath = (io / "err").string();
    std::vector<char*> argv;
    std::string program = fs::canonical(SAVEFORGE_CLI).string();
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (std::string& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    BoundedResult b;
    // Made by the parent, so the folder is removed when the test process ends.
    const std::string dataHome = cliDataHome().string();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        const int in = ::open(inputPath.c_str(), O_RDONLY);
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::execv(argv[0], argv.data());
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    struct rusage used {};
    for (;;) {
        if (::wait4(pid, &status, WNOHANG, &used) == pid) break;
        // Counted once the child is the program, no longer a copy of this one.
        std::error_code ec;
        if (fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec) == program)
            b.sampledPeakKb = std::max(b.sampledPeakKb, residentKb(pid));
        if (killAboveKb && b.sampledPeakKb > killAboveKb) b.overMemory = true;
        if (b.overMemory || std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::wait4(pid, &status, 0, &used);
            b.timedOut = !b.overMemory;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status)) b.result.code = WEXITSTATUS(status);
    b.maxRssKb = used.ru_maxrss;
    b.result.out = readText(outPath);
    b.result.err = readText(errPath);
    return b;
}

} // namespace wh::test
