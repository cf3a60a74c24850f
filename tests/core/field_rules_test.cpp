// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FieldRules.h"
#include "model/StateMembers.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <vector>

using namespace wh;

namespace {

constexpr FieldEditor kEditors[] = {
    FieldEditor::Form,
    FieldEditor::Characteristics,
    FieldEditor::Appearance,
    FieldEditor::ThievingSkills,
    FieldEditor::SavingThrows,
    FieldEditor::Proficiencies,
    FieldEditor::WeaponProficiencies,
    FieldEditor::DualClass,
    FieldEditor::Location,
    FieldEditor::Inventory,
    FieldEditor::MagicalAbilities,
    FieldEditor::ChangeName,
};

// A rule listed away from the other rules of its editor would never be
// checked by that editor.
TEST(FieldRules, EachEditorFindsEveryOneOfItsRules) {
    size_t found = 0;
    for (FieldEditor editor : kEditors) {
        for (const FieldRule* rule : fieldRulesOf(editor))
            EXPECT_EQ(rule->editor, editor) << rule->name;
        size_t listed = 0;
        for (const FieldRule* rule : fieldRules())
            listed += rule->editor == editor;
        EXPECT_EQ(fieldRulesOf(editor).size(), listed) << "editor " << int(editor);
        found += fieldRulesOf(editor).size();
    }
    EXPECT_EQ(found, fieldRules().size());

    std::set<std::string_view> names;
    for (const FieldRule* rule : fieldRules()) {
        EXPECT_TRUE(names.insert(rule->name).second) << rule->name;
        EXPECT_EQ(fieldRule(rule->name), rule);
    }
    EXPECT_EQ(fieldRule("lore"), nullptr);
}

TEST(FieldRules, TheDialogsCheckingOrdersAreTheTables) {
    auto names = [](FieldEditor editor) {
        std::string all;
        for (const FieldRule* rule : fieldRulesOf(editor))
            all += std::string(rule->name) + " ";
        return all;
    };
    EXPECT_EQ(names(FieldEditor::Form), "strength strengthBonus dexterity charisma constitution intelligence "
                                        "wisdom experience gold hitPoints ");
    EXPECT_EQ(names(FieldEditor::ThievingSkills), "findTraps openLocks pickPockets moveSilently ");
    EXPECT_EQ(names(FieldEditor::SavingThrows), "saveBreath savePolymorph saveDeath saveWands saveSpells ");
    EXPECT_EQ(names(FieldEditor::Proficiencies), "racialEnemy attacks thac0 armorClass magicResistance ");
    EXPECT_EQ(names(FieldEditor::DualClass), "level1 firstClassProficiency ");
}

// Every number field that is no indexed or text field is a member of the
// edit state: the command line reads and checks it there.
TEST(FieldRules, EveryScalarFieldHasItsStateMember) {
    for (const FieldRule* rule : fieldRules()) {
        const bool scalar = rule->count == 0 && rule->check != FieldCheck::Text &&
                            rule->check != FieldCheck::AreaName && rule != &fields::memorized;
        const StateMember* member = stateMember(*rule);
        EXPECT_EQ(member != nullptr, scalar) << rule->name;
        if (member) {
            EXPECT_EQ(member->name, rule->name);
        }
    }
    std::set<std::string_view> names;
    std::set<size_t> offsets;
    for (const StateMember& m : stateMembers()) {
        EXPECT_TRUE(names.insert(m.name).second) << m.name;
        if (m.width) {
            EXPECT_TRUE(offsets.insert(m.offset).second) << m.name << " shares its offset";
        }
    }
}

TEST(FieldRules, ReadRefusesWithTheTextOfItsKindAndBounds) {
    struct Case {
        const FieldRule* rule;
        const char* text;
        const char* refusal; // null: accepted
        int64_t value;
    };
    const Case cases[] = {
        {&fields::thac0, " 20 ", nullptr, 20},
        {&fields::thac0, "21", "Please enter an integer between 1 and 20.", 0},
        {&fields::thac0, "-1", "Please enter a positive integer.", 0},
        {&fields::thac0, "x", "Please enter a positive integer.", 0},
        {&fields::armorClass, "-1", "Please enter an integer between 0 and 10.", 0},
        {&fields::armorClass, "x", "Please enter an integer.", 0},
        {&fields::memorized, "-3", "Please enter an integer between 0 and 15.", 0},
        {&fields::positionX, "5119", nullptr, 5119},
        {&fields::positionX, "5120", "Please enter an integer between 0 and 5119.", 0},
        {&fields::positionY, "3840", "Please enter an integer between 0 and 3839.", 0},
        {&fields::item, "4294967295", nullptr, 4294967295},
        {&fields::experience, "100000001", "Please enter an integer between 0 and 100000000.", 0},
    };
    for (const Case& c : cases) {
        int64_t value = -99;
        const auto refusal = c.rule->read(c.text, value);
        if (c.refusal) {
            EXPECT_EQ(refusal.value_or("accepted"), c.refusal) << c.rule->name << " " << c.text;
            EXPECT_EQ(value, -99) << c.rule->name << " " << c.text;
        } else {
            EXPECT_FALSE(refusal) << c.rule->name << " " << c.text << ": " << *refusal;
            EXPECT_EQ(value, c.value) << c.rule->name;
        }
    }
}

TEST(FieldRules, StoredValuesAreAcceptedAsTheirFieldShowsThem) {
    struct Case {
        const FieldRule* rule;
        int64_t value;
        bool accepted;
    };
    const Case cases[] = {
        {&fields::strength, 3, true},
        {&fields::strength, 2, false},
        {&fields::sex, 2, true},
        {&fields::sex, 4, false},
        {&fields::sex, 0x102, false}, // a code of the list in its low byte only
        {&fields::alignment, 0x33, true},
        {&fields::mageSpecialty, kNoSpecialty, true},
        {&fields::mageSpecialty, 0x10040, false},
        {&fields::animationLow, 0x13, true},  // female, halfling
        {&fields::animationLow, 0x23, false}, // no such gender
        {&fields::animationLow, 0x14, false}, // no such body
        {&fields::animationLow, 0x110, false},
        {&fields::racialEnemy, 105, false}, // not offered
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rule->accepts(c.value), c.accepted) << c.rule->name << " " << c.value;
}

TEST(FieldRules, ClassGatesOpenOnlyToTheirClass) {
    EXPECT_TRUE(openToClass(fields::mageSpecialty, kClassMage));
    EXPECT_FALSE(openToClass(fields::mageSpecialty, kClassRanger));
    EXPECT_TRUE(openToClass(fields::racialEnemy, kClassRanger));
    EXPECT_FALSE(openToClass(fields::racialEnemy, kClassMage));
    // Not a class gate: the record decides.
    EXPECT_TRUE(openToClass(fields::level1, kClassMage));
    EXPECT_TRUE(openToClass(fields::thac0, 0));
}

// Every bound the fields state, written out once more: a bound that moves
// is a rule of the game that changed, and shows here. Each is pinned on both
// sides, the last value taken and the first one refused.
struct Bound {
    std::string_view name;
    FieldCheck check;
    int64_t lo, hi;
    int count = 0; // indexed fields: NAME.0 to NAME.count-1
};

using enum FieldCheck;
constexpr Bound kBounds[] = {
    {"strength", Unsigned, 3, 25},
    {"strengthBonus", Unsigned, 0, 100},
    {"dexterity", Unsigned, 3, 25},
    {"charisma", Unsigned, 3, 25},
    {"constitution", Unsigned, 3, 25},
    {"intelligence", Unsigned, 3, 25},
    {"wisdom", Unsigned, 3, 25},
    {"experience", Unsigned, 0, 100000000},
    {"gold", Unsigned, 0, 5000000},
    {"hitPoints", Unsigned, 1, 32000},
    {"sex", Code, 0, 0xFF},
    {"race", Code, 0, 0xFF},
    {"alignment", Code, 0, 0xFF},
    {"classId", Code, 0, 0xFF},
    {"mageSpecialty", Code, 0, 0xFFFF},
    {"animationLow", AppearanceLow, 0, 0xFF},
    {"animationHigh", Code, 0, 0xFF},
    {"findTraps", Unsigned, 0, 100},
    {"openLocks", Unsigned, 0, 100},
    {"pickPockets", Unsigned, 0, 100},
    {"moveSilently", Unsigned, 0, 100},
    {"saveBreath", Unsigned, 1, 20},
    {"savePolymorph", Unsigned, 1, 20},
    {"saveDeath", Unsigned, 1, 20},
    {"saveWands", Unsigned, 1, 20},
    {"saveSpells", Unsigned, 1, 20},
    {"racialEnemy", Code, 0, 0xFF},
    {"attacks", Code, 0, 0xFF},
    {"thac0", Unsigned, 1, 20},
    {"armorClass", Signed, 0, 10},
    {"magicResistance", Unsigned, 0, 100},
    {"proficiency", Unsigned, 0, 5, 8},
    {"level1", Unsigned, 1, 50},
    {"firstClassProficiency", Unsigned, 0, 5, 8},
    {"areaName", AreaName, 0, 0},
    {"positionX", Unsigned, 0, 5119},
    {"positionY", Unsigned, 0, 3839},
    {"item", Unsigned, 0, 0xFFFFFFFF, 38},
    {"memorized", Signed, 0, 15},
    {"name", Text, 0, 20},
};

// What the field says of a typed number outside its range: the range, or,
// for one no field's box could hold, that it is no number the box takes.
std::string refusalOf(const FieldRule& rule, int64_t v) {
    const bool fits = rule.check == Signed ? v >= INT32_MIN && v <= INT32_MAX : v >= 0 && v <= 0xFFFFFFFF;
    if (fits) return rule.rangeText();
    return rule.check == Signed ? fieldText::integer() : fieldText::positiveInteger();
}

TEST(FieldRules, EveryBoundHoldsOnBothSides) {
    std::set<std::string_view> listed;
    for (const Bound& b : kBounds)
        listed.insert(b.name);
    EXPECT_EQ(listed.size(), std::size(kBounds));
    EXPECT_EQ(fieldRules().size(), std::size(kBounds));

    for (const FieldRule* rule : fieldRules()) {
        const std::string_view name = rule->name;
        const auto b = std::find_if(std::begin(kBounds), std::end(kBounds),
                                    [&](const Bound& x) { return x.name == name; });
        ASSERT_NE(b, std::end(kBounds)) << name << " has no bound written out";
        EXPECT_EQ(rule->check, b->check) << name;
        EXPECT_EQ(rule->lo, b->lo) << name;
        EXPECT_EQ(rule->hi, b->hi) << name;
        EXPECT_EQ(rule->count, b->count) << name;

        switch (rule->check) {
        case Unsigned:
        case Signed:
            for (int64_t v : {b->lo, b->hi}) {
                int64_t value = -1;
                EXPECT_EQ(rule->read(std::to_string(v), value), std::nullopt) << name << " " << v;
                EXPECT_EQ(value, v) << name;
                EXPECT_TRUE(rule->accepts(v)) << name << " " << v;
            }
            for (int64_t v : {b->lo - 1, b->hi + 1}) {
                int64_t value = -7;
                EXPECT_EQ(rule->read(std::to_string(v), value), refusalOf(*rule, v)) << name << " " << v;
                EXPECT_EQ(value, -7) << name;
                EXPECT_FALSE(rule->accepts(v)) << name << " " << v;
            }
            break;
        case Code:
        case AppearanceLow: {
            // The stored range bounds every code; the lowest and the highest
            // code the list offers are taken.
            EXPECT_FALSE(rule->accepts(b->lo - 1)) << name;
            EXPECT_FALSE(rule->accepts(b->hi + 1)) << name;
            std::vector<int64_t> codes;
            if (rule->check == Code) {
                for (const VocabularyEntry& e : *rule->vocabulary)
                    codes.push_back(e.code);
            } else {
                for (const VocabularyEntry& g : AppearanceGenderVocabulary)
                    for (const VocabularyEntry& r : AppearanceRaceVocabulary)
                        codes.push_back(g.code | r.code);
            }
            ASSERT_FALSE(codes.empty()) << name;
            const auto [low, high] = std::minmax_element(codes.begin(), codes.end());
            EXPECT_GE(*low, b->lo) << name;
            EXPECT_LE(*high, b->hi) << name;
            EXPECT_TRUE(rule->accepts(*low)) << name;
            EXPECT_TRUE(rule->accepts(*high)) << name;
            break;
        }
        case Text:
        case AreaName:
            // A length and a catalog: the command line's checks pin them.
            break;
        }
    }
}

} // namespace
