// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game's names are 8-bit text: Latin-1 both ways.

#include <QString>

#include <string_view>

namespace wh {

inline QString fromLatin1(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace wh
