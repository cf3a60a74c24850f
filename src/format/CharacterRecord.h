// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalog/InventoryPositions.h"
#include "format/Bytes.h"

#include <cstdint>
#include <span>
#include <string>

namespace wh {

constexpr size_t kRecordHeaderSize = 0x2D4;
constexpr size_t kKnownSpellSize = 12;
constexpr size_t kMemorizationInfoSize = 16;
constexpr size_t kMemorizedSpellSize = 12;
constexpr size_t kItemSlotTableSize = 80;
constexpr size_t kItemEntrySize = 20;
constexpr size_t kEffectEntrySize = 48;
constexpr uint16_t kEmptyItemSlot = 0xFFFF;
constexpr size_t kResourceWidth = 8;
constexpr size_t kRecordNameWidth = 0x2A0 - 0x280;

// Header fields of a character record, by offset.
namespace rec {
constexpr size_t flags = 0x10, experience = 0x18, gold = 0x1C, hitPointsCopy = 0x24, baseHitPoints = 0x26,
                 animationLow = 0x28, animationHigh = 0x29, armorClass = 0x48, thac0 = 0x52, attacks = 0x53,
                 saveDeath = 0x54, saveWands = 0x55, savePolymorph = 0x56, saveBreath = 0x57,
                 saveSpells = 0x58, magicResistance = 0x5D, lore = 0x66, openLocks = 0x67,
                 moveSilently = 0x68, findTraps = 0x69, pickPockets = 0x6A, proficiencies = 0x6E,
                 level1 = 0x234, level2 = 0x235, level3 = 0x236, strength = 0x238, strengthBonus = 0x239,
                 intelligence = 0x23A, wisdom = 0x23B, dexterity = 0x23C, constitution = 0x23D,
                 charisma = 0x23E, racialEnemy = 0x241, mageSpecialty = 0x246, race = 0x272, classId = 0x273,
                 sex = 0x275, alignment = 0x27B, recordName = 0x280, knownSpellsOffset = 0x2A0,
                 knownSpellsCount = 0x2A4, memorizationOffset = 0x2A8, memorizationCount = 0x2AC,
                 memorizedOffset = 0x2B0, memorizedCount = 0x2B4, itemSlotsOffset = 0x2B8,
                 itemsOffset = 0x2BC, itemsCount = 0x2C0, effectsOffset = 0x2C4, effectsCount = 0x2C8;
constexpr int proficiencyCount = 8;
} // namespace rec

// A proficiency byte holds the current class's points in its low bits and a
// dual-classed character's first class's points in the bits above them.
constexpr int kProficiencyBits = 3;
constexpr uint8_t kProficiencyMask = (1u << kProficiencyBits) - 1;

// The low byte of a dual-classed character's flags, read as signed, is at
// least this.
constexpr int kDualClassFlagMin = 8;
inline bool dualClassFlagSet(uint32_t flags) {
    return int8_t(uint8_t(flags)) >= kDualClassFlagMin;
}

// Typed view of a record's header and table positions.
template <typename Span> class CharacterRecordT {
public:
    explicit CharacterRecordT(Span b) : b_(b) {}
    Span bytes() const { return b_; }
    size_t size() const { return b_.size(); }

    uint32_t flags() const { return rd32(b_, rec::flags); }
    std::string recordName() const { return rdText(b_, rec::recordName, kRecordNameWidth); }
    uint32_t knownSpellsOffset() const { return rd32(b_, rec::knownSpellsOffset); }
    uint32_t knownSpellsCount() const { return rd32(b_, rec::knownSpellsCount); }
    uint32_t memorizationOffset() const { return rd32(b_, rec::memorizationOffset); }
    uint32_t memorizationCount() const { return rd32(b_, rec::memorizationCount); }
    uint32_t memorizedOffset() const { return rd32(b_, rec::memorizedOffset); }
    uint32_t memorizedCount() const { return rd32(b_, rec::memorizedCount); }
    uint32_t itemSlotsOffset() const { return rd32(b_, rec::itemSlotsOffset); }
    uint32_t itemsOffset() const { return rd32(b_, rec::itemsOffset); }
    uint32_t itemsCount() const { return rd32(b_, rec::itemsCount); }
    uint32_t effectsOffset() const { return rd32(b_, rec::effectsOffset); }
    uint32_t effectsCount() const { return rd32(b_, rec::effectsCount); }

    // Table rows; empty views when the row lies outside the record.
    Span knownSpell(uint32_t i) const { return row(knownSpellsOffset(), i, kKnownSpellSize); }
    Span memorizationInfo(uint32_t i) const { return row(memorizationOffset(), i, kMemorizationInfoSize); }
    Span memorizedSpell(uint32_t i) const { return row(memorizedOffset(), i, kMemorizedSpellSize); }
    Span itemSlotTable() const { return row(itemSlotsOffset(), 0, kItemSlotTableSize); }
    Span itemEntry(uint32_t i) const { return row(itemsOffset(), i, kItemEntrySize); }
    Span effectEntry(uint32_t i) const { return row(effectsOffset(), i, kEffectEntrySize); }

private:
    Span row(uint32_t offset, uint32_t i, size_t width) const {
        uint64_t at = uint64_t(offset) + uint64_t(i) * width;
        if (!fits(b_.size(), at, width)) return {};
        return b_.subspan(size_t(at), width);
    }
    Span b_;
};
using CharacterRecord = CharacterRecordT<MutableBytes>;
using CharacterRecordView = CharacterRecordT<Bytes>;

// Size a record laid out without gaps would have for its header's counts.
// 64-bit so absurd counts cannot wrap around to a plausible size.
uint64_t RecordLength(Bytes record);

// Fields of the table rows.
namespace knownSpell {
constexpr size_t resource = 0x0, level = 0x8, spellType = 0xA;
}
namespace memInfo {
constexpr size_t level = 0x0, canMemorize = 0x2, canMemorizeNow = 0x4, spellType = 0x6, firstMemorized = 0x8,
                 memorizedEntries = 0xC;
}
namespace memorized {
constexpr size_t resource = 0x0, memorizedFlags = 0x8;
}
namespace itemSlots {
constexpr size_t positions = 0x00, selectedWeapon = 0x4C, selectedWeaponAbility = 0x4E;
}
// The selected weapon when none is.
constexpr uint16_t kNoWeaponSelected = 1000;
namespace itemEntry {
constexpr size_t resource = 0x0, reserved08 = 0x8, quantity = 0xA, reserved0C = 0xC, itemFlags = 0x10,
                 reserved12 = 0x12;
}

// A proficiency byte from its two parts, and back.
constexpr uint8_t packProficiency(int current, int firstClass) {
    return uint8_t((firstClass << kProficiencyBits) + (current & kProficiencyMask));
}
constexpr int currentProficiencyOf(uint8_t b) {
    return b & kProficiencyMask;
}
constexpr int firstClassProficiencyOf(uint8_t b) {
    return (b >> kProficiencyBits) & kProficiencyMask;
}

// The rows of the tables as values. A reader of a row outside the record (an
// empty view) gives zeros and empty names; a writer drops it.
struct KnownSpellRow {
    std::string resource;
    uint16_t level = 0;     // spell level minus 1
    uint16_t spellType = 0; // 0 priest, 1 wizard, 2 innate
};
KnownSpellRow readKnownSpell(Bytes row);
void writeKnownSpell(MutableBytes row, const KnownSpellRow& v);

// A memorization row, as the file and the edit state both keep it.
struct MemorizationInfo {
    uint16_t level = 0;
    uint16_t canMemorize = 0;
    uint16_t canMemorizeNow = 0;
    uint16_t spellType = 0;
    uint32_t firstMemorized = 0;
    uint32_t memorizedEntries = 0;
    bool operator==(const MemorizationInfo&) const = default;
};
MemorizationInfo readMemorizationInfo(Bytes row);
void writeMemorizationInfo(MutableBytes row, const MemorizationInfo& v);

struct MemorizedSpellRow {
    std::string resource;
    uint32_t memorizedFlags = 1;
};
MemorizedSpellRow readMemorizedSpell(Bytes row);
void writeMemorizedSpell(MutableBytes row, const MemorizedSpellRow& v);

// The reserved fields are written as 0.
struct ItemRow {
    std::string resource;
    uint16_t quantity = 0;
    uint16_t itemFlags = 0;
};
ItemRow readItem(Bytes row);
void writeItem(MutableBytes row, const ItemRow& v);

// The item table index in equipment position j, kEmptyItemSlot when empty.
uint16_t readItemSlot(Bytes table, int j);
void writeItemSlot(MutableBytes table, int j, uint16_t item);
// Every position, then no weapon selected.
void writeItemSlotTable(MutableBytes table, std::span<const uint16_t, kItemSlotCount> slots);

// The width bytes at offset at, or an empty view when they lie outside b.
inline MutableBytes rowAt(MutableBytes b, uint64_t at, size_t width) {
    if (!fits(b.size(), at, width)) return {};
    return b.subspan(size_t(at), width);
}

} // namespace wh
