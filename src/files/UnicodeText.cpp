// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/UnicodeText.h"

#include "files/UnicodeTables.h"
#include "files/Utf8.h"

#include <algorithm>
#include <limits>
#include <span>

namespace wh {

namespace {

using namespace unicode;

// The mapped character, or c itself when no run holds it.
char32_t mapped(std::span<const CaseRun> runs, char32_t c) {
    auto it = std::upper_bound(runs.begin(), runs.end(), c,
                               [](char32_t x, const CaseRun& r) { return x < r.first; });
    if (it == runs.begin()) return c;
    const CaseRun& r = *--it;
    const char32_t offset = c - r.first;
    if (offset % r.stride != 0 || offset / r.stride >= r.count) return c;
    return char32_t(int64_t(c) + r.delta);
}

const CaseSpecial* special(std::span<const CaseSpecial> specials, char32_t c) {
    auto it = std::lower_bound(specials.begin(), specials.end(), c,
                               [](const CaseSpecial& s, char32_t x) { return s.from < x; });
    return it != specials.end() && it->from == c ? &*it : nullptr;
}

// Calls take(c) for each character, or keep(byte) for each byte that is no
// part of UTF-8.
template <typename Take, typename Keep> void decode(std::string_view s, Take&& take, Keep&& keep) {
    for (size_t i = 0; i < s.size();) {
        char32_t c = 0;
        const size_t n = utf8Sequence(s, i, c);
        if (n == 0) {
            keep(s[i++]);
            continue;
        }
        take(c);
        i += n;
    }
}

std::string mapText(std::string_view text, std::span<const CaseRun> runs,
                    std::span<const CaseSpecial> specials) {
    std::string out;
    out.reserve(text.size());
    decode(
        text,
        [&](char32_t c) {
            if (const CaseSpecial* s = special(specials, c)) {
                for (char32_t to : s->to)
                    if (to) appendUtf8(out, to);
                return;
            }
            appendUtf8(out, mapped(runs, c));
        },
        [&](char b) { out += b; });
    return out;
}

// Each character folded, a stray byte kept apart from any character.
std::u32string folded(std::string_view text) {
    std::u32string out;
    decode(
        text,
        [&](char32_t c) {
            out += mapped({kFoldRuns, kFoldRunsCount}, c);
        },
        [&](char b) { out += char32_t(0xDC00 + uint8_t(b)); });
    return out;
}

// Where the text starts and ends once white space is off both ends.
std::string_view trimmedView(std::string_view text) {
    size_t first = text.size(), last = 0;
    for (size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const size_t n = utf8Sequence(text, i, c);
        const size_t step = n ? n : 1;
        if (n == 0 || !isSpaceChar(c)) {
            first = std::min(first, i);
            last = i + step;
        }
        i += step;
    }
    return first < last ? text.substr(first, last - first) : std::string_view();
}

bool isAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    return 99;
}

// The magnitude and its sign, or nothing.
std::optional<uint64_t> magnitude(std::string_view text, int base, bool& negative) {
    while (!text.empty() && isAsciiSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isAsciiSpace(text.back()))
        text.remove_suffix(1);
    negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (base == 16 && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text.remove_prefix(2);
    if (text.empty()) return std::nullopt;
    uint64_t n = 0;
    for (char c : text) {
        const int d = digitValue(c);
        if (d >= base) return std::nullopt;
        if (n > (std::numeric_limits<uint64_t>::max() - uint64_t(d)) / uint64_t(base)) return std::nullopt;
        n = n * uint64_t(base) + uint64_t(d);
    }
    return n;
}

} // namespace

bool isSpaceChar(char32_t c) {
    if (c < 0x80) return c == ' ' || (c >= '\t' && c <= '\r');
    switch (c) {
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

bool isLetterOrNumber(char32_t c) {
    const std::span<const CodeRange> ranges(kLetterOrNumber, kLetterOrNumberCount);
    auto it = std::upper_bound(ranges.begin(), ranges.end(), c,
                               [](char32_t x, const CodeRange& r) { return x < r.first; });
    return it != ranges.begin() && c <= (--it)->last;
}

std::string trimmedText(std::string_view text) {
    return std::string(trimmedView(text));
}

std::string simplifiedText(std::string_view text) {
    std::string out;
    bool gap = false;
    decode(
        trimmedView(text),
        [&](char32_t c) {
            if (isSpaceChar(c)) {
                gap = true;
                return;
            }
            if (gap) out += ' ';
            gap = false;
            appendUtf8(out, c);
        },
        [&](char b) {
            if (gap) out += ' ';
            gap = false;
            out += b;
        });
    return out;
}

std::string upperText(std::string_view text) {
    return mapText(text, {kUpperRuns, kUpperRunsCount}, {kUpperSpecials, kUpperSpecialsCount});
}

std::string lowerText(std::string_view text) {
    return mapText(text, {kLowerRuns, kLowerRunsCount}, {kLowerSpecials, kLowerSpecialsCount});
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return folded(a) == folded(b);
}

std::string utf8FromLatin1(std::string_view latin1) {
    std::string out;
    out.reserve(latin1.size());
    for (char b : latin1)
        appendUtf8(out, uint8_t(b));
    return out;
}

std::optional<std::string> latin1FromUtf8(std::string_view text) {
    std::string out;
    bool fits = true;
    decode(
        text,
        [&](char32_t c) {
            if (c > 0xFF) fits = false;
            out += char(c);
        },
        [&](char) { fits = false; });
    if (!fits) return std::nullopt;
    return out;
}

std::u16string utf16Units(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    decode(
        text,
        [&](char32_t c) {
            if (c < 0x10000) {
                out += char16_t(c);
                return;
            }
            out += char16_t(0xD800 + ((c - 0x10000) >> 10));
            out += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
        },
        [&](char b) { out += char16_t(0xDC00 + uint8_t(b)); });
    return out;
}

std::optional<int64_t> parseSigned(std::string_view text, int base) {
    bool negative = false;
    const auto n = magnitude(text, base, negative);
    if (!n) return std::nullopt;
    constexpr uint64_t kMostNegative = uint64_t(std::numeric_limits<int64_t>::max()) + 1;
    if (*n > (negative ? kMostNegative : kMostNegative - 1)) return std::nullopt;
    return negative ? int64_t(0 - *n) : int64_t(*n);
}

std::optional<uint64_t> parseUnsigned(std::string_view text, int base) {
    bool negative = false;
    const auto n = magnitude(text, base, negative);
    if (!n || negative) return std::nullopt;
    return n;
}

std::optional<int32_t> parseInt(std::string_view text, int base) {
    const auto n = parseSigned(text, base);
    if (!n || *n < std::numeric_limits<int32_t>::min() || *n > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return int32_t(*n);
}

} // namespace wh
