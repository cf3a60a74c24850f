#include "model/FieldRules.h"

namespace wh {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::optional<int64_t> parseField(std::string_view text, bool allowMinus, int64_t lo, int64_t hi) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        if (negative && !allowMinus) return std::nullopt;
        ++i;
    }
    const size_t digitsFrom = i;
    int64_t value = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i] - '0');
        // Stop early: anything past 32 bits fails anyway.
        if (value > int64_t(0xFFFFFFFF) + 1) return std::nullopt;
        ++i;
    }
    if (i == digitsFrom) return std::nullopt;
    while (i < n && isBlank(text[i]))
        ++i;
    if (i != n) return std::nullopt;
    if (negative) value = -value;
    if (value < lo || value > hi) return std::nullopt;
    return value;
}

} // namespace

std::optional<int64_t> parseSignedField(std::string_view text) {
    return parseField(text, true, INT32_MIN, INT32_MAX);
}

std::optional<int64_t> parseUnsignedField(std::string_view text) {
    return parseField(text, false, 0, 0xFFFFFFFF);
}

std::optional<std::string> readUnsigned(std::string_view text, int64_t lo, int64_t hi, int64_t& value) {
    const auto v = parseUnsignedField(text);
    if (!v) return fieldText::positiveInteger();
    if (*v < lo || *v > hi) return fieldText::between(lo, hi);
    value = *v;
    return std::nullopt;
}

std::optional<std::string> readSigned(std::string_view text, int64_t lo, int64_t hi, int64_t& value) {
    const auto v = parseSignedField(text);
    if (!v) return fieldText::integer();
    if (*v < lo || *v > hi) return fieldText::between(lo, hi);
    value = *v;
    return std::nullopt;
}

} // namespace wh
