// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/Vocabularies.h"

namespace wh {

namespace {

constexpr VocabularyEntry kSex[] = {{"Male", 1}, {"Female", 2}, {"Other", 3}};

constexpr VocabularyEntry kRace[] = {
    {"Human", 1}, {"Elf", 2}, {"Half-Elf", 3}, {"Dwarf", 4}, {"Halfling", 5}, {"Gnome", 6},
};

constexpr VocabularyEntry kClass[] = {
    {"Mage", kClassMage},
    {"Fighter", 2},
    {"Cleric", 3},
    {"Thief", 4},
    {"Bard", 5},
    {"Paladin", 6},
    {"Fighter/Mage", 7},
    {"Fighter/Cleric", 8},
    {"Fighter/Thief", 9},
    {"Fighter/Mage/Thief", 10},
    {"Druid", 11},
    {"Ranger", kClassRanger},
    {"Mage/Thief", 13},
    {"Cleric/Mage", 14},
    {"Cleric/Thief", 15},
    {"Fighter/Druid", 16},
    {"Fighter/Mage/Cleric", 17},
    {"Cleric/Ranger", 18},
};

// High nibble: 1 lawful, 2 neutral, 3 chaotic; low nibble: 1 good, 2 neutral, 3 evil.
constexpr VocabularyEntry kAlignment[] = {
    {"Lawful Good", 0x11},    {"Neutral Good", 0x21}, {"Chaotic Good", 0x31},
    {"Lawful Neutral", 0x12}, {"True Neutral", 0x22}, {"Chaotic Neutral", 0x32},
    {"Lawful Evil", 0x13},    {"Neutral Evil", 0x23}, {"Chaotic Evil", 0x33},
};

constexpr VocabularyEntry kMageSpecialty[] = {
    {"Abjurer", 0x0040},     {"Conjurer", 0x0080},    {"Diviner", 0x0100},
    {"Enchanter", 0x0200},   {"Illusionist", 0x0400}, {"Invoker", 0x0800},
    {"Necromancer", 0x1000}, {"Transmuter", 0x2000},  {"No Specialty", kNoSpecialty},
};

// Creature race codes of the game; 105, 106 and 114 are not offered.
constexpr VocabularyEntry kRacialEnemy[] = {
    {"Carrion Crawler", 104}, {"Ettercap", 107}, {"Ghoul", 108}, {"Gibberling", 109}, {"Gnoll", 110},
    {"Hobgoblin", 111},       {"Kobold", 112},   {"Ogre", 113},  {"Skeleton", 115},   {"Spider", 116},
};

// 6 is one attack every second round; 7 to 10 are (code - 6) and a half.
constexpr VocabularyEntry kAttacks[] = {
    {"1", 1},   {"2", 2},     {"3", 3},     {"4", 4},     {"5", 5},
    {"1/2", 6}, {"1+1/2", 7}, {"2+1/2", 8}, {"3+1/2", 9}, {"4+1/2", 10},
};

constexpr VocabularyEntry kAppearanceGender[] = {{"Male", 0x00}, {"Female", 0x10}};

// Elves and half-elves share one body, and so do dwarves and gnomes; the later row wins a tie.
constexpr VocabularyEntry kAppearanceRace[] = {
    {"Human", 0}, {"Elf", 1}, {"Half-Elf", 1}, {"Dwarf", 2}, {"Halfling", 3}, {"Gnome", 2},
};

// 0x64 selects the body of one particular non-player character, so it carries that name.
constexpr VocabularyEntry kAppearanceClass[] = {
    {"Cleric", 0x60}, {"Fighter", 0x61}, {"Mage", 0x62}, {"Thief", 0x63}, {"Maelis", 0x64},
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
