// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/StateMembers.h"

#include "format/CharacterRecord.h"

namespace wh {

namespace {

using S = CharacterEditState;

constexpr StateMember edited(const FieldRule& rule, int S::*member, size_t offset, int width) {
    return {rule.name, &rule, member, nullptr, offset, width};
}
constexpr StateMember fixed(std::string_view name, int S::*member, size_t offset) {
    return {name, nullptr, member, nullptr, offset, 1};
}

// Gold lives in the saved game's header, or in the record of an exported
// character; the position in the party entry.
constexpr StateMember kMembers[] = {
    edited(fields::strength, &S::strength, rec::strength, 1),
    edited(fields::strengthBonus, &S::strengthBonus, rec::strengthBonus, 1),
    edited(fields::intelligence, &S::intelligence, rec::intelligence, 1),
    edited(fields::wisdom, &S::wisdom, rec::wisdom, 1),
    edited(fields::dexterity, &S::dexterity, rec::dexterity, 1),
    edited(fields::constitution, &S::constitution, rec::constitution, 1),
    edited(fields::charisma, &S::charisma, rec::charisma, 1),
    {fields::experience.name, &fields::experience, nullptr, &S::experience, rec::experience, 4},
    {fields::gold.name, &fields::gold, nullptr, &S::gold, 0, 0},
    // The record keeps a second copy at rec::hitPointsCopy, written by the rebuild.
    edited(fields::hitPoints, &S::hitPoints, rec::baseHitPoints, 2),
    edited(fields::animationLow, &S::animationLow, rec::animationLow, 1),
    edited(fields::animationHigh, &S::animationHigh, rec::animationHigh, 1),
    edited(fields::sex, &S::sex, rec::sex, 1),
    edited(fields::race, &S::race, rec::race, 1),
    edited(fields::classId, &S::classId, rec::classId, 1),
    edited(fields::alignment, &S::alignment, rec::alignment, 1),
    edited(fields::mageSpecialty, &S::mageSpecialty, rec::mageSpecialty, 2),
    edited(fields::armorClass, &S::armorClass, rec::armorClass, 1),
    edited(fields::thac0, &S::thac0, rec::thac0, 1),
    edited(fields::attacks, &S::attacks, rec::attacks, 1),
    edited(fields::magicResistance, &S::magicResistance, rec::magicResistance, 1),
    fixed("lore", &S::lore, rec::lore),
    edited(fields::racialEnemy, &S::racialEnemy, rec::racialEnemy, 1),
    edited(fields::saveDeath, &S::saveDeath, rec::saveDeath, 1),
    edited(fields::saveWands, &S::saveWands, rec::saveWands, 1),
    edited(fields::savePolymorph, &S::savePolymorph, rec::savePolymorph, 1),
    edited(fields::saveBreath, &S::saveBreath, rec::saveBreath, 1),
    edited(fields::saveSpells, &S::saveSpells, rec::saveSpells, 1),
    edited(fields::openLocks, &S::openLocks, rec::openLocks, 1),
    edited(fields::moveSilently, &S::moveSilently, rec::moveSilently, 1),
    edited(fields::findTraps, &S::findTraps, rec::findTraps, 1),
    edited(fields::pickPockets, &S::pickPockets, rec::pickPockets, 1),
    edited(fields::level1, &S::level1, rec::level1, 1),
    fixed("level2", &S::level2, rec::level2),
    fixed("level3", &S::level3, rec::level3),
    edited(fields::positionX, &S::positionX, 0, 0),
    edited(fields::positionY, &S::positionY, 0, 0),
};

} // namespace

std::span<const StateMember> stateMembers() {
    return kMembers;
}

const StateMember* stateMember(std::string_view name) {
    for (const StateMember& m : kMembers)
        if (m.name == name) return &m;
    return nullptr;
}

const StateMember* stateMember(const FieldRule& rule) {
    for (const StateMember& m : kMembers)
        if (m.rule == &rule) return &m;
    return nullptr;
}

} // namespace wh
