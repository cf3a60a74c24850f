#include "support/Builders.h"

#include "format/Bytes.h"
#include "format/CharacterRecord.h"
#include "format/ExportedCharacter.h"
#include "format/SavedGame.h"

namespace wh::test {

namespace {
void pattern(std::vector<uint8_t>& b, size_t from, size_t to, uint8_t seed) {
    for (size_t i = from; i < to && i < b.size(); ++i) b[i] = uint8_t(seed + i * 7);
}
} // namespace

std::vector<uint8_t> buildRecord(const RecordSpec& s) {
    const size_t k = s.knownSpells.size(), r = s.memRows.size(), m = s.memorized.size(), i = s.items.size(),
                 e = size_t(s.effects);
    std::vector<uint8_t> b(kRecordHeaderSize + 12 * k + 16 * r + 12 * m + 80 + 20 * i + 48 * e);
    pattern(b, 0, kRecordHeaderSize, s.seed);
    MutableBytes o(b);
    // Plausible character values, so decoded numbers lie in the editor's ranges.
    wr32(o, rec::flags, 0);
    wr32(o, rec::experience, 5000);
    wr32(o, rec::gold, 77);
    wr16(o, rec::hitPointsCopy, 30);
    wr16(o, rec::baseHitPoints, 30);
    wr8(o, rec::armorClass, 5);
    wr8(o, rec::thac0, 18);
    wr8(o, rec::attacks, 1);
    for (size_t f = rec::saveDeath; f <= rec::saveSpells; ++f) wr8(o, f, 12);
    wr8(o, rec::magicResistance, 0);
    for (size_t f = rec::openLocks; f <= rec::pickPockets; ++f) wr8(o, f, 20);
    for (int p = 0; p < rec::proficiencyCount; ++p) wr8(o, rec::proficiencies + p, 1);
    wr8(o, rec::level1, 3);
    wr8(o, rec::level2, 0);
    wr8(o, rec::level3, 0);
    const uint8_t abilities[] = {16, 0, 12, 11, 14, 15, 10};
    for (int a = 0; a < 7; ++a) wr8(o, rec::strength + a, abilities[a]);
    wr8(o, rec::racialEnemy, 110);
    wr16(o, rec::mageSpecialty, 0x4000);
    wr8(o, rec::race, 1);
    wr8(o, rec::classId, 2);
    wr8(o, rec::sex, 1);
    wr8(o, rec::alignment, 0x11);
    wrPadded(o, rec::recordName, kRecordNameWidth, s.recordName);

    size_t pos = kRecordHeaderSize;
    wr32(o, rec::knownSpellsOffset, uint32_t(pos));
    wr32(o, rec::knownSpellsCount, uint32_t(k));
    for (auto& res : s.knownSpells) {
        wrPadded(o, pos, 8, res);
        wr16(o, pos + 8, 0);
        wr16(o, pos + 10, 0);
        pos += 12;
    }
    wr32(o, rec::memorizationOffset, uint32_t(pos));
    wr32(o, rec::memorizationCount, uint32_t(r));
    for (auto& row : s.memRows) {
        wr16(o, pos + memInfo::level, row.level);
        wr16(o, pos + memInfo::canMemorize, row.canMemorize);
        wr16(o, pos + memInfo::canMemorizeNow, row.canMemorizeNow);
        wr16(o, pos + memInfo::spellType, row.spellType);
        wr32(o, pos + memInfo::firstMemorized, row.firstMemorized);
        wr32(o, pos + memInfo::memorizedEntries, row.memorizedEntries);
        pos += 16;
    }
    wr32(o, rec::memorizedOffset, uint32_t(pos));
    wr32(o, rec::memorizedCount, uint32_t(m));
    for (auto& res : s.memorized) {
        wrPadded(o, pos, 8, res);
        wr32(o, pos + 8, 1);
        pos += 12;
    }
    wr32(o, rec::itemSlotsOffset, uint32_t(pos));
    for (int slot = 0; slot < kItemSlotCount; ++slot) wr16(o, pos + 2 * slot, s.slotTable[size_t(slot)]);
    wr16(o, pos + itemSlots::selectedWeapon, 1000);
    wr16(o, pos + itemSlots::selectedWeaponAbility, 0);
    pos += 80;
    wr32(o, rec::itemsOffset, uint32_t(pos));
    wr32(o, rec::itemsCount, uint32_t(i));
    for (auto& it : s.items) {
        wrPadded(o, pos, 8, it.resource);
        wr16(o, pos + itemEntry::quantity, it.quantity);
        wr16(o, pos + itemEntry::itemFlags, it.itemFlags);
        pos += 20;
    }
    wr32(o, rec::effectsOffset, e ? uint32_t(pos) : 0);
    wr32(o, rec::effectsCount, uint32_t(e));
    pattern(b, pos, b.size(), uint8_t(s.seed + 3));
    return b;
}

std::vector<uint8_t> buildSavedGame(const GameSpec& s) {
    const size_t p = s.party.size(), n = s.nonParty.size();
    size_t size = kGameHeaderSize + p * kPartyEntrySize + n * kPartyEntrySize + s.tail.size();
    for (auto& e : s.party) size += e.record.size();
    for (auto& e : s.nonParty) size += e.record.size();
    std::vector<uint8_t> b(size);
    pattern(b, 0, kGameHeaderSize, s.seed);
    MutableBytes o(b);

    size_t pos = kGameHeaderSize;
    auto writeList = [&](const std::vector<EntrySpec>& list, size_t listAt, size_t recordsAt) {
        size_t rp = recordsAt;
        for (size_t i = 0; i < list.size(); ++i) {
            size_t at = listAt + i * kPartyEntrySize;
            pattern(b, at, at + kPartyEntrySize, uint8_t(s.seed + 11 * (i + 1)));
            PartyEntry e(o.subspan(at, kPartyEntrySize));
            e.setRecordOffset(uint32_t(rp));
            e.setRecordSize(uint32_t(list[i].record.size()));
            e.setAreaName(list[i].areaName);
            e.setPositionX(list[i].x);
            e.setPositionY(list[i].y);
            e.setViewX(uint16_t(list[i].x - 320));
            e.setViewY(uint16_t(list[i].y - 240));
            wrPadded(o, at + 0xC0, kEntryNameWidth, list[i].entryName);
            copyBytes(o, rp, list[i].record, 0, list[i].record.size());
            rp += list[i].record.size();
        }
        return rp;
    };
    wr32(o, 0x18, s.partyGold);
    wr32(o, 0x20, kPartyListOffset);
    wr32(o, 0x24, uint32_t(p));
    pos = writeList(s.party, kGameHeaderSize, kGameHeaderSize + p * kPartyEntrySize);
    wr32(o, 0x30, uint32_t(pos));
    wr32(o, 0x34, uint32_t(n));
    pos = writeList(s.nonParty, pos, pos + n * kPartyEntrySize);
    wr32(o, 0x38, uint32_t(pos));
    wr32(o, 0x50, uint32_t(pos + s.tailInnerDistance));
    copyBytes(o, pos, s.tail, 0, s.tail.size());
    return b;
}

RecordSpec typicalRecord(int variant) {
    RecordSpec r;
    r.recordName = "Member" + std::to_string(variant);
    r.seed = uint8_t(0x40 + variant * 13);
    r.knownSpells = {"SPWI112", "SPWI101", "SPPR101"};
    r.memRows = {{0, 2, 2, 1, 0, 2}, {0, 1, 1, 0, 2, 1}, {0, 0, 0, 2, 3, 0}};
    r.memorized = {"SPWI112", "SPWI112", "SPPR101"};
    r.place(0, {"HELM01", 0, 1});
    r.place(1, {"CHAN01", 0, 1});
    r.place(9, {"SW1H04", 0, 1});
    r.place(13, {"AROW01", 40, 1});
    r.place(21, {"POTN08", 5, 1});
    r.effects = 2;
    return r;
}

GameSpec typicalGame(int partySize, int nonPartySize) {
    GameSpec g;
    for (int i = 0; i < partySize; ++i)
        g.party.push_back({buildRecord(typicalRecord(i)), i == 0 ? "" : "Hero" + std::to_string(i)});
    for (int i = 0; i < nonPartySize; ++i)
        g.nonParty.push_back({buildRecord(typicalRecord(10 + i)), "Other" + std::to_string(i)});
    return g;
}

std::vector<uint8_t> buildExportedCharacter(const std::vector<uint8_t>& record, const std::string& name,
                                            const std::vector<uint8_t>& trailing) {
    std::vector<uint8_t> b(kExportHeaderSize + record.size() + trailing.size());
    pattern(b, 0, kExportHeaderSize, 0x61);
    MutableBytes o(b);
    wrPadded(o, kExportNameOffset, kExportNameWidth, name);
    wr32(o, 0x28, uint32_t(kExportHeaderSize));
    wr32(o, 0x2C, uint32_t(record.size()));
    copyBytes(o, kExportHeaderSize, record, 0, record.size());
    copyBytes(o, kExportHeaderSize + record.size(), trailing, 0, trailing.size());
    return b;
}

} // namespace wh::test
