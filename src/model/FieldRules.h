// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every field the editor edits, with its rule: the editor it belongs to, how
// its text is read, its range, who it is open to, and the words a refusal
// uses. The dialogs and the command line both read the rules here, so they
// accept and refuse the same values.

#include "catalog/AreaCatalog.h"
#include "catalog/CoreText.h"
#include "catalog/Vocabularies.h"
#include "format/Bytes.h"
#include "format/CharacterRecord.h"
#include "model/CharacterEditState.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace wh {

// The framework's own refusal texts, word for word.
namespace fieldText {
inline std::string integer() {
    return QT_TRANSLATE_NOOP("wh::CoreText", "Please enter an integer.");
}
inline std::string positiveInteger() {
    return QT_TRANSLATE_NOOP("wh::CoreText", "Please enter a positive integer.");
}
inline std::string between(int64_t lo, int64_t hi) {
    return fillText(QT_TRANSLATE_NOOP("wh::CoreText", "Please enter an integer between %1 and %2."),
                    {std::to_string(lo), std::to_string(hi)});
}
inline std::string noMoreThan(int maxChars) {
    return fillText(QT_TRANSLATE_NOOP("wh::CoreText", "Please enter no more than %1 characters."),
                    {std::to_string(maxChars)});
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

// The form and the dialogs that edit a character.
enum class FieldEditor {
    Form,
    Characteristics,
    Appearance,
    ThievingSkills,
    SavingThrows,
    Proficiencies,
    WeaponProficiencies,
    DualClass,
    Location,
    Inventory,
    MagicalAbilities,
    ChangeName,
};

enum class FieldCheck {
    Unsigned,      // digits, no minus sign; lo..hi
    Signed,        // a minus sign allowed; lo..hi
    Code,          // a code of the vocabulary, stored in lo..hi
    AppearanceLow, // a gender code plus a body code, in one byte
    Text,          // at most hi characters
    AreaName,      // an area or location resource of the catalog
};

// Who a field is open to. A closed field is not offered by its editor.
enum class FieldGate {
    Anyone,
    Mage,        // any other class keeps "No Specialty"
    Ranger,      // only a Ranger has a racial enemy
    DualClassed, // the first class's level and proficiencies
    SavedGame,   // an exported character has no party location
};

struct FieldRule {
    // The name the command line knows it by; the edit-state member's name
    // where one holds it.
    std::string_view name;
    FieldEditor editor;
    FieldCheck check;
    int64_t lo = 0, hi = 0;
    const Vocabulary* vocabulary = nullptr;
    bool hexCodes = false; // its codes are shown in hexadecimal
    FieldGate gate = FieldGate::Anyone;
    // An indexed field (NAME.0 up to NAME.count-1) has one value per index.
    int count = 0;

    // The refusal for a typed value, or nothing (then value holds it).
    // Unsigned and Signed fields only.
    std::optional<std::string> read(std::string_view text, int64_t& value) const;
    // Whether a stored value is one the field shows and accepts as it is.
    bool accepts(int64_t value) const;
    // The refusal of a number outside the range.
    std::string rangeText() const { return fieldText::between(lo, hi); }
};

// Whether the class lets the field be chosen (true for a field without a
// class gate).
constexpr bool openToClass(const FieldRule& rule, int classId) {
    switch (rule.gate) {
    case FieldGate::Mage:
        return classId == kClassMage;
    case FieldGate::Ranger:
        return classId == kClassRanger;
    default:
        return true;
    }
}

namespace fields {
using enum FieldEditor;
using enum FieldCheck;
using enum FieldGate;

// The form's boxes.
inline constexpr FieldRule strength{"strength", Form, Unsigned, 3, 25};
inline constexpr FieldRule strengthBonus{"strengthBonus", Form, Unsigned, 0, 100};
inline constexpr FieldRule dexterity{"dexterity", Form, Unsigned, 3, 25};
inline constexpr FieldRule charisma{"charisma", Form, Unsigned, 3, 25};
inline constexpr FieldRule constitution{"constitution", Form, Unsigned, 3, 25};
inline constexpr FieldRule intelligence{"intelligence", Form, Unsigned, 3, 25};
inline constexpr FieldRule wisdom{"wisdom", Form, Unsigned, 3, 25};
inline constexpr FieldRule experience{"experience", Form, Unsigned, 0, 100000000};
inline constexpr FieldRule gold{"gold", Form, Unsigned, 0, 5000000};
inline constexpr FieldRule hitPoints{"hitPoints", Form, Unsigned, 1, 32000};

inline constexpr FieldRule sex{"sex", Characteristics, Code, 0, 0xFF, &SexVocabulary};
inline constexpr FieldRule race{"race", Characteristics, Code, 0, 0xFF, &RaceVocabulary};
inline constexpr FieldRule alignment{"alignment", Characteristics, Code, 0, 0xFF, &AlignmentVocabulary, true};
inline constexpr FieldRule classId{"classId", Characteristics, Code, 0, 0xFF, &ClassVocabulary};
inline constexpr FieldRule mageSpecialty{"mageSpecialty", Characteristics,          Code, 0,
                                         0xFFFF,          &MageSpecialtyVocabulary, true, Mage};

inline constexpr FieldRule animationLow{"animationLow", Appearance, AppearanceLow, 0, 0xFF, nullptr, true};
inline constexpr FieldRule animationHigh{
    "animationHigh", Appearance, Code, 0, 0xFF, &AppearanceClassVocabulary, true};

inline constexpr FieldRule findTraps{"findTraps", ThievingSkills, Unsigned, 0, 100};
inline constexpr FieldRule openLocks{"openLocks", ThievingSkills, Unsigned, 0, 100};
inline constexpr FieldRule pickPockets{"pickPockets", ThievingSkills, Unsigned, 0, 100};
inline constexpr FieldRule moveSilently{"moveSilently", ThievingSkills, Unsigned, 0, 100};

inline constexpr FieldRule saveBreath{"saveBreath", SavingThrows, Unsigned, 1, 20};
inline constexpr FieldRule savePolymorph{"savePolymorph", SavingThrows, Unsigned, 1, 20};
inline constexpr FieldRule saveDeath{"saveDeath", SavingThrows, Unsigned, 1, 20};
inline constexpr FieldRule saveWands{"saveWands", SavingThrows, Unsigned, 1, 20};
inline constexpr FieldRule saveSpells{"saveSpells", SavingThrows, Unsigned, 1, 20};

inline constexpr FieldRule racialEnemy{"racialEnemy", Proficiencies,          Code,  0,
                                       0xFF,          &RacialEnemyVocabulary, false, Ranger};
inline constexpr FieldRule attacks{"attacks", Proficiencies, Code, 0, 0xFF, &AttacksVocabulary};
inline constexpr FieldRule thac0{"thac0", Proficiencies, Unsigned, 1, 20};
// The stored byte is signed.
inline constexpr FieldRule armorClass{"armorClass", Proficiencies, Signed, 0, 10};
inline constexpr FieldRule magicResistance{"magicResistance", Proficiencies, Unsigned, 0, 100};

inline constexpr FieldRule proficiency{"proficiency", WeaponProficiencies, Unsigned, 0, 5, nullptr, false,
                                       Anyone,        kProficiencies};

inline constexpr FieldRule level1{"level1", DualClass, Unsigned, 1, 50, nullptr, false, DualClassed};
inline constexpr FieldRule firstClassProficiency{
    "firstClassProficiency", DualClass, Unsigned, 0, 5, nullptr, false, DualClassed, kProficiencies};

inline constexpr FieldRule areaName{"areaName", Location, AreaName, 0, 0, nullptr, false, SavedGame};
inline constexpr FieldRule positionX{"positionX", Location, Unsigned, 0, kQuadrantColumns* kQuadrantWidth - 1,
                                     nullptr,     false,    SavedGame};
inline constexpr FieldRule positionY{"positionY", Location, Unsigned, 0, kQuadrantRows* kQuadrantHeight - 1,
                                     nullptr,     false,    SavedGame};

// The quantity of the item in each equipment position.
inline constexpr FieldRule item{"item", Inventory, Unsigned,      0, 0xFFFFFFFF, nullptr,
                                false,  Anyone,    kItemSlotCount};

// How many times a known spell is memorized.
inline constexpr FieldRule memorized{"memorized", MagicalAbilities, Signed, 0, 15};

inline constexpr FieldRule name{"name", ChangeName, Text, 0, int64_t(kNameChars)};
} // namespace fields

// Every rule, each editor's fields in the order its OK checks them.
std::span<const FieldRule* const> fieldRules();
// The rules of one editor, in its checking order.
std::span<const FieldRule* const> fieldRulesOf(FieldEditor editor);
// The rule of that name, or null.
const FieldRule* fieldRule(std::string_view name);

// The order both proficiency dialogs check the weapon categories in (the
// alphabetical order of their names): Axe, Blunt, Bow, Lg Sword, Missile,
// Sm Sword, Spear, Spiked.
inline constexpr std::array<int, kProficiencies> kProficiencyCheckOrder{6, 4, 2, 0, 7, 1, 3, 5};

} // namespace wh
