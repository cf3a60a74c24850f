// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game's names are 8-bit text: Latin-1 both ways.

#include <QString>

#include <cstring>
#include <string_view>

namespace wh {

inline QString fromLatin1(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// A field of width bytes, its text ended by a NUL or by the field's end.
inline QString fromLatin1Field(const char* field, size_t width) {
    return QString::fromLatin1(field, qsizetype(strnlen(field, width)));
}

} // namespace wh
