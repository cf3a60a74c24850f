#pragma once

// The field read-back rules without the widgets: the dialogs and the command
// line parse the same way and refuse with the same words.

#include <QString>

#include <cstdint>
#include <optional>

namespace wh {

namespace fieldText {
inline QString integer() {
    return QStringLiteral("Please enter an integer.");
}
inline QString positiveInteger() {
    return QStringLiteral("Please enter a positive integer.");
}
inline QString between(int64_t lo, int64_t hi) {
    return QStringLiteral("Please enter an integer between %1 and %2.").arg(lo).arg(hi);
}
inline QString noMoreThan(int maxChars) {
    return QStringLiteral("Please enter no more than %1 characters.").arg(maxChars);
}
} // namespace fieldText

// Leading blanks, an optional sign, digits, trailing blanks; nothing else.
// Values outside 32 bits fail.
std::optional<int64_t> parseSignedField(const QString& text);
// As above without a minus sign, up to 0xFFFFFFFF.
std::optional<int64_t> parseUnsignedField(const QString& text);

// An unsigned field with its range: the refusal text, or nothing when the
// value is accepted (then stored in value).
std::optional<QString> readUnsigned(const QString& text, int64_t lo, int64_t hi, int64_t& value);
// A signed field ("Please enter an integer." when it is not a number).
std::optional<QString> readSigned(const QString& text, int64_t lo, int64_t hi, int64_t& value);

} // namespace wh
