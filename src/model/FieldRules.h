#pragma once

// The field read-back rules without the widgets: the dialogs and the command
// line parse the same way and refuse with the same words.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wh {

// The framework's own refusal texts, word for word.
namespace fieldText {
inline std::string integer() {
    return "Please enter an integer.";
}
inline std::string positiveInteger() {
    return "Please enter a positive integer.";
}
inline std::string between(int64_t lo, int64_t hi) {
    return "Please enter an integer between " + std::to_string(lo) + " and " + std::to_string(hi) + ".";
}
inline std::string noMoreThan(int maxChars) {
    return "Please enter no more than " + std::to_string(maxChars) + " characters.";
}
} // namespace fieldText

// Leading blanks, an optional sign, digits, trailing blanks; nothing else.
// Values outside 32 bits fail. Text is UTF-8; anything not ASCII fails.
std::optional<int64_t> parseSignedField(std::string_view text);
// As above without a minus sign, up to 0xFFFFFFFF.
std::optional<int64_t> parseUnsignedField(std::string_view text);

// An unsigned field with its range: the refusal text, or nothing when the
// value is accepted (then stored in value).
std::optional<std::string> readUnsigned(std::string_view text, int64_t lo, int64_t hi, int64_t& value);
// A signed field ("Please enter an integer." when it is not a number).
std::optional<std::string> readSigned(std::string_view text, int64_t lo, int64_t hi, int64_t& value);

} // namespace wh
