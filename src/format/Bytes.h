// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace wh {

using Bytes = std::span<const uint8_t>;
using MutableBytes = std::span<uint8_t>;

// The longest name a party entry or an exported character holds; its field
// has room for a NUL after it.
constexpr size_t kNameChars = 20;

// Little-endian access that never leaves the buffer: reads outside give 0,
// writes outside are dropped and report false. Callers that need to know
// check fits() first.
inline bool fits(size_t size, uint64_t offset, uint64_t length) {
    return offset <= size && length <= size - offset;
}

inline uint8_t rd8(Bytes b, size_t off) {
    return off < b.size() ? b[off] : 0;
}
inline uint16_t rd16(Bytes b, size_t off) {
    if (!fits(b.size(), off, 2)) return 0;
    return uint16_t(b[off] | (b[off + 1] << 8));
}
inline uint32_t rd32(Bytes b, size_t off) {
    if (!fits(b.size(), off, 4)) return 0;
    return uint32_t(b[off]) | uint32_t(b[off + 1]) << 8 | uint32_t(b[off + 2]) << 16 |
           uint32_t(b[off + 3]) << 24;
}

inline bool wr8(MutableBytes b, size_t off, uint8_t v) {
    if (off >= b.size()) return false;
    b[off] = v;
    return true;
}
inline bool wr16(MutableBytes b, size_t off, uint16_t v) {
    if (!fits(b.size(), off, 2)) return false;
    b[off] = uint8_t(v);
    b[off + 1] = uint8_t(v >> 8);
    return true;
}
inline bool wr32(MutableBytes b, size_t off, uint32_t v) {
    if (!fits(b.size(), off, 4)) return false;
    for (int i = 0; i < 4; ++i)
        b[off + i] = uint8_t(v >> (8 * i));
    return true;
}

// NUL-terminated text inside a fixed field of at most width bytes.
inline std::string rdText(Bytes b, size_t off, size_t width) {
    if (off >= b.size()) return {};
    size_t n = std::min(width, b.size() - off);
    const char* p = reinterpret_cast<const char*>(b.data() + off);
    size_t len = 0;
    while (len < n && p[len] != '\0')
        ++len;
    return std::string(p, len);
}

// Text NUL-padded to exactly width bytes (cut when longer).
inline bool wrPadded(MutableBytes b, size_t off, size_t width, std::string_view text) {
    if (!fits(b.size(), off, width)) return false;
    size_t n = std::min(text.size(), width);
    std::memcpy(b.data() + off, text.data(), n);
    std::memset(b.data() + off + n, 0, width - n);
    return true;
}

// A name of at most kNameChars characters and its NUL, in a field of width
// bytes; the bytes after the NUL are kept.
inline bool wrNameField(MutableBytes b, size_t off, size_t width, std::string_view text) {
    if (width == 0 || !fits(b.size(), off, width)) return false;
    size_t n = std::min({text.size(), kNameChars, width - 1});
    std::memcpy(b.data() + off, text.data(), n);
    b[off + n] = 0;
    return true;
}

// Copy that refuses ranges outside either buffer.
inline bool copyBytes(MutableBytes dst, size_t dstOff, Bytes src, size_t srcOff, size_t length) {
    if (!fits(dst.size(), dstOff, length) || !fits(src.size(), srcOff, length)) return false;
    if (length) std::memmove(dst.data() + dstOff, src.data() + srcOff, length);
    return true;
}

} // namespace wh
