// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/FileList.h"

#include "cli/CliMessages.h"
#include "cli/FileAccess.h"
#include "cli/Output.h"

#include <climits>
#include <cstdio>
#include <cstring>

namespace wh::cli {

namespace {

constexpr size_t kLongest = PATH_MAX - 1; // PATH_MAX counts the terminating NUL

// Standard input's paths, each handed on as soon as its line ends. Only
// one line is ever held, and of an overlong one only a byte past the
// longest path.
class PathLines {
public:
    PathLines(char separator, const std::function<int(const std::string&)>& each)
        : separator_(separator), each_(each) {}

    // The worst code of the paths, and of the lines refused.
    int run() {
        char buffer[1 << 16];
        for (;;) {
            const size_t n = std::fread(buffer, 1, sizeof buffer, stdin);
            if (n == 0) break;
            for (size_t i = 0; i < n;) {
                const char* nl = static_cast<const char*>(std::memchr(buffer + i, separator_, n - i));
                const size_t end = nl ? size_t(nl - buffer) : n;
                // One byte past the longest, for the CR.
                if (!tooLong_) {
                    const size_t room = kLongest + 1 - std::min(line_.size(), kLongest + 1);
                    line_.append(buffer + i, std::min(end - i, room));
                    tooLong_ = end - i > room;
                }
                i = end;
                if (nl) {
                    endLine();
                    ++i;
                }
            }
        }
        if (!line_.empty() || tooLong_) endLine();
        return code_;
    }
    bool gavePaths() const { return gave_; }

private:
    void endLine() {
        if (separator_ == '\n' && !line_.empty() && line_.back() == '\r') line_.pop_back();
        if (tooLong_ || line_.size() > kLongest) {
            refuse("is longer than the longest path the system takes (" + std::to_string(kLongest) +
                   " bytes).");
        } else if (isInput(line_)) {
            gave_ = true;
            refuse("names standard input, which holds the list.");
        } else if (!line_.empty()) {
            gave_ = true;
            code_ = worseExit(code_, each_(line_));
        }
        line_.clear();
        tooLong_ = false;
        ++number_;
    }
    void refuse(const std::string& why) {
        err("saveforge-cli: --files -: line " + std::to_string(number_) + " " + why + "\n");
        code_ = worseExit(code_, kExitUsage);
    }

    const char separator_;
    const std::function<int(const std::string&)>& each_;
    std::string line_;
    bool tooLong_ = false;
    bool gave_ = false;
    uint64_t number_ = 1;
    int code_ = kExitDone;
};

} // namespace

int forEachFile(const Arguments& parsed, std::string_view usage,
                const std::function<int(const std::string&)>& each) {
    int code = kExitDone;
    bool gave = false, inputRead = false;
    for (const std::string& path : *parsed.files()) {
        if (!isInput(path)) {
            gave = true;
            code = worseExit(code, each(path));
            continue;
        }
        // Standard input is read once, however often "-" is listed.
        if (inputRead) continue;
        inputRead = true;
        PathLines lines(parsed.isSet(kNullOption) ? '\0' : '\n', each);
        code = worseExit(code, lines.run());
        gave = gave || lines.gavePaths();
    }
    if (!gave) return worseExit(code, usageError("--files lists no file.", usage));
    return code;
}

} // namespace wh::cli
