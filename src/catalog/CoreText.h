// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The core's texts are English; the window translates them where they reach
// it (the messages in wh::CoreText, the game's terms the lists show in
// wh::Vocabulary). lupdate finds them by this name, as Qt spells it (an
// identical definition, so either header may come first).
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace wh {

// The one context of every text of the core.
inline constexpr const char* kCoreTextContext = "wh::CoreText";

// A sentence with parts in it ("%1 already exists. Overwrite it?"): the
// English with the parts in place, as the command line and the tests read
// it. The window finds the sentence and its parts again from that text, so a
// translator sees one sentence and may move the parts.
std::string fillText(const char* format, std::initializer_list<std::string_view> parts);

struct FilledText {
    const char* format;
    std::vector<std::string> parts;
};
// The sentence and parts of a text fillText made lately; none for any other.
std::optional<FilledText> filledFrom(std::string_view text);

// %1 to %9 of format replaced by parts, in one pass, so a part holding "%2"
// stays as it is. A number with no part stays too.
std::string substituteParts(std::string_view format, const std::vector<std::string>& parts);

} // namespace wh
