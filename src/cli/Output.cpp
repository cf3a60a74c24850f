// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Output.h"

#include "files/Utf8.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace wh::cli {

namespace {

std::string stdoutFailure;

void writeBytes(FILE* stream, std::string_view bytes) {
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    const bool flushed = std::fflush(stream) == 0;
    if ((!written || !flushed) && stream == stdout && stdoutFailure.empty()) {
        stdoutFailure = errno ? std::strerror(errno) : "the write was cut short";
        // Once is enough: a full disk stays full.
        std::clearerr(stream);
    }
}

void write(FILE* stream, const QString& text) {
    // Through the path encoding, so a path shown can be pasted back byte for byte.
    writeBytes(stream, pathArg(text));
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

constexpr char16_t kEscapeBase = 0xDC00; // + a byte 0x80-0xFF that is no part of UTF-8

} // namespace

int worseExit(int a, int b) {
    return severity(b) > severity(a) ? b : a;
}

void outBytes(std::string_view bytes) {
    writeBytes(stdout, bytes);
}

void out(const QString& text) {
    write(stdout, text);
}
void err(const QString& text) {
    write(stderr, text);
}

void printJson(const QJsonDocument& doc) {
    write(stdout, QString::fromUtf8(doc.toJson(QJsonDocument::Indented)));
}

std::string outputFailure() {
    return stdoutFailure;
}

QString tidyPath(const QString& path) {
    QString t;
    t.reserve(path.size());
    for (QChar c : path)
        if (c != QLatin1Char('/') || !t.endsWith(QLatin1Char('/'))) t += c;
    return t;
}

QString withReason(QString text, const QString& reason) {
    if (reason.isEmpty()) return text;
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text + QLatin1String(" (") + reason + QLatin1String(").");
}

QString plainLines(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    text.remove(QLatin1Char('\r'));
    return text;
}

// File names are bytes. UTF-8 is taken as text; any other byte B stands as
// the lone surrogate U+DC00+B, so every name survives the trip through a
// QString and back (and JSON shows it as "\udcB").
std::string pathArg(const QString& arg) {
    std::string out;
    out.reserve(size_t(arg.size()));
    for (qsizetype i = 0; i < arg.size(); ++i) {
        const char16_t u = arg[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < arg.size() && QChar::isLowSurrogate(arg[i + 1].unicode())) {
            appendUtf8(out, QChar::surrogateToUcs4(u, arg[++i].unicode()));
        } else if (u >= kEscapeBase + 0x80 && u <= kEscapeBase + 0xFF) {
            out += char(u - kEscapeBase);
        } else {
            appendUtf8(out, QChar::isSurrogate(u) ? char32_t(0xFFFD) : char32_t(u));
        }
    }
    return out;
}

QString fromPath(const std::string& path) {
    QString out;
    out.reserve(qsizetype(path.size()));
    for (size_t i = 0; i < path.size();) {
        char32_t c = 0;
        const size_t n = utf8Sequence(path, i, c);
        if (n == 0) {
            out += QChar(char16_t(kEscapeBase + uint8_t(path[i])));
            ++i;
            continue;
        }
        if (c >= 0x10000) {
            out += QChar(QChar::highSurrogate(c));
            out += QChar(QChar::lowSurrogate(c));
        } else {
            out += QChar(char16_t(c));
        }
        i += n;
    }
    return out;
}

} // namespace wh::cli
