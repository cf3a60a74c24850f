#include "platform/FieldRulesCore.h"

namespace wh {

namespace {

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

std::optional<int64_t> parseField(const QString& text, bool allowMinus, int64_t lo, int64_t hi) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        if (negative && !allowMinus) return std::nullopt;
        ++i;
    }
    const qsizetype digitsFrom = i;
    int64_t value = 0;
    while (i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
        value = value * 10 + (text[i].unicode() - '0');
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

std::optional<int64_t> parseSignedField(const QString& text) {
    return parseField(text, true, INT32_MIN, INT32_MAX);
}

std::optional<int64_t> parseUnsignedField(const QString& text) {
    return parseField(text, false, 0, 0xFFFFFFFF);
}

std::optional<QString> readUnsigned(const QString& text, int64_t lo, int64_t hi, int64_t& value) {
    const auto v = parseUnsignedField(text);
    if (!v) return fieldText::positiveInteger();
    if (*v < lo || *v > hi) return fieldText::between(lo, hi);
    value = *v;
    return std::nullopt;
}

std::optional<QString> readSigned(const QString& text, int64_t lo, int64_t hi, int64_t& value) {
    const auto v = parseSignedField(text);
    if (!v) return fieldText::integer();
    if (*v < lo || *v > hi) return fieldText::between(lo, hi);
    value = *v;
    return std::nullopt;
}

} // namespace wh
