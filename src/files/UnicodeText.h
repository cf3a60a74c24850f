// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Text compared and changed as the command line always has, by the rules
// of Qt's strings, on UTF-8 bytes. A byte that is no part of UTF-8 is kept
// as it is: no letter, digit or space, and without case.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wh {

// Unicode white space: tab to carriage return, space, U+0085, the no-break
// and the other wide spaces, the line and paragraph separators.
bool isSpaceChar(char32_t c);
// A letter or number of any script (general category L or N).
bool isLetterOrNumber(char32_t c);

// White space taken off both ends.
std::string trimmedText(std::string_view text);
// Trimmed, and each run of white space inside made one ' '.
std::string simplifiedText(std::string_view text);
// Each character's full upper or lower case, context aside ("ß" is "SS").
std::string upperText(std::string_view text);
std::string lowerText(std::string_view text);
// Equal once each character is folded to its simple case ("ß" is not "ss").
bool equalIgnoringCase(std::string_view a, std::string_view b);

// Game text (Latin-1, one byte a character) as UTF-8, and back: nothing when
// a character is past U+00FF or a byte is no part of UTF-8.
std::string utf8FromLatin1(std::string_view latin1);
std::optional<std::string> latin1FromUtf8(std::string_view text);

// The text in the UTF-16 units a Qt string holds of it, each byte B that is
// no part of UTF-8 as U+DC00+B: the units an edit distance counts.
std::u16string utf16Units(std::string_view text);

// Whole numbers as the command line reads them: ASCII white space around,
// a sign ('-' refused for the unsigned kind), ASCII digits of the base, after
// an optional "0x" in base 16. Nothing when the text is no such number or the
// number does not fit.
std::optional<int64_t> parseSigned(std::string_view text, int base = 10);
std::optional<uint64_t> parseUnsigned(std::string_view text, int base = 10);
std::optional<int32_t> parseInt(std::string_view text, int base = 10);

} // namespace wh
