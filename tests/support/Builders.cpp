// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Builders.h"

// The builders describe the layouts on their own, with the offsets written
// out as the layout tables give them, so a wrong constant in the product
// makes its output disagree with these files instead of agreeing with itself.

#include <cstring>

namespace wh::test {

namespace {

// Record header (0x2D4 bytes) and its tables.
constexpr size_t kHeader = 0x2D4;
constexpr size_t kKnownRow = 12, kMemRow = 16, kMemorizedRow = 12, kSlotTable = 80, kItemRow = 20,
                 kEffectRow = 48;
// Saved game: header 0xB4 bytes, entries 0x160 bytes.
constexpr size_t kGameHeader = 0xB4, kEntry = 0x160;
// Exported character: a 100-byte header, the record after it.
constexpr size_t kExportHeader = 100;

void pattern(std::vector<uint8_t>& b, size_t from, size_t to, uint8_t seed) {
    for (size_t i = from; i < to && i < b.size(); ++i)
        b[i] = uint8_t(seed + i * 7);
}

// Little-endian writes; the builders never write outside the buffer they sized.
void put8(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    b.at(at) = uint8_t(v);
}
void put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    put8(b, at, v);
    put8(b, at + 1, v >> 8);
}
void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    put16(b, at, v);
    put16(b, at + 2, v >> 16);
}
// Text NUL-padded to width (cut to width).
void putText(std::vector<uint8_t>& b, size_t at, size_t width, const std::string& text) {
    for (size_t i = 0; i < width; ++i)
        put8(b, at + i, i < text.size() ? uint8_t(text[i]) : 0);
}
void putBytes(std::vector<uint8_t>& b, size_t at, const std::vector<uint8_t>& from) {
    if (!from.empty()) std::memcpy(&b.at(at), from.data(), from.size());
}

} // namespace

std::vector<uint8_t> buildRecord(const RecordSpec& s) {
    const size_t k = s.knownSpells.size(), r = s.memRows.size(), m = s.memorized.size(), i = s.items.size(),
                 e = size_t(s.effects);
    std::vector<uint8_t> b(kHeader + kKnownRow * k + kMemRow * r + kMemorizedRow * m + kSlotTable +
                           kItemRow * i + kEffectRow * e);
    pattern(b, 0, kHeader, s.seed);
    // Plausible character values, so decoded numbers lie in the editor's ranges.
    put32(b, 0x10, 0);    // flags
    put32(b, 0x18, 5000); // experience
    put32(b, 0x1C, 77);   // gold
    put16(b, 0x24, 30);   // hitPointsCopy
    put16(b, 0x26, 30);   // baseHitPoints
    put8(b, 0x48, 5);     // armorClass
    put8(b, 0x52, 18);    // thac0
    put8(b, 0x53, 1);     // attacks
    for (size_t f = 0x54; f <= 0x58; ++f)
        put8(b, f, 12); // the five saving throws
    put8(b, 0x5D, 0);   // magicResistance
    for (size_t f = 0x67; f <= 0x6A; ++f)
        put8(b, f, 20); // the four thieving skills
    for (size_t p = 0x6E; p <= 0x75; ++p)
        put8(b, p, 1); // the eight proficiencies
    put8(b, 0x234, 3); // level1
    put8(b, 0x235, 0); // level2
    put8(b, 0x236, 0); // level3
    // strength, strengthBonus, intelligence, wisdom, dexterity, constitution, charisma
    const uint8_t abilities[] = {16, 0, 12, 11, 14, 15, 10};
    for (size_t a = 0; a < 7; ++a)
        put8(b, 0x238 + a, abilities[a]);
    put8(b, 0x241, 110);     // racialEnemy
    put16(b, 0x246, 0x4000); // mageSpecialty
    put8(b, 0x272, 1);       // race
    put8(b, 0x273, 2);       // classId
    put8(b, 0x275, 1);       // sex
    put8(b, 0x27B, 0x11);    // alignment
    putText(b, 0x280, 32, s.recordName);

    size_t pos = kHeader;
    put32(b, 0x2A0, uint32_t(pos)); // knownSpellsOffset
    put32(b, 0x2A4, uint32_t(k));
    for (auto& res : s.knownSpells) {
        putText(b, pos, 8, res);
        put16(b, pos + 8, 0);  // level
        put16(b, pos + 10, 0); // spellType
        pos += kKnownRow;
    }
    put32(b, 0x2A8, uint32_t(pos)); // memorizationOffset
    put32(b, 0x2AC, uint32_t(r));
    for (auto& row : s.memRows) {
        put16(b, pos + 0x0, row.level);
        put16(b, pos + 0x2, row.canMemorize);
        put16(b, pos + 0x4, row.canMemorizeNow);
        put16(b, pos + 0x6, row.spellType);
        put32(b, pos + 0x8, row.firstMemorized);
        put32(b, pos + 0xC, row.memorizedEntries);
        pos += kMemRow;
    }
    put32(b, 0x2B0, uint32_t(pos)); // memorizedOffset
    put32(b, 0x2B4, uint32_t(m));
    for (auto& res : s.memorized) {
        putText(b, pos, 8, res);
        put32(b, pos + 8, 1); // memorizedFlags
        pos += kMemorizedRow;
    }
    put32(b, 0x2B8, uint32_t(pos)); // itemSlotsOffset
    for (size_t slot = 0; slot < s.slotTable.size(); ++slot)
        put16(b, pos + 2 * slot, s.slotTable[slot]);
    put16(b, pos + 0x4C, 1000); // selectedWeapon
    put16(b, pos + 0x4E, 0);    // selectedWeaponAbility
    pos += kSlotTable;
    put32(b, 0x2BC, uint32_t(pos)); // itemsOffset
    put32(b, 0x2C0, uint32_t(i));
    for (auto& it : s.items) {
        putText(b, pos, 8, it.resource);
        put16(b, pos + 0x0A, it.quantity);
        put16(b, pos + 0x10, it.itemFlags);
        pos += kItemRow;
    }
    put32(b, 0x2C4, e ? uint32_t(pos) : 0); // effectsOffset
    put32(b, 0x2C8, uint32_t(e));
    pattern(b, pos, b.size(), uint8_t(s.seed + 3));
    return b;
}

std::vector<uint8_t> buildSavedGame(const GameSpec& s) {
    const size_t p = s.party.size(), n = s.nonParty.size();
    size_t size = kGameHeader + p * kEntry + n * kEntry + s.tail.size();
    for (auto& e : s.party)
        size += e.record.size();
    for (auto& e : s.nonParty)
        size += e.record.size();
    std::vector<uint8_t> b(size);
    pattern(b, 0, kGameHeader, s.seed);

    auto writeList = [&](const std::vector<EntrySpec>& list, size_t listAt, size_t recordsAt) {
        size_t rp = recordsAt;
        for (size_t i = 0; i < list.size(); ++i) {
            const size_t at = listAt + i * kEntry;
            pattern(b, at, at + kEntry, uint8_t(s.seed + 11 * (i + 1)));
            put32(b, at + 0x04, uint32_t(rp));                    // recordOffset
            put32(b, at + 0x08, uint32_t(list[i].record.size())); // recordSize
            putText(b, at + 0x18, 8, list[i].areaName);
            put16(b, at + 0x20, list[i].x);
            put16(b, at + 0x22, list[i].y);
            put16(b, at + 0x24, uint16_t(list[i].x - 320)); // viewX
            put16(b, at + 0x26, uint16_t(list[i].y - 240)); // viewY
            putText(b, at + 0xC0, 21, list[i].entryName);
            putBytes(b, rp, list[i].record);
            rp += list[i].record.size();
        }
        return rp;
    };
    put32(b, 0x18, s.partyGold);
    put32(b, 0x20, uint32_t(kGameHeader)); // partyOffset: the list follows the header
    put32(b, 0x24, uint32_t(p));
    size_t pos = writeList(s.party, kGameHeader, kGameHeader + p * kEntry);
    put32(b, 0x30, uint32_t(pos)); // nonPartyOffset
    put32(b, 0x34, uint32_t(n));
    pos = writeList(s.nonParty, pos, pos + n * kEntry);
    put32(b, 0x38, uint32_t(pos)); // tailOffset
    put32(b, 0x50, uint32_t(pos + s.tailInnerDistance));
    putBytes(b, pos, s.tail);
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

std::vector<uint8_t> stableGame() {
    return stableGameWithEffects({}, typicalGame(3, 2).party[0].entryName);
}

std::vector<uint8_t> stableGameWithEffects(const std::vector<int>& effects,
                                           const std::string& firstEntryName) {
    GameSpec g = typicalGame(3, 2);
    g.party[0].entryName = firstEntryName;
    for (size_t i = 0; i < g.party.size(); ++i) {
        RecordSpec r = typicalRecord(int(i));
        r.effects = i < effects.size() ? effects[i] : 0;
        r.memRows.clear();
        for (uint16_t row = 0; row < 17; ++row) {
            const uint16_t type = row < 7 ? 0 : row < 16 ? 1 : 2;
            const uint16_t level = row < 7 ? row : row < 16 ? uint16_t(row - 7) : 0;
            r.memRows.push_back({level, 2, 2, type, 0, 0});
        }
        for (const std::string& res : r.memorized) {
            const int level = res[4] - '0';
            r.memRows[size_t(res.substr(2, 2) == "PR" ? level - 1 : level + 6)].memorizedEntries += 1;
        }
        g.party[i].record = buildRecord(r);
    }
    return buildSavedGame(g);
}

std::vector<HostileRecord> hostileRecords() {
    auto with = [](size_t at, uint32_t v) {
        std::vector<uint8_t> b = buildRecord(typicalRecord(3));
        put32(b, at, v);
        return b;
    };
    const std::vector<uint8_t> typical = buildRecord(typicalRecord(3));
    // A count one past the rows the record has room for after the table's start.
    auto onePast = [&](size_t offsetField, size_t countField, size_t row) {
        size_t start = 0;
        for (size_t i = 4; i-- > 0;)
            start = start << 8 | typical.at(offsetField + i);
        return with(countField, uint32_t((typical.size() - start) / row + 1));
    };
    RecordSpec many;
    many.knownSpells.assign(501, "SPWI101");
    RecordSpec levels; // and none of them innate, which the decode adds
    levels.memRows.assign(100, MemRow{0, 1, 1, 1, 0, 0});
    RecordSpec unknownKnown = typicalRecord(3);
    unknownKnown.knownSpells.push_back("XXYY101");
    RecordSpec unknownMemorized = typicalRecord(3);
    unknownMemorized.memorized.push_back("XXYY102");
    RecordSpec namelessMemorized = typicalRecord(3);
    namelessMemorized.memorized.push_back("");
    return {
        {"item count 0xFFFFFFFF", with(0x2C0, 0xFFFFFFFF), "its item table lies outside the record."},
        {"memorization count 0x10000", with(0x2AC, 0x10000),
         "its memorization table lies outside the record."},
        {"effects past the record", onePast(0x2C4, 0x2C8, kEffectRow),
         "its effect table lies outside the record."},
        {"known spells past the record", onePast(0x2A0, 0x2A4, kKnownRow),
         "its known spell table lies outside the record."},
        {"items offset outside", with(0x2BC, uint32_t(typical.size() - 10)),
         "its item table lies outside the record."},
        {"item slot offset outside", with(0x2B8, 0xFFFFFFF0), "its item slot table lies outside the record."},
        {"501 known spells", buildRecord(many),
         "it lists 501 known spells, and the editor holds at most 500."},
        {"100 spell levels and no innate one", buildRecord(levels),
         "it needs 101 spell level rows, and the editor holds at most 100."},
        {"a known spell of no known type", buildRecord(unknownKnown), "Unknown spell type. Cannot load.",
         true},
        {"a memorized spell of no known type", buildRecord(unknownMemorized),
         "Unkown spell type. Cannot load.", true},
        {"a memorized spell with no name", buildRecord(namelessMemorized), "Unkown spell type. Cannot load.",
         true},
    };
}

std::vector<uint8_t> buildExportedCharacter(const std::vector<uint8_t>& record, const std::string& name,
                                            const std::vector<uint8_t>& trailing) {
    std::vector<uint8_t> b(kExportHeader + record.size() + trailing.size());
    pattern(b, 0, kExportHeader, 0x61);
    putText(b, 0x08, 21, name);              // exportName
    put32(b, 0x28, uint32_t(kExportHeader)); // exportRecordOffset
    put32(b, 0x2C, uint32_t(record.size())); // exportRecordSize
    putBytes(b, kExportHeader, record);
    putBytes(b, kExportHeader + record.size(), trailing);
    return b;
}

} // namespace wh::test
