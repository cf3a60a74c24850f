// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/WineRegistry.h"

#include "files/GamePath.h"
#include "files/PathCase.h"
#include "files/RegularFile.h"
#include "files/System.h"
#include "files/Utf8.h"

#include <string_view>
#include <vector>

namespace wh {

namespace {

char foldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

std::string toUtf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s)
        appendUtf8(out, c);
    return out;
}

// One UTF-8 sequence from line at i; a stray byte stands for itself.
char32_t nextCodePoint(std::string_view line, size_t& i) {
    unsigned char b = (unsigned char)line[i++];
    int more = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t c = more == 3 ? b & 0x07 : more == 2 ? b & 0x0F : more == 1 ? b & 0x1F : b;
    size_t start = i;
    for (int k = 0; k < more; ++k) {
        if (i >= line.size() || ((unsigned char)line[i] & 0xC0) != 0x80) {
            i = start;
            return b;
        }
        c = (c << 6) | ((unsigned char)line[i++] & 0x3F);
    }
    return c;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One character of the text from line at i up to the unescaped end
// character, with the escapes Wine writes: \\ \" \a \b \e \f \n \r \t \v,
// \x and up to four hex digits, and up to three octal digits: Char with it
// in out, End at the end character (i then after it), Unterminated at the
// end of the line.
enum class Step { Char, End, Unterminated };

Step nextUnescaped(std::string_view line, size_t& i, char end, char32_t& out) {
    if (i >= line.size()) return Step::Unterminated;
    char c = line[i];
    if (c == end) {
        ++i;
        return Step::End;
    }
    if (c != '\\' || i + 1 >= line.size()) {
        out = nextCodePoint(line, i);
        return Step::Char;
    }
    char e = line[i + 1];
    i += 2;
    switch (e) {
    case 'a':
        out = U'\a';
        break;
    case 'b':
        out = U'\b';
        break;
    case 'e':
        out = char32_t(0x1B);
        break;
    case 'f':
        out = U'\f';
        break;
    case 'n':
        out = U'\n';
        break;
    case 'r':
        out = U'\r';
        break;
    case 't':
        out = U'\t';
        break;
    case 'v':
        out = U'\v';
        break;
    case 'x': {
        char32_t v = 0;
        int n = 0;
        while (n < 4 && i < line.size() && hexDigit(line[i]) >= 0)
            v = v * 16 + char32_t(hexDigit(line[i++])), ++n;
        out = n ? v : U'x';
        break;
    }
    default:
        if (e >= '0' && e <= '7') {
            char32_t v = char32_t(e - '0');
            for (int n = 1; n < 3 && i < line.size() && line[i] >= '0' && line[i] <= '7'; ++n)
                v = v * 8 + char32_t(line[i++] - '0');
            out = v;
        } else {
            --i;
            out = nextCodePoint(line, i);
        }
    }
    return Step::Char;
}

// Whether the text from line at i up to the end character, unescaped, is
// name ignoring ASCII case. Decided at the first character that differs, so
// a line of any length costs no more than name; i ends after the end
// character when it is.
bool unescapedIs(std::string_view line, size_t& i, char end, const std::string& name) {
    size_t j = 0;
    for (char32_t c = 0;;) {
        const Step step = nextUnescaped(line, i, end, c);
        if (step == Step::Unterminated) return false;
        if (step == Step::End) return j == name.size();
        if (j >= name.size() || c > 0x7f || foldAscii(char(c)) != foldAscii(name[j])) return false;
        ++j;
    }
}

// The text up to the end character, unescaped, when it is terminated and
// fits in maxChars characters; i ends after the end character.
std::optional<std::u32string> unescapedUpTo(std::string_view line, size_t& i, char end, size_t maxChars) {
    std::u32string out;
    for (char32_t c = 0;;) {
        const Step step = nextUnescaped(line, i, end, c);
        if (step == Step::Unterminated) return std::nullopt;
        if (step == Step::End) return out;
        if (out.size() == maxChars) return std::nullopt;
        out += c;
    }
}

// Whether the key line ("[name] time") names keyPath.
bool keyLineNames(std::string_view line, const std::string& keyPath) {
    size_t i = 1;
    return unescapedIs(line, i, ']', keyPath);
}

// The file's bytes, read whole: the parse looks at them in place.
std::optional<std::vector<uint8_t>> fileBytes(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!readRegularFile(path, kSystemRegMaxSize, bytes).ok()) return std::nullopt;
    return bytes;
}

} // namespace

std::string winePrefixFolder(const char* winePrefix, const char* home) {
    if (winePrefix && *winePrefix) return winePrefix;
    if (home && *home) return joinPath(home, ".wine");
    return {};
}

std::optional<std::string> readRegistryString(std::string_view regText, const std::string& keyPath,
                                              const std::string& valueName) {
    bool inKey = false;
    for (size_t start = 0; start < regText.size();) {
        size_t end = regText.find('\n', start);
        if (end == std::string_view::npos) end = regText.size();
        std::string_view line = regText.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        if (line[0] == '[') {
            inKey = keyLineNames(line, keyPath);
            continue;
        }
        if (!inKey || line[0] != '"') continue;
        size_t i = 1;
        if (!unescapedIs(line, i, '"', valueName)) continue;
        if (line.compare(i, 1, "=") != 0) return std::nullopt;
        ++i;
        // REG_SZ is written as "text", REG_EXPAND_SZ as str(2):"text"; other
        // kinds are not a folder.
        if (line.compare(i, 7, "str(2):") == 0) i += 7;
        if (line.compare(i, 1, "\"") != 0) return std::nullopt;
        ++i;
        // The registry's buffer holds the text and its terminating NUL.
        auto value = unescapedUpTo(line, i, '"', kRegistrationBufferSize - 1);
        if (!value) return std::nullopt;
        return toUtf8(*value);
    }
    return std::nullopt;
}

std::optional<std::string> mapWindowsPath(const std::string& prefixFolder, const std::string& windowsPath) {
    if (prefixFolder.empty() || windowsPath.size() < 2 || windowsPath[1] != ':') return std::nullopt;
    char drive = foldAscii(windowsPath[0]);
    if (drive < 'a' || drive > 'z') return std::nullopt;
    std::string link = joinPath(joinPath(prefixFolder, "dosdevices"), std::string(1, drive) + ":");
    const auto real = sys::realPath(link);
    if (!real) return std::nullopt;
    const std::string root = *real;

    std::vector<std::string> components;
    std::string part;
    for (size_t i = 2; i <= windowsPath.size(); ++i) {
        if (i == windowsPath.size() || windowsPath[i] == '\\' || windowsPath[i] == '/') {
            if (!part.empty()) components.push_back(part);
            part.clear();
        } else {
            part += windowsPath[i];
        }
    }
    std::string path = pathOnDisk(root, components);
    char last = windowsPath.back();
    if ((last == '\\' || last == '/') && path.back() != '/') path += '/';
    return path;
}

std::optional<std::string> registeredGamePath(std::string_view regText) {
    std::string key = kRegistrationKey;
    auto value = readRegistryString(regText, key, kRegistrationValue);
    if (!value)
        value = readRegistryString(regText, "Software\\Wow6432Node" + key.substr(8), kRegistrationValue);
    return value;
}

std::optional<std::string> wineGameRegistration(const std::string& prefixFolder) {
    if (prefixFolder.empty()) return std::nullopt;
    const auto bytes = fileBytes(joinPath(prefixFolder, "system.reg"));
    if (!bytes) return std::nullopt;
    auto value =
        registeredGamePath(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!value) return std::nullopt;
    return mapWindowsPath(prefixFolder, *value);
}

} // namespace wh
