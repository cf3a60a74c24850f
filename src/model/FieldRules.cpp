// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FieldRules.h"

#include <iterator>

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

std::optional<std::string> FieldRule::read(std::string_view text, int64_t& value) const {
    return check == FieldCheck::Signed ? readSigned(text, lo, hi, value) : readUnsigned(text, lo, hi, value);
}

bool FieldRule::accepts(int64_t value) const {
    switch (check) {
    case FieldCheck::Unsigned:
    case FieldCheck::Signed:
        return value >= lo && value <= hi;
    case FieldCheck::Code:
        return value >= lo && value <= hi && vocabularyHas(*vocabulary, uint16_t(value));
    case FieldCheck::AppearanceLow:
        // The gender in the high nibble, the body in the low one.
        return value >= lo && value <= hi &&
               vocabularyHas(AppearanceGenderVocabulary, uint16_t(value & 0xF0)) &&
               vocabularyHas(AppearanceRaceVocabulary, uint16_t(value & 0x0F));
    case FieldCheck::Text:
    case FieldCheck::AreaName:
        break;
    }
    return true;
}

namespace {

using namespace fields;

// Grouped by editor, each group in its editor's checking order.
constexpr const FieldRule* kRules[] = {
    &strength,
    &strengthBonus,
    &dexterity,
    &charisma,
    &constitution,
    &intelligence,
    &wisdom,
    &experience,
    &gold,
    &hitPoints,

    &sex,
    &race,
    &alignment,
    &classId,
    &mageSpecialty,

    &animationLow,
    &animationHigh,

    &findTraps,
    &openLocks,
    &pickPockets,
    &moveSilently,

    &saveBreath,
    &savePolymorph,
    &saveDeath,
    &saveWands,
    &saveSpells,

    &racialEnemy,
    &attacks,
    &thac0,
    &armorClass,
    &magicResistance,

    &proficiency,

    &level1,
    &firstClassProficiency,

    &areaName,
    &positionX,
    &positionY,

    &item,

    &fields::memorized,

    &name,
};

} // namespace

std::span<const FieldRule* const> fieldRules() {
    return kRules;
}

std::span<const FieldRule* const> fieldRulesOf(FieldEditor editor) {
    const FieldRule* const* first = std::begin(kRules);
    while (first != std::end(kRules) && (*first)->editor != editor)
        ++first;
    const FieldRule* const* last = first;
    while (last != std::end(kRules) && (*last)->editor == editor)
        ++last;
    return {first, last};
}

const FieldRule* fieldRule(std::string_view name) {
    for (const FieldRule* r : kRules)
        if (r->name == name) return r;
    return nullptr;
}

} // namespace wh
