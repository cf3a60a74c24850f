// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/Vocabularies.h"

#include "catalog/CoreText.h"

namespace wh {

namespace {

constexpr VocabularyEntry kSex[] = {{QT_TRANSLATE_NOOP("wh::Vocabulary", "Male"), 1},
                                    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Female"), 2},
                                    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Other"), 3}};

constexpr VocabularyEntry kRace[] = {
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Human"), 1},    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Elf"), 2},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Half-Elf"), 3}, {QT_TRANSLATE_NOOP("wh::Vocabulary", "Dwarf"), 4},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Halfling"), 5}, {QT_TRANSLATE_NOOP("wh::Vocabulary", "Gnome"), 6},
};

constexpr VocabularyEntry kClass[] = {
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Mage"), kClassMage},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Fighter"), 2},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Cleric"), 3},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Thief"), 4},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Bard"), 5},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Paladin"), 6},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Fighter/Mage"), 7},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Fighter/Cleric"), 8},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Fighter/Thief"), 9},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Fighter/Mage/Thief"), 10},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Druid"), 11},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Ranger"), kClassRanger},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Mage/Thief"), 13},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Cleric/Mage"), 14},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Cleric/Thief"), 15},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Fighter/Druid"), 16},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Fighter/Mage/Cleric"), 17},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Cleric/Ranger"), 18},
};

// High nibble: 1 lawful, 2 neutral, 3 chaotic; low nibble: 1 good, 2 neutral, 3 evil.
constexpr VocabularyEntry kAlignment[] = {
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Lawful Good"), 0x11},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Neutral Good"), 0x21},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Chaotic Good"), 0x31},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Lawful Neutral"), 0x12},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "True Neutral"), 0x22},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Chaotic Neutral"), 0x32},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Lawful Evil"), 0x13},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Neutral Evil"), 0x23},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Chaotic Evil"), 0x33},
};

constexpr VocabularyEntry kMageSpecialty[] = {
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Abjurer"), 0x0040},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Conjurer"), 0x0080},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Diviner"), 0x0100},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Enchanter"), 0x0200},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Illusionist"), 0x0400},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Invoker"), 0x0800},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Necromancer"), 0x1000},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Transmuter"), 0x2000},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "No Specialty"), kNoSpecialty},
};

// Creature race codes of the game; 105, 106 and 114 are not offered.
constexpr VocabularyEntry kRacialEnemy[] = {
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Carrion Crawler"), 104},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Ettercap"), 107},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Ghoul"), 108},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Gibberling"), 109},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Gnoll"), 110},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Hobgoblin"), 111},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Kobold"), 112},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Ogre"), 113},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Skeleton"), 115},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Spider"), 116},
};

// 6 is one attack every second round; 7 to 10 are (code - 6) and a half.
constexpr VocabularyEntry kAttacks[] = {
    {"1", 1},   {"2", 2},     {"3", 3},     {"4", 4},     {"5", 5},
    {"1/2", 6}, {"1+1/2", 7}, {"2+1/2", 8}, {"3+1/2", 9}, {"4+1/2", 10},
};

constexpr VocabularyEntry kAppearanceGender[] = {{QT_TRANSLATE_NOOP("wh::Vocabulary", "Male"), 0x00},
                                                 {QT_TRANSLATE_NOOP("wh::Vocabulary", "Female"), 0x10}};

// Elves and half-elves share one body, and so do dwarves and gnomes; the later row wins a tie.
constexpr VocabularyEntry kAppearanceRace[] = {
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Human"), 0},    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Elf"), 1},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Half-Elf"), 1}, {QT_TRANSLATE_NOOP("wh::Vocabulary", "Dwarf"), 2},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Halfling"), 3}, {QT_TRANSLATE_NOOP("wh::Vocabulary", "Gnome"), 2},
};

// 0x64 selects the body of one particular non-player character, so it carries that name.
constexpr VocabularyEntry kAppearanceClass[] = {
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Cleric"), 0x60},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Fighter"), 0x61},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Mage"), 0x62},
    {QT_TRANSLATE_NOOP("wh::Vocabulary", "Thief"), 0x63},
    {"Maelis", 0x64},
};

} // namespace

constinit const Vocabulary SexVocabulary{kSex};
constinit const Vocabulary RaceVocabulary{kRace};
constinit const Vocabulary ClassVocabulary{kClass};
constinit const Vocabulary AlignmentVocabulary{kAlignment};
constinit const Vocabulary MageSpecialtyVocabulary{kMageSpecialty};
constinit const Vocabulary RacialEnemyVocabulary{kRacialEnemy};
constinit const Vocabulary AttacksVocabulary{kAttacks};
constinit const Vocabulary AppearanceGenderVocabulary{kAppearanceGender};
constinit const Vocabulary AppearanceRaceVocabulary{kAppearanceRace};
constinit const Vocabulary AppearanceClassVocabulary{kAppearanceClass};

bool vocabularyHas(Vocabulary v, uint16_t code) {
    for (const VocabularyEntry& e : v) {
        if (e.code == code) return true;
    }
    return false;
}

const char* vocabularyText(Vocabulary v, uint16_t code) {
    const char* text = nullptr;
    for (const VocabularyEntry& e : v) {
        if (e.code == code) text = e.text;
    }
    return text;
}

} // namespace wh
