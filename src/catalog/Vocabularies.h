// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>

namespace wh {

struct VocabularyEntry {
    const char* text;
    uint16_t code;
};

using Vocabulary = std::span<const VocabularyEntry>;

extern const Vocabulary SexVocabulary;
extern const Vocabulary RaceVocabulary;
extern const Vocabulary ClassVocabulary;
extern const Vocabulary AlignmentVocabulary;
extern const Vocabulary MageSpecialtyVocabulary;
extern const Vocabulary RacialEnemyVocabulary;
extern const Vocabulary AttacksVocabulary;
extern const Vocabulary AppearanceGenderVocabulary;
extern const Vocabulary AppearanceRaceVocabulary;
extern const Vocabulary AppearanceClassVocabulary;

constexpr uint16_t kClassMage = 1;
constexpr uint16_t kClassRanger = 12;
constexpr uint16_t kNoSpecialty = 0x4000;

// True when some row of the vocabulary carries the code.
bool vocabularyHas(Vocabulary v, uint16_t code);

// Text of the last row carrying the code (the row a list ends up selecting), or null.
const char* vocabularyText(Vocabulary v, uint16_t code);

} // namespace wh
