// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Output.h"

#include "files/PathCase.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace wh::cli {

namespace {

std::string stdoutFailure;

void write(FILE* stream, std::string_view bytes) {
    errno = 0;
    // An empty view may hold no buffer at all, which fwrite must not be given.
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    const bool flushed = std::fflush(stream) == 0;
    if ((!written || !flushed) && stream == stdout && stdoutFailure.empty()) {
        stdoutFailure = errno ? std::strerror(errno) : "the write was cut short";
        // Once is enough: a full disk stays full.
        std::clearerr(stream);
    }
}

int severity(int code) {
    switch (code) {
    case kExitDone:
        return 0;
    case kExitWouldChange:
        return 1;
    case kExitFailed:
        return 2;
    default:
        return 3;
    }
}

// Each piece from in replaced by to, left to right.
std::string replaced(std::string_view in, std::string_view piece, std::string_view to) {
    std::string t;
    t.reserve(in.size());
    for (size_t i = 0; i < in.size();) {
        if (in.substr(i, piece.size()) == piece) {
            t += to;
            i += piece.size();
        } else {
            t += in[i++];
        }
    }
    return t;
}

} // namespace

int worseExit(int a, int b) {
    return severity(b) > severity(a) ? b : a;
}

void out(std::string_view text) {
    write(stdout, text);
}
void err(std::string_view text) {
    write(stderr, text);
}

std::string outputFailure() {
    return stdoutFailure;
}

std::string tidyPath(std::string_view path) {
    return tidiedPath(std::string(path));
}

std::string shown(std::string_view path) {
    return shownPath(std::string(path));
}

std::string withReason(std::string text, std::string_view reason) {
    if (reason.empty()) return text;
    if (!text.empty() && text.back() == '.') text.pop_back();
    text += " (";
    text += reason;
    text += ").";
    return text;
}

std::string formatted(std::string_view text, std::initializer_list<std::string> args) {
    std::string t;
    t.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t n = i + 1 < text.size() ? size_t(text[i + 1] - '1') : args.size();
        if (text[i] == '%' && n < args.size()) {
            t += args.begin()[n];
            ++i;
        } else {
            t += text[i];
        }
    }
    return t;
}

std::string plainLines(std::string_view text) {
    return replaced(replaced(replaced(text, "\r\n", "\n"), "\n\r", "\n"), "\r", "");
}

} // namespace wh::cli
