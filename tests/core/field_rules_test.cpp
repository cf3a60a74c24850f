#include "model/FieldRules.h"
#include "model/StateMembers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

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

} // namespace
