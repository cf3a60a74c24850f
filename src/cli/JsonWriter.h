// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The JSON the commands print, written straight into one buffer in the form
// scripts have always read: four spaces a level, "key": value, the members
// of an object in the byte order of their keys (a key given twice keeps its
// last value), integers only. Strings are game text (Latin-1) or file-system
// names (bytes: UTF-8 as text, any other byte B as "\udcB").

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wh::cli {

class JsonWriter {
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();

    // Keys are the commands' own ASCII names; nothing in them needs escaping.
    JsonWriter& key(std::string_view name);
    void number(int64_t value);
    void boolean(bool value);
    void null();
    void latin1(std::string_view text);
    void path(std::string_view bytes);
    // Text already in UTF-8 (a typed name, a list's texts) goes out as a
    // file name does.
    void utf8(std::string_view text) { path(text); }

    // The common members, key and value in one call.
    void number(std::string_view name, int64_t value) { key(name).number(value); }
    void boolean(std::string_view name, bool value) { key(name).boolean(value); }
    void latin1(std::string_view name, std::string_view text) { key(name).latin1(text); }
    void path(std::string_view name, std::string_view bytes) { key(name).path(bytes); }
    void utf8(std::string_view name, std::string_view text) { key(name).path(text); }

    // The whole document, ending in a line feed once the outermost value is closed.
    const std::string& text() const { return out_; }
    // Writes the document to standard output at once.
    void print() const;

private:
    struct Frame {
        bool object;
        size_t count;
        size_t firstMember; // index into members_
    };
    struct Member {
        size_t start; // the member's indentation
        size_t keyAt, keyLength;
        size_t end;
    };

    void beforeValue();
    void indent(size_t depth);
    void sortMembers(const Frame& frame);
    std::string_view keyOf(const Member& m) const { return {out_.data() + m.keyAt, m.keyLength}; }
    // Byte order of the keys, most often told by their first bytes.
    bool before(const Member& a, const Member& b) const {
        if (a.keyLength && b.keyLength && out_[a.keyAt] != out_[b.keyAt])
            return uint8_t(out_[a.keyAt]) < uint8_t(out_[b.keyAt]);
        return keyOf(a) < keyOf(b);
    }

    std::string out_;
    std::vector<Frame> frames_;
    std::vector<Member> members_;
    std::string scratch_;
    bool afterKey_ = false;
};

} // namespace wh::cli
