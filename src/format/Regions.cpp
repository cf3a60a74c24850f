// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/Regions.h"

namespace wh {

namespace {

constexpr FieldRegion field(std::string_view name, size_t offset, size_t size) {
    return {name, offset, size, true};
}
constexpr FieldRegion structural(std::string_view name, size_t offset, size_t size) {
    return {name, offset, size, true, true};
}
constexpr FieldRegion text(std::string_view name, size_t offset, size_t size) {
    return {name, offset, size, true, false, true};
}
// A resource name: NUL-padded, so all its bytes may be letters.
constexpr FieldRegion resource(std::string_view name, size_t offset, size_t size) {
    return {name, offset, size, true, false, true, true};
}
// Named after its offset; never looked inside.
constexpr FieldRegion carried(std::string_view name, size_t offset, size_t size) {
    return {name, offset, size};
}

constexpr FieldRegion kGameHeader[] = {
    carried("unknown00", 0x00, 24),
    field("partyGold", gameHeader::partyGold, 4),
    carried("unknown1C", 0x1C, 4),
    structural("partyOffset", gameHeader::partyOffset, 4),
    structural("partyCount", gameHeader::partyCount, 4),
    carried("unknown28", 0x28, 8), // not moved with the records
    structural("nonPartyOffset", gameHeader::nonPartyOffset, 4),
    structural("nonPartyCount", gameHeader::nonPartyCount, 4),
    structural("tailOffset", gameHeader::tailOffset, 4),
    carried("unknown3C", 0x3C, 20), // not moved with the records
    structural("tailInnerOffset", gameHeader::tailInnerOffset, 4),
    carried("unknown54", 0x54, 96),
};

constexpr FieldRegion kPartyEntry[] = {
    carried("unknown00", 0x00, 4),
    structural("recordOffset", partyEntry::recordOffset, 4),
    structural("recordSize", partyEntry::recordSize, 4),
    carried("unknown0C", 0x0C, 12),
    resource("areaName", partyEntry::areaName, kAreaNameWidth),
    field("positionX", partyEntry::positionX, 2),
    field("positionY", partyEntry::positionY, 2),
    field("viewX", partyEntry::viewX, 2),
    field("viewY", partyEntry::viewY, 2),
    carried("unknown28", 0x28, 152),
    text("entryName", partyEntry::entryName, kEntryNameWidth),
    carried("unknownD5", 0xD5, 139),
};

constexpr FieldRegion kRecordHeader[] = {
    carried("unknown00", 0x00, 16),
    field("flags", rec::flags, 4),
    carried("unknown14", 0x14, 4),
    field("experience", rec::experience, 4),
    field("gold", rec::gold, 4),
    carried("unknown20", 0x20, 4),
    field("hitPointsCopy", rec::hitPointsCopy, 2),
    field("hitPoints", rec::baseHitPoints, 2),
    field("animationLow", rec::animationLow, 1),
    field("animationHigh", rec::animationHigh, 1),
    carried("unknown2A", 0x2A, 30),
    field("armorClass", rec::armorClass, 1), // the low byte of a 16-bit field
    carried("unknown49", 0x49, 9),
    field("thac0", rec::thac0, 1),
    field("attacks", rec::attacks, 1),
    field("saveDeath", rec::saveDeath, 1),
    field("saveWands", rec::saveWands, 1),
    field("savePolymorph", rec::savePolymorph, 1),
    field("saveBreath", rec::saveBreath, 1),
    field("saveSpells", rec::saveSpells, 1),
    carried("unknown59", 0x59, 4),
    field("magicResistance", rec::magicResistance, 1),
    carried("unknown5E", 0x5E, 8),
    field("lore", rec::lore, 1),
    field("openLocks", rec::openLocks, 1),
    field("moveSilently", rec::moveSilently, 1),
    field("findTraps", rec::findTraps, 1),
    field("pickPockets", rec::pickPockets, 1),
    carried("unknown6B", 0x6B, 3),
    // Each byte holds proficiency.N and firstClassProficiency.N.
    field("proficiency.0", rec::proficiencies + 0, 1),
    field("proficiency.1", rec::proficiencies + 1, 1),
    field("proficiency.2", rec::proficiencies + 2, 1),
    field("proficiency.3", rec::proficiencies + 3, 1),
    field("proficiency.4", rec::proficiencies + 4, 1),
    field("proficiency.5", rec::proficiencies + 5, 1),
    field("proficiency.6", rec::proficiencies + 6, 1),
    field("proficiency.7", rec::proficiencies + 7, 1),
    carried("unknown76", 0x76, 446),
    field("level1", rec::level1, 1),
    field("level2", rec::level2, 1),
    field("level3", rec::level3, 1),
    carried("unknown237", 0x237, 1),
    field("strength", rec::strength, 1),
    field("strengthBonus", rec::strengthBonus, 1),
    field("intelligence", rec::intelligence, 1),
    field("wisdom", rec::wisdom, 1),
    field("dexterity", rec::dexterity, 1),
    field("constitution", rec::constitution, 1),
    field("charisma", rec::charisma, 1),
    carried("unknown23F", 0x23F, 2),
    field("racialEnemy", rec::racialEnemy, 1),
    carried("unknown242", 0x242, 4),               // with mageSpecialty, one 32-bit field
    field("mageSpecialty", rec::mageSpecialty, 2), // its upper half
    carried("unknown248", 0x248, 42),
    field("race", rec::race, 1),
    field("classId", rec::classId, 1),
    carried("unknown274", 0x274, 1),
    field("sex", rec::sex, 1),
    carried("unknown276", 0x276, 5),
    field("alignment", rec::alignment, 1),
    carried("unknown27C", 0x27C, 4),
    text("recordName", rec::recordName, kRecordNameWidth),
    structural("knownSpellsOffset", rec::knownSpellsOffset, 4),
    structural("knownSpellsCount", rec::knownSpellsCount, 4),
    structural("memorizationOffset", rec::memorizationOffset, 4),
    structural("memorizationCount", rec::memorizationCount, 4),
    structural("memorizedOffset", rec::memorizedOffset, 4),
    structural("memorizedCount", rec::memorizedCount, 4),
    structural("itemSlotsOffset", rec::itemSlotsOffset, 4),
    structural("itemsOffset", rec::itemsOffset, 4),
    structural("itemsCount", rec::itemsCount, 4),
    structural("effectsOffset", rec::effectsOffset, 4),
    structural("effectsCount", rec::effectsCount, 4),
    carried("unknown2CC", 0x2CC, 8),
};

constexpr FieldRegion kExportHeader[] = {
    carried("unknown00", 0x00, 8),
    text("exportName", exportHeader::exportName, kExportNameWidth),
    carried("unknown1D", 0x1D, 11),
    structural("exportRecordOffset", exportHeader::exportRecordOffset, 4),
    structural("exportRecordSize", exportHeader::exportRecordSize, 4),
    carried("unknown30", 0x30, 52),
};

constexpr FieldRegion kKnownSpell[] = {
    resource("resource", knownSpell::resource, kResourceWidth),
    field("level", knownSpell::level, 2),
    field("spellType", knownSpell::spellType, 2),
};

constexpr FieldRegion kMemorizationInfo[] = {
    field("level", memInfo::level, 2),
    field("canMemorize", memInfo::canMemorize, 2),
    field("canMemorizeNow", memInfo::canMemorizeNow, 2),
    field("spellType", memInfo::spellType, 2),
    structural("firstMemorized", memInfo::firstMemorized, 4),
    structural("memorizedEntries", memInfo::memorizedEntries, 4),
};

constexpr FieldRegion kMemorizedSpell[] = {
    resource("resource", memorized::resource, kResourceWidth),
    field("memorizedFlags", memorized::memorizedFlags, 4),
};

constexpr FieldRegion kItemSlotTable[] = {
    // One item table index per equipment position.
    structural("positions", itemSlots::positions, 2 * size_t(kItemSlotCount)),
    field("selectedWeapon", itemSlots::selectedWeapon, 2),
    field("selectedWeaponAbility", itemSlots::selectedWeaponAbility, 2),
};

// The reserved fields are written as 0.
constexpr FieldRegion kItemEntry[] = {
    resource("resource", itemEntry::resource, kResourceWidth),
    field("reserved08", itemEntry::reserved08, 2),
    field("quantity", itemEntry::quantity, 2),
    field("reserved0C", itemEntry::reserved0C, 4),
    field("itemFlags", itemEntry::itemFlags, 2),
    field("reserved12", itemEntry::reserved12, 2),
};

constexpr FieldRegion kEffectEntry[] = {
    carried("effect", 0x00, kEffectEntrySize),
};

constexpr Layout kGameHeaderLayout{"gameHeader", kGameHeaderSize, kGameHeader};
constexpr Layout kPartyEntryLayout{"partyEntry", kPartyEntrySize, kPartyEntry};
constexpr Layout kRecordHeaderLayout{"recordHeader", kRecordHeaderSize, kRecordHeader};
constexpr Layout kExportHeaderLayout{"exportHeader", kExportHeaderSize, kExportHeader};
constexpr Layout kKnownSpellLayout{"knownSpell", kKnownSpellSize, kKnownSpell};
constexpr Layout kMemorizationInfoLayout{"memorizationInfo", kMemorizationInfoSize, kMemorizationInfo};
constexpr Layout kMemorizedSpellLayout{"memorizedSpell", kMemorizedSpellSize, kMemorizedSpell};
constexpr Layout kItemSlotTableLayout{"itemSlotTable", kItemSlotTableSize, kItemSlotTable};
constexpr Layout kItemEntryLayout{"itemEntry", kItemEntrySize, kItemEntry};
constexpr Layout kEffectEntryLayout{"effectEntry", kEffectEntrySize, kEffectEntry};

constexpr const Layout* kLayouts[] = {
    &kGameHeaderLayout, &kPartyEntryLayout,       &kRecordHeaderLayout,   &kExportHeaderLayout,
    &kKnownSpellLayout, &kMemorizationInfoLayout, &kMemorizedSpellLayout, &kItemSlotTableLayout,
    &kItemEntryLayout,  &kEffectEntryLayout,
};

} // namespace

const Layout& gameHeaderLayout() {
    return kGameHeaderLayout;
}
const Layout& partyEntryLayout() {
    return kPartyEntryLayout;
}
const Layout& recordHeaderLayout() {
    return kRecordHeaderLayout;
}
const Layout& exportHeaderLayout() {
    return kExportHeaderLayout;
}
const Layout& knownSpellLayout() {
    return kKnownSpellLayout;
}
const Layout& memorizationInfoLayout() {
    return kMemorizationInfoLayout;
}
const Layout& memorizedSpellLayout() {
    return kMemorizedSpellLayout;
}
const Layout& itemSlotTableLayout() {
    return kItemSlotTableLayout;
}
const Layout& itemEntryLayout() {
    return kItemEntryLayout;
}
const Layout& effectEntryLayout() {
    return kEffectEntryLayout;
}

std::span<const Layout* const> layouts() {
    return kLayouts;
}

} // namespace wh
