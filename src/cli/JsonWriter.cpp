// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/JsonWriter.h"

#include "cli/Output.h"
#include "files/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <numeric>

namespace wh::cli {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// Appends an ASCII byte, escaped as JSON needs: the short forms where JSON
// has them, other control characters as \u00XX.
void appendAscii(std::string& out, unsigned char c) {
    switch (c) {
    case '"':
        out += "\\\"";
        return;
    case '\\':
        out += "\\\\";
        return;
    case '\b':
        out += "\\b";
        return;
    case '\f':
        out += "\\f";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    default:
        break;
    }
    if (c < 0x20) {
        const char e[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
        out.append(e, sizeof e);
    } else {
        out += char(c);
    }
}

bool plain(unsigned char c) {
    return c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
}

// The length of the run of bytes from i that go out as they are.
size_t plainRun(std::string_view s, size_t i) {
    size_t j = i;
    while (j < s.size() && plain((unsigned char)s[j]))
        ++j;
    return j - i;
}

} // namespace

void JsonWriter::indent(size_t depth) {
    out_.append(4 * depth, ' ');
}

void JsonWriter::beforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (frames_.empty()) return;
    Frame& f = frames_.back();
    if (f.count++ > 0) out_ += ",\n";
    indent(frames_.size());
}

JsonWriter& JsonWriter::key(std::string_view name) {
    Frame& f = frames_.back();
    if (f.count++ > 0) {
        members_.back().end = out_.size();
        out_ += ",\n";
    }
    // The indentation, the quoted name and its colon in one piece: show
    // writes thousands of keys.
    const size_t start = out_.size(), spaces = 4 * frames_.size();
    out_.resize(start + spaces + name.size() + 4);
    char* p = out_.data() + start;
    std::memset(p, ' ', spaces);
    p[spaces] = '"';
    std::memcpy(p + spaces + 1, name.data(), name.size());
    std::memcpy(p + spaces + 1 + name.size(), "\": ", 3);
    members_.push_back({start, start + spaces + 1, name.size(), 0});
    afterKey_ = true;
    return *this;
}

void JsonWriter::beginObject() {
    beforeValue();
    out_ += "{\n";
    frames_.push_back({true, 0, members_.size()});
}

void JsonWriter::beginArray() {
    beforeValue();
    out_ += "[\n";
    frames_.push_back({false, 0, members_.size()});
}

void JsonWriter::endObject() {
    const Frame f = frames_.back();
    if (f.count > 0) {
        members_.back().end = out_.size();
        sortMembers(f);
        out_ += '\n';
    }
    members_.resize(f.firstMember);
    frames_.pop_back();
    indent(frames_.size());
    out_ += '}';
    if (frames_.empty()) out_ += '\n';
}

void JsonWriter::endArray() {
    const Frame f = frames_.back();
    if (f.count > 0) out_ += '\n';
    frames_.pop_back();
    indent(frames_.size());
    out_ += ']';
    if (frames_.empty()) out_ += '\n';
}

// Most objects are written in key order already; the others have their
// members moved into it, each member's text kept as it was.
void JsonWriter::sortMembers(const Frame& frame) {
    const Member* m = members_.data() + frame.firstMember;
    const size_t n = members_.size() - frame.firstMember;
    bool ordered = true;
    for (size_t i = 1; i < n && ordered; ++i)
        ordered = before(m[i - 1], m[i]);
    if (ordered) return;
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return before(m[a], m[b]); });
    scratch_.clear();
    for (size_t i = 0; i < n; ++i) {
        // Of a key given twice, the value given last.
        if (i + 1 < n && keyOf(m[order[i]]) == keyOf(m[order[i + 1]])) continue;
        if (!scratch_.empty()) scratch_ += ",\n";
        const Member& e = m[order[i]];
        scratch_.append(out_, e.start, e.end - e.start);
    }
    out_.resize(m[0].start);
    out_ += scratch_;
}

void JsonWriter::number(int64_t value) {
    beforeValue();
    char digits[24];
    const auto r = std::to_chars(digits, digits + sizeof digits, value);
    out_.append(digits, r.ptr);
}

void JsonWriter::boolean(bool value) {
    beforeValue();
    out_ += value ? "true" : "false";
}

void JsonWriter::null() {
    beforeValue();
    out_ += "null";
}

void JsonWriter::latin1(std::string_view text) {
    beforeValue();
    out_ += '"';
    for (size_t i = 0; i < text.size();) {
        if (const size_t run = plainRun(text, i)) {
            out_.append(text.data() + i, run);
            i += run;
            continue;
        }
        const auto c = (unsigned char)text[i++];
        if (c < 0x80) {
            appendAscii(out_, c);
        } else {
            out_ += char(0xC0 | (c >> 6));
            out_ += char(0x80 | (c & 0x3F));
        }
    }
    out_ += '"';
}

void JsonWriter::path(std::string_view bytes) {
    beforeValue();
    out_ += '"';
    char32_t unused = 0;
    for (size_t i = 0; i < bytes.size();) {
        if (const size_t run = plainRun(bytes, i)) {
            out_.append(bytes.data() + i, run);
            i += run;
            continue;
        }
        const auto c = (unsigned char)bytes[i];
        if (c < 0x80) {
            appendAscii(out_, c);
            ++i;
        } else if (const size_t n = utf8Sequence(bytes, i, unused)) {
            out_.append(bytes.data() + i, n);
            i += n;
        } else {
            const char e[] = {'\\', 'u', 'd', 'c', kHex[c >> 4], kHex[c & 0xF]};
            out_.append(e, sizeof e);
            ++i;
        }
    }
    out_ += '"';
}

void JsonWriter::print() const {
    out(out_);
}

} // namespace wh::cli
