// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/IniSettings.h"

#include "files/DiskFileStore.h"
#include "files/PathCase.h"
#include "files/System.h"
#include "files/Utf8.h"

#include <cerrno>
#include <cstring>

namespace wh {

namespace {

constexpr char16_t kReplacement = 0xFFFD;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Around a value and its parts only spaces and tabs count as blank.
bool isBlank(char16_t c) {
    return c == ' ' || c == '\t';
}

int hexValue(char32_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void appendUnit(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += char16_t(c);
    } else {
        out += char16_t(0xD800 + ((c - 0x10000) >> 10));
        out += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
}

// UTF-8 as Qt decodes it: each byte of a broken sequence one U+FFFD.
std::u16string decodeUtf8(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        char32_t c = 0;
        const size_t n = utf8Sequence(s, i, c);
        if (n == 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        appendUnit(out, c);
        i += n;
    }
    return out;
}

// What Qt makes of bytes given as UTF-8 text: a leading byte-order mark is
// dropped as well.
std::u16string textFromBytes(std::string_view s) {
    if (s.substr(0, kByteOrderMark.size()) == kByteOrderMark) s.remove_prefix(kByteOrderMark.size());
    return decodeUtf8(s);
}

// Back to UTF-8 as the editor hands a path to the system: a surrogate
// without its pair (only an escape makes one) becomes U+FFFD.
std::string encodeUtf8(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const char16_t u = s[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (s[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

std::string_view trimAscii(std::string_view s) {
    while (!s.empty() && isAsciiSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isAsciiSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// A section or key name: %XX is the character U+00XX, %UXXXX any of the
// first plane; a '%' that starts neither stands for itself.
std::u16string decodeName(std::string_view raw) {
    const std::u16string t = textFromBytes(raw);
    std::u16string out;
    auto hexRun = [&](size_t at, size_t count, char16_t& value) {
        if (at + count > t.size()) return false;
        value = 0;
        for (size_t k = 0; k < count; ++k) {
            const int d = hexValue(t[at + k]);
            if (d < 0) return false;
            value = char16_t(value * 16 + d);
        }
        return true;
    };
    for (size_t i = 0; i < t.size();) {
        char16_t value = 0;
        if (t[i] == '%' && i + 1 < t.size() && t[i + 1] == 'U' && hexRun(i + 2, 4, value)) {
            out += value;
            i += 6;
        } else if (t[i] == '%' && hexRun(i + 1, 2, value)) {
            out += value;
            i += 3;
        } else {
            out += t[i++];
        }
    }
    return out;
}

// A name as QSettings writes it: letters, digits, '-', '.' and '_' as they
// are, every other character percent-encoded.
std::string encodeName(std::string_view name) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (char16_t u : decodeUtf8(name)) {
        const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                           u == '-' || u == '.' || u == '_';
        if (plain) {
            out += char(u);
        } else if (u <= 0xFF) {
            out += '%';
            out += digits[u >> 4];
            out += digits[u & 0xF];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += digits[(u >> shift) & 0xF];
        }
    }
    return out;
}

// One logical line: a quote left open, or a backslash at the end of a
// physical line, carries it over the line ends that follow.
struct Line {
    size_t start = 0, end = 0; // the line, its terminator left out
    size_t next = 0;           // where the line after it starts
    size_t comment = 0;        // where an unquoted ';' starts the comment, else end
};

Line lineAt(std::string_view s, size_t at) {
    Line line{at, at, at, std::string_view::npos};
    bool quoted = false;
    size_t i = at;
    while (i < s.size()) {
        const char c = s[i];
        if ((c == '\n' || c == '\r') && !quoted) break;
        if (line.comment != std::string_view::npos) {
            ++i;
        } else if (c == '\\') {
            ++i;
            if (i + 1 < s.size() && s[i] == '\r' && s[i + 1] == '\n') ++i;
            if (i < s.size()) ++i;
        } else {
            if (c == '"') quoted = !quoted;
            if (c == ';' && !quoted) line.comment = i;
            ++i;
        }
    }
    line.end = i;
    if (line.comment == std::string_view::npos) line.comment = i;
    if (i < s.size()) i += s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n' ? 2 : 1;
    line.next = i;
    return line;
}

struct Entry {
    Line line;
    bool header = false;    // a "[section]" line, with no key or value
    std::u16string section; // the section the line is in, or starts
    std::u16string key;
    std::string_view value; // raw, after the '='
};

// Each section line and "key=value" line of the file in order; comments and
// lines without '=' are passed by.
template <typename Visit> void forEachEntry(std::string_view s, Visit&& visit) {
    size_t at = s.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
    std::u16string section;
    while (at < s.size()) {
        const Line line = lineAt(s, at);
        at = line.next;
        size_t i = line.start;
        while (i < line.comment && isAsciiSpace(s[i]))
            ++i;
        if (i == line.comment) continue;
        if (s[i] == '[') {
            const std::string_view rest = s.substr(i + 1, line.comment - i - 1);
            section = decodeName(trimAscii(rest.substr(0, rest.find(']'))));
            if (section == u"General") section.clear();
            visit(Entry{line, true, section, {}, {}});
            continue;
        }
        size_t eq = std::string_view::npos;
        bool quoted = false;
        for (size_t k = line.start; k < line.comment && eq == std::string_view::npos; ++k) {
            if (s[k] == '\\')
                ++k;
            else if (s[k] == '"')
                quoted = !quoted;
            else if (s[k] == '=' && !quoted)
                eq = k;
        }
        if (eq == std::string_view::npos) continue;
        visit(Entry{line, false, section, decodeName(trimAscii(s.substr(line.start, eq - line.start))),
                    s.substr(eq + 1, line.end - eq - 1)});
    }
}

// A value's bytes as Qt decodes them, one after another across its quotes,
// commas and escapes: a character split by one of them still completes, and
// what the escape stands for comes before it. A character cut short by the
// end of the value is dropped, and a byte-order mark as the first character.
class ValueDecoder {
public:
    void put(char byte, std::u16string& out) {
        const auto b = uint8_t(byte);
        if (!pending_.empty()) {
            if ((b & 0xC0) == 0x80) {
                pending_ += byte;
                if (pending_.size() == needed_) complete(out);
                return;
            }
            broken(out);
        }
        if (b < 0x80) {
            emit(b, out);
        } else if (b >= 0xC2 && b <= 0xF4) {
            pending_ = byte;
            needed_ = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
        } else {
            emit(kReplacement, out);
        }
    }

private:
    void emit(char32_t c, std::u16string& out) {
        const bool first = !started_;
        started_ = true;
        if (first && c == 0xFEFF) return;
        appendUnit(out, c);
    }
    void complete(std::u16string& out) {
        char32_t c = 0;
        if (utf8Sequence(pending_, 0, c) == pending_.size())
            emit(c, out);
        else
            broken(out);
        pending_.clear();
    }
    void broken(std::u16string& out) {
        for (size_t k = 0; k < pending_.size(); ++k)
            emit(kReplacement, out);
        pending_.clear();
    }

    std::string pending_;
    size_t needed_ = 0;
    bool started_ = false;
};

// A backslash and what follows it, at v[i]; i moves past them.
void readEscape(std::string_view v, size_t& i, std::u16string& out) {
    ++i;
    if (i >= v.size()) return;
    const char c = v[i++];
    switch (c) {
    case 'a':
        out += u'\a';
        return;
    case 'b':
        out += u'\b';
        return;
    case 'f':
        out += u'\f';
        return;
    case 'n':
        out += u'\n';
        return;
    case 'r':
        out += u'\r';
        return;
    case 't':
        out += u'\t';
        return;
    case 'v':
        out += u'\v';
        return;
    case '\'':
    case '"':
    case '?':
    case '\\':
        out += char16_t(c);
        return;
    case '\r':
        // The line joins the next.
        if (i < v.size() && v[i] == '\n') ++i;
        return;
    case '\n':
        return;
    case 'x': {
        if (i >= v.size() || hexValue(v[i]) < 0) return;
        char16_t n = 0;
        // As many digits as follow, kept to 16 bits.
        while (i < v.size() && hexValue(v[i]) >= 0)
            n = char16_t(n * 16 + hexValue(v[i++]));
        out += n;
        return;
    }
    default:
        if (c >= '0' && c <= '7') {
            char16_t n = char16_t(c - '0');
            while (i < v.size() && v[i] >= '0' && v[i] <= '7')
                n = char16_t(n * 8 + (v[i++] - '0'));
            out += n;
        }
        // Any other escaped byte is dropped with its backslash.
        return;
    }
}

struct ParsedValue {
    std::vector<std::u16string> items;
    bool list = false;
};

ParsedValue parseValue(std::string_view v) {
    ParsedValue parsed;
    ValueDecoder decoder;
    std::u16string item;
    bool quotedPart = false;
    size_t kept = 0; // what an escape made is never trimmed away
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < v.size() && isBlank(char16_t(v[i])))
            ++i;
    };
    auto finish = [&] {
        // Trailing blanks go only from an item without a quoted part.
        if (!quotedPart)
            while (item.size() > kept && isBlank(item.back()))
                item.pop_back();
        parsed.items.push_back(std::move(item));
        item.clear();
        quotedPart = false;
        kept = 0;
    };
    skipBlanks();
    while (i < v.size()) {
        const char c = v[i];
        if (c == '"') {
            quotedPart = true;
            ++i;
            while (i < v.size() && v[i] != '"') {
                if (v[i] == '\\')
                    readEscape(v, i, item);
                else
                    decoder.put(v[i++], item);
            }
            if (i < v.size()) ++i;
            skipBlanks();
        } else if (c == ';') {
            break;
        } else if (c == ',') {
            parsed.list = true;
            ++i;
            finish();
            skipBlanks();
        } else if (c == '\\') {
            readEscape(v, i, item);
            kept = item.size();
        } else {
            decoder.put(c, item);
            ++i;
        }
    }
    finish();
    return parsed;
}

bool startsWith(std::u16string_view s, std::u16string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

size_t spaceSeparatedParts(std::u16string_view s) {
    size_t parts = 1;
    for (char16_t c : s)
        parts += c == ' ';
    return parts;
}

// The '@' forms of a value that is not a list.
IniValue interpret(const ParsedValue& parsed) {
    if (parsed.list) return {true, {}};
    std::u16string_view s = parsed.items.front();
    if (startsWith(s, u"@@")) return {true, encodeUtf8(s.substr(1))};
    if (s == u"@Invalid()") return {false, {}};
    if (startsWith(s, u"@") && s.back() == ')') {
        auto inside = [&](std::u16string_view prefix) {
            return s.substr(prefix.size(), s.size() - prefix.size() - 1);
        };
        if (startsWith(s, u"@ByteArray(")) {
            // Bytes, one a character; read back as text they are UTF-8.
            std::string bytes;
            for (char16_t u : inside(u"@ByteArray("))
                bytes += u <= 0xFF ? char(u) : '?';
            return {true, encodeUtf8(textFromBytes(bytes))};
        }
        if (startsWith(s, u"@String(")) return {true, encodeUtf8(inside(u"@String("))};
        if (startsWith(s, u"@Variant(") || startsWith(s, u"@DateTime(")) return {false, {}};
        if ((startsWith(s, u"@Point(") && spaceSeparatedParts(inside(u"@Point(")) == 2) ||
            (startsWith(s, u"@Size(") && spaceSeparatedParts(inside(u"@Size(")) == 2) ||
            (startsWith(s, u"@Rect(") && spaceSeparatedParts(inside(u"@Rect(")) == 4))
            return {true, {}};
    }
    return {true, encodeUtf8(s)};
}

bool isHexDigit(char16_t c) {
    return hexValue(c) >= 0;
}

// A value as QSettings writes a text: C escapes for the control characters,
// a hex digit right after a \x escape escaped too (it would extend it), '@'
// doubled at the start, a NUL only inside @String(...), and quotes around
// the whole when a comma, semicolon or '=' would end it or a space at
// either end would be trimmed.
std::string valueText(std::string_view value) {
    static const char digits[] = "0123456789abcdef";
    const std::u16string v = textFromBytes(value);
    std::u16string out;
    bool afterHex = false, hasNul = false;
    auto hex = [&](char16_t c) {
        out += u"\\x";
        bool started = false;
        for (int shift = 12; shift >= 0; shift -= 4) {
            const int d = (c >> shift) & 0xF;
            if (d || started || shift == 0) out += char16_t(digits[d]);
            started = started || d;
        }
        afterHex = true;
    };
    for (char16_t c : v) {
        const bool extendsHex = afterHex && isHexDigit(c);
        afterHex = false;
        switch (c) {
        case '\\':
            out += u"\\\\";
            break;
        case '"':
            out += u"\\\"";
            break;
        case '\a':
            out += u"\\a";
            break;
        case '\b':
            out += u"\\b";
            break;
        case '\f':
            out += u"\\f";
            break;
        case '\n':
            out += u"\\n";
            break;
        case '\r':
            out += u"\\r";
            break;
        case '\t':
            out += u"\\t";
            break;
        case '\v':
            out += u"\\v";
            break;
        case 0:
            out += u"\\0";
            afterHex = hasNul = true;
            break;
        default:
            if (c < 0x20 || extendsHex)
                hex(c);
            else
                out += c;
        }
    }
    std::string text = encodeUtf8(out);
    if (hasNul)
        text = "@String(" + text + ")";
    else if (!text.empty() && text.front() == '@')
        text.insert(0, 1, '@');
    const bool quote = text.find_first_of(",;=") != std::string::npos ||
                       (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    return quote ? '"' + text + '"' : text;
}

} // namespace

std::optional<IniValue> findIniValue(std::string_view file, std::string_view group, std::string_view key) {
    const std::u16string wantedSection = decodeUtf8(group), wantedKey = decodeUtf8(key);
    std::optional<std::string_view> last;
    forEachEntry(file, [&](const Entry& e) {
        if (!e.header && e.section == wantedSection && e.key == wantedKey) last = e.value;
    });
    if (!last) return std::nullopt;
    return interpret(parseValue(*last));
}

std::string withIniText(std::string_view file, std::string_view group, std::string_view key,
                        std::string_view value) {
    const std::u16string wantedSection = decodeUtf8(group), wantedKey = decodeUtf8(key);
    const std::string line = encodeName(key) + '=' + valueText(value);
    std::vector<Line> matches;
    std::optional<Line> lastOfSection; // where a new key of the group goes after
    forEachEntry(file, [&](const Entry& e) {
        if (e.section != wantedSection) return;
        lastOfSection = e.line;
        if (!e.header && e.key == wantedKey) matches.push_back(e.line);
    });

    std::string out(file);
    if (!matches.empty()) {
        // From the end, so the earlier offsets still hold.
        for (size_t m = matches.size(); m-- > 0;) {
            const Line& l = matches[m];
            if (m + 1 == matches.size())
                out.replace(l.start, l.end - l.start, line);
            else
                out.erase(l.start, l.next - l.start);
        }
        return out;
    }
    if (lastOfSection) {
        const size_t end = lastOfSection->end;
        const bool atEnd = lastOfSection->next == end;
        out.insert(end, '\n' + line + (atEnd ? "\n" : ""));
        return out;
    }
    if (!out.empty()) {
        if (out.back() != '\n' && out.back() != '\r') out += '\n';
        out += '\n';
    }
    out += '[' + encodeName(group) + "]\n" + line + '\n';
    return out;
}

IniValue storedTextValue(std::string_view stored) {
    ParsedValue parsed;
    parsed.items.push_back(textFromBytes(stored));
    return interpret(parsed);
}

std::string storedText(std::string_view value) {
    return !value.empty() && value.front() == '@' ? "@" + std::string(value) : std::string(value);
}

std::string readSettingText(FileStore& files, const std::vector<std::string>& paths, std::string_view group,
                            std::string_view key) {
    for (const std::string& path : paths) {
        std::vector<uint8_t> bytes;
        if (!files.readFile(path, bytes)) continue;
        const auto value = findIniValue(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), group, key);
        if (value) return value->text;
    }
    return {};
}

namespace {

// The folders a new settings file needs, as the editor makes them: open to
// read, as the umask allows.
bool makeFolders(const std::string& folder, std::string& why) {
    sys::FileStatus st;
    if (sys::status(folder, st)) {
        if (st.kind == sys::Kind::Directory) return true;
        why = sys::errorText(ENOTDIR);
        return false;
    }
    const std::string parent = folderOf(folder);
    if (parent != folder && !makeFolders(parent, why)) return false;
    if (sys::makeFolder(folder, 0777) || errno == EEXIST) return true;
    why = sys::errorText(errno);
    return false;
}

// Tries this many times when someone else keeps writing the file meanwhile.
constexpr int kWriteAttempts = 3;

} // namespace

bool writeSettingText(DiskFileStore& store, const std::string& path, std::string_view group,
                      std::string_view key, std::string_view value, std::string& why) {
    if (!makeFolders(folderOf(path), why)) return false;
    const FileStore::CommitCheck previous = store.commitCheck();
    bool written = false;
    for (int attempt = 0; attempt < kWriteAttempts && !written; ++attempt) {
        const std::optional<FileIdentity> before = store.identityOf(path);
        std::vector<uint8_t> bytes;
        const bool exists = sys::exists(path);
        if (exists && !store.readFile(path, bytes)) {
            // Writing without what it holds would lose every other setting.
            why = store.lastFailure().reason;
            store.setCommitCheck(previous);
            return false;
        }
        const std::string text = withIniText(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), group, key, value);
        store.setCommitCheck(
            [&store, before](const std::string& target) { return store.identityOf(target) == before; });
        written =
            store.replaceFile(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
        if (!written) {
            why = store.lastFailure().reason;
            if (store.lastFailure().fault != FileFault::ChangedOnDisk) break;
        }
    }
    store.setCommitCheck(previous);
    return written;
}

} // namespace wh
