// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalog/ItemCatalog.h"
#include "format/CharacterRecord.h"

#include <array>
#include <cstdint>
#include <string>

namespace wh {

// An item in an equipment position: its catalog row, or what the record says
// of an item the catalog does not hold.
struct InventorySlot {
    int32_t category = kItemCategoryUnknown;
    char resPrefix[11] = {};
    char resSuffix[5] = {};
    char displayName[101] = {};
    uint16_t quantity = 0;
    int32_t catalogValue = 0;
    int32_t identified = 1;

    bool empty() const { return resPrefix[0] == '\0'; }
    std::string resource() const { return std::string(resPrefix) + resSuffix; }
    bool operator==(const InventorySlot&) const = default;
};

struct KnownSpellSlot {
    int32_t catalogIndex = -1; // -1 free; the catalog's row count for a spell it does not hold
    int32_t timesMemorized = 0;
    char resource[9] = {};
    int32_t spellType = 0;

    bool used() const { return catalogIndex != -1; }
    bool operator==(const KnownSpellSlot&) const = default;
};

constexpr int kKnownSpellSlots = 500;
constexpr int kMemorizationRows = 100;
constexpr int kProficiencies = rec::proficiencyCount;

// The decoded, editable state of the selected character.
struct CharacterEditState {
    int strength = 0, strengthBonus = 0, intelligence = 0, wisdom = 0, dexterity = 0, constitution = 0,
        charisma = 0;
    uint32_t experience = 0;
    uint32_t gold = 0;
    int hitPoints = 0;
    int animationLow = 0, animationHigh = 0;
    std::array<int, kProficiencies> proficiency{};
    std::array<int, kProficiencies> firstClassProficiency{};
    int sex = 0, race = 0, classId = 0, alignment = 0;
    int mageSpecialty = 0;
    int armorClass = 0, thac0 = 0, attacks = 0, magicResistance = 0, lore = 0, racialEnemy = 0;
    int saveDeath = 0, saveWands = 0, savePolymorph = 0, saveBreath = 0, saveSpells = 0;
    int openLocks = 0, moveSilently = 0, findTraps = 0, pickPockets = 0;
    int level1 = 0, level2 = 0, level3 = 0;

    // Saved game only: where the party stands.
    std::string areaName;
    int positionX = 0, positionY = 0;

    // Computed on decode from the record's flags; never written back.
    bool dualClassEnabled = false;

    std::array<InventorySlot, kItemSlotCount> inventory{};
    std::array<KnownSpellSlot, kKnownSpellSlots> knownSpells{};
    std::array<MemorizationInfo, kMemorizationRows> memorizationRows{};
    int memorizationRowCount = 0;

    // Every member, so any edit of a dialog or the inventory shows as a difference.
    bool operator==(const CharacterEditState&) const = default;
};

} // namespace wh
