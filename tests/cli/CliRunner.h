// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs the built saveforge-cli as a process on files in a temporary folder.

#include "format/Bytes.h"
#include "support/DiskFiles.h"
#include "support/FreshFolder.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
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

// A path as the program prints it: UTF-8, with the system's separator alone
// (on Windows '/' prints as '\\').
inline std::string printed(const fs::path& p) {
    const std::u8string u = p.u8string();
    std::string s(u.begin(), u.end());
#ifdef _WIN32
    std::replace(s.begin(), s.end(), '/', '\\');
#endif
    return s;
}

// A path held as UTF-8 text, as the program prints it.
inline std::string printed(const std::string& utf8) {
    return printed(utf8Path(utf8));
}

// The same inside the program's JSON, where a backslash is escaped.
inline std::string printedInJson(const fs::path& p) {
    std::string s;
    for (char c : printed(p))
        c == '\\' ? s += "\\\\" : s += c;
    return s;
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
    TempFolder() : path_(makeTempFolder("saveforge-cli-")) {}
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& path() const { return path_; }
    fs::path operator/(const std::string& rel) const { return path_ / rel; }

    fs::path file(const fs::path& rel, const std::vector<uint8_t>& bytes) const {
        writeAll(path_ / rel, bytes);
        return path_ / rel;
    }

private:
    fs::path path_;
};

// A POSIX shell's quoting of arg.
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

// How a saveforge-cli is started. env holds "NAME=value" settings for it
// (they win over the data folder above; on Windows XDG_DATA_HOME names its
// data folder, as LOCALAPPDATA); input is read for its standard input, out
// and err take what it writes (empty: the null device); it runs in cwd when
// that is given.
struct CliStart {
    std::vector<std::string> args;
    std::vector<std::string> env = {};
    fs::path input = {}, out = {}, err = {};
    fs::path cwd = {};
};

// A saveforge-cli running beside the test.
class CliProcess {
public:
    explicit CliProcess(const CliStart& start);
    ~CliProcess(); // ends one still running
    CliProcess(const CliProcess&) = delete;
    CliProcess& operator=(const CliProcess&) = delete;

    // Its exit code once it ended; -1 when it did not exit normally (a crash, killed).
    int wait();
    // Once it ended: true when the system could not load it at all, so none
    // of it ran (Wine does so now and then when many start at once).
    bool neverRan() const;
    // True when it ended within ms.
    bool waitFor(int ms);
    // Ends it at once, as a crash or a power cut would.
    void kill();
    // Its resident memory now and at its peak so far, in kB; 0 when not known.
    long residentKb() const;
    long peakKb() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// env: "NAME=value" settings for the child (they win over the data folder
// above); input: its standard input; cwd: where it runs, when not here.
CliResult runCli(const std::vector<std::string>& args, const std::string& input = "",
                 const std::vector<std::string>& env = {}, const fs::path& cwd = {});

struct BoundedResult {
    CliResult result;
    bool timedOut = false;   // killed at the deadline
    bool overMemory = false; // killed for holding more than it was allowed
    long maxRssKb = 0;       // the child's peak resident memory
    // The peak of the memory seen while it ran: unlike maxRssKb, without
    // the moment the child was still a copy of this process.
    long sampledPeakKb = 0;
};

// Runs saveforge-cli with args passed as raw bytes (no shell), standard
// input from inputPath (empty by default), and kills it after `seconds`,
// or as soon as it holds more than killAboveKb (when not 0), so a runaway
// cannot take the machine's memory.
BoundedResult runCliBounded(const std::vector<std::string>& args, int seconds = 10,
                            const std::string& inputPath = "", long killAboveKb = 0);

} // namespace wh::test
