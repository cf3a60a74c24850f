// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/CharacterRecord.h"

namespace wh {

uint64_t RecordLength(Bytes record) {
    CharacterRecordView r(record);
    return kRecordHeaderSize + kKnownSpellSize * uint64_t(r.knownSpellsCount()) +
           kMemorizationInfoSize * uint64_t(r.memorizationCount()) +
           kMemorizedSpellSize * uint64_t(r.memorizedCount()) + kItemSlotTableSize +
           kItemEntrySize * uint64_t(r.itemsCount()) + kEffectEntrySize * uint64_t(r.effectsCount());
}

KnownSpellRow readKnownSpell(Bytes row) {
    return {rdText(row, knownSpell::resource, kResourceWidth), rd16(row, knownSpell::level),
            rd16(row, knownSpell::spellType)};
}

void writeKnownSpell(MutableBytes row, const KnownSpellRow& v) {
    wrPadded(row, knownSpell::resource, kResourceWidth, v.resource);
    wr16(row, knownSpell::level, v.level);
    wr16(row, knownSpell::spellType, v.spellType);
}

MemorizationInfo readMemorizationInfo(Bytes row) {
    MemorizationInfo m;
    m.level = rd16(row, memInfo::level);
    m.canMemorize = rd16(row, memInfo::canMemorize);
    m.canMemorizeNow = rd16(row, memInfo::canMemorizeNow);
    m.spellType = rd16(row, memInfo::spellType);
    m.firstMemorized = rd32(row, memInfo::firstMemorized);
    m.memorizedEntries = rd32(row, memInfo::memorizedEntries);
    return m;
}

void writeMemorizationInfo(MutableBytes row, const MemorizationInfo& v) {
    wr16(row, memInfo::level, v.level);
    wr16(row, memInfo::canMemorize, v.canMemorize);
    wr16(row, memInfo::canMemorizeNow, v.canMemorizeNow);
    wr16(row, memInfo::spellType, v.spellType);
    wr32(row, memInfo::firstMemorized, v.firstMemorized);
    wr32(row, memInfo::memorizedEntries, v.memorizedEntries);
}

MemorizedSpellRow readMemorizedSpell(Bytes row) {
    return {rdText(row, memorized::resource, kResourceWidth), rd32(row, memorized::memorizedFlags)};
}

void writeMemorizedSpell(MutableBytes row, const MemorizedSpellRow& v) {
    wrPadded(row, memorized::resource, kResourceWidth, v.resource);
    wr32(row, memorized::memorizedFlags, v.memorizedFlags);
}

ItemRow readItem(Bytes row) {
    return {rdText(row, itemEntry::resource, kResourceWidth), rd16(row, itemEntry::quantity),
            rd16(row, itemEntry::itemFlags)};
}

void writeItem(MutableBytes row, const ItemRow& v) {
    wrPadded(row, itemEntry::resource, kResourceWidth, v.resource);
    wr16(row, itemEntry::reserved08, 0);
    wr16(row, itemEntry::quantity, v.quantity);
    wr32(row, itemEntry::reserved0C, 0);
    wr16(row, itemEntry::itemFlags, v.itemFlags);
    wr16(row, itemEntry::reserved12, 0);
}

uint16_t readItemSlot(Bytes table, int j) {
    if (j < 0 || j >= kItemSlotCount) return kEmptyItemSlot;
    return rd16(table, itemSlots::positions + 2 * size_t(j));
}

void writeItemSlot(MutableBytes table, int j, uint16_t item) {
    if (j >= 0 && j < kItemSlotCount) wr16(table, itemSlots::positions + 2 * size_t(j), item);
}

void writeItemSlotTable(MutableBytes table, std::span<const uint16_t, kItemSlotCount> slots) {
    for (int j = 0; j < kItemSlotCount; ++j)
        writeItemSlot(table, j, slots[size_t(j)]);
    wr16(table, itemSlots::selectedWeapon, kNoWeaponSelected);
    wr16(table, itemSlots::selectedWeaponAbility, 0);
}

} // namespace wh
