// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample/SampleFolder.h"

#include "format/Bytes.h"
#include "format/CharacterRecord.h"
#include "format/ExportedCharacter.h"
#include "format/SavedGame.h"
#include "sample/FileSpec.h"

#include <array>

namespace wh::sample {

namespace {

// The sample's files are laid out by the product's own format, so a sample
// always opens the way the editor reads a file.

void pattern(std::vector<uint8_t>& b, size_t from, size_t to, uint8_t seed) {
    for (size_t i = from; i < to && i < b.size(); ++i)
        b[i] = uint8_t(seed + i * 7);
}

std::vector<uint8_t> buildRecord(const RecordSpec& s) {
    const size_t k = s.knownSpells.size(), r = s.memRows.size(), m = s.memorized.size(), i = s.items.size(),
                 e = size_t(s.effects);
    std::vector<uint8_t> b(kRecordHeaderSize + kKnownSpellSize * k + kMemorizationInfoSize * r +
                           kMemorizedSpellSize * m + kItemSlotTableSize + kItemEntrySize * i +
                           kEffectEntrySize * e);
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
    for (size_t f = rec::saveDeath; f <= rec::saveSpells; ++f)
        wr8(o, f, 12);
    wr8(o, rec::magicResistance, 0);
    for (size_t f = rec::openLocks; f <= rec::pickPockets; ++f)
        wr8(o, f, 20);
    for (int p = 0; p < rec::proficiencyCount; ++p)
        wr8(o, rec::proficiencies + p, packProficiency(1, 0));
    wr8(o, rec::level1, 3);
    wr8(o, rec::level2, 0);
    wr8(o, rec::level3, 0);
    const uint8_t abilities[] = {16, 0, 12, 11, 14, 15, 10};
    for (int a = 0; a < 7; ++a)
        wr8(o, rec::strength + a, abilities[a]);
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
        writeKnownSpell(rowAt(o, pos, kKnownSpellSize), {res, 0, 0});
        pos += kKnownSpellSize;
    }
    wr32(o, rec::memorizationOffset, uint32_t(pos));
    wr32(o, rec::memorizationCount, uint32_t(r));
    for (auto& row : s.memRows) {
        writeMemorizationInfo(rowAt(o, pos, kMemorizationInfoSize), row);
        pos += kMemorizationInfoSize;
    }
    wr32(o, rec::memorizedOffset, uint32_t(pos));
    wr32(o, rec::memorizedCount, uint32_t(m));
    for (auto& res : s.memorized) {
        writeMemorizedSpell(rowAt(o, pos, kMemorizedSpellSize), {res, 1});
        pos += kMemorizedSpellSize;
    }
    wr32(o, rec::itemSlotsOffset, uint32_t(pos));
    writeItemSlotTable(rowAt(o, pos, kItemSlotTableSize), s.slotTable);
    pos += kItemSlotTableSize;
    wr32(o, rec::itemsOffset, uint32_t(pos));
    wr32(o, rec::itemsCount, uint32_t(i));
    for (auto& it : s.items) {
        writeItem(rowAt(o, pos, kItemEntrySize), {it.resource, it.quantity, it.itemFlags});
        pos += kItemEntrySize;
    }
    wr32(o, rec::effectsOffset, e ? uint32_t(pos) : 0);
    wr32(o, rec::effectsCount, uint32_t(e));
    pattern(b, pos, b.size(), uint8_t(s.seed + 3));
    return b;
}

std::vector<uint8_t> buildSavedGame(const GameSpec& s) {
    const size_t p = s.party.size(), n = s.nonParty.size();
    size_t size = kGameHeaderSize + p * kPartyEntrySize + n * kPartyEntrySize + s.tail.size();
    for (auto& e : s.party)
        size += e.record.size();
    for (auto& e : s.nonParty)
        size += e.record.size();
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
            e.setPaddedEntryName(list[i].entryName);
            copyBytes(o, rp, list[i].record, 0, list[i].record.size());
            rp += list[i].record.size();
        }
        return rp;
    };
    GameHeader h(o);
    h.setPartyGold(s.partyGold);
    h.setPartyOffset(kPartyListOffset);
    h.setPartyCount(uint32_t(p));
    pos = writeList(s.party, kGameHeaderSize, kGameHeaderSize + p * kPartyEntrySize);
    h.setNonPartyOffset(uint32_t(pos));
    h.setNonPartyCount(uint32_t(n));
    pos = writeList(s.nonParty, pos, pos + n * kPartyEntrySize);
    h.setTailOffset(uint32_t(pos));
    h.setTailInnerOffset(uint32_t(pos + s.tailInnerDistance));
    copyBytes(o, pos, s.tail, 0, s.tail.size());
    return b;
}

std::vector<uint8_t> buildExportedCharacter(const std::vector<uint8_t>& record, const std::string& name) {
    std::vector<uint8_t> b(kExportHeaderSize + record.size());
    pattern(b, 0, kExportHeaderSize, 0x61);
    MutableBytes o(b);
    ExportedCharacterFile f(o);
    f.setPaddedExportName(name);
    f.setExportRecordOffset(uint32_t(kExportHeaderSize));
    f.setExportRecordSize(uint32_t(record.size()));
    copyBytes(o, kExportHeaderSize, record, 0, record.size());
    return b;
}

// One character of the sample: what the record says about it beyond the
// tables of its RecordSpec.
struct Hero {
    RecordSpec layout;
    uint8_t classId = 2, race = 1, sex = 1, alignment = 0x22;
    uint16_t mageSpecialty = 0x4000;
    std::array<uint8_t, 7> abilities{}; // str, str bonus, int, wis, dex, con, cha
    uint32_t experience = 0, gold = 0;
    uint16_t hitPoints = 1;
    uint8_t animationLow = 0, animationHigh = 0x61;
    uint8_t armorClass = 10, thac0 = 20, attacks = 1, magicResistance = 0, lore = 10;
    std::array<uint8_t, 5> saves{};  // death, wands, polymorph, breath, spells
    std::array<uint8_t, 4> skills{}; // open locks, move silently, find traps, pick pockets
    std::array<uint8_t, 8> proficiency{};
    std::array<uint8_t, 8> firstClassProficiency{};
    std::array<uint8_t, 3> levels{1, 0, 0};
    uint8_t racialEnemy = 0;
    uint8_t flags = 0;
};

// Spell type of a resource name, as its third and fourth characters say.
uint16_t spellTypeOf(const std::string& res) {
    const std::string kind = res.substr(2, 2);
    return kind == "PR" ? 0 : kind == "WI" ? 1 : 2;
}

// The 17 rows the game keeps: priest levels 1-7, wizard levels 1-9, then the
// innate row, each counting its share of `memorized` (listed in row order).
std::vector<MemRow> gameRows(const std::array<uint16_t, 7>& priest, const std::array<uint16_t, 9>& wizard,
                             uint16_t innate, const std::vector<std::string>& memorized) {
    std::vector<MemRow> rows;
    auto add = [&](uint16_t type, uint16_t level, uint16_t canMemorize) {
        rows.push_back({level, canMemorize, canMemorize, type, 0, 0});
    };
    for (uint16_t l = 0; l < 7; ++l)
        add(0, l, priest[l]);
    for (uint16_t l = 0; l < 9; ++l)
        add(1, l, wizard[l]);
    add(2, 0, innate);
    uint32_t first = 0;
    for (MemRow& row : rows) {
        row.firstMemorized = first;
        for (const std::string& res : memorized) {
            const uint16_t type = spellTypeOf(res);
            const uint16_t level = type == 2 ? 0 : uint16_t(res[4] - '1');
            if (type == row.spellType && level == row.level) ++row.memorizedEntries;
        }
        first += row.memorizedEntries;
    }
    return rows;
}

std::vector<uint8_t> heroRecord(const Hero& h) {
    std::vector<uint8_t> b = buildRecord(h.layout);
    MutableBytes o(b);
    // The game stores each known spell with its level and type.
    CharacterRecord r(o);
    for (size_t k = 0; k < h.layout.knownSpells.size(); ++k) {
        const std::string& res = h.layout.knownSpells[k];
        writeKnownSpell(r.knownSpell(uint32_t(k)), {res, uint16_t(res[4] - '1'), spellTypeOf(res)});
    }
    wr32(o, rec::flags, h.flags);
    wr32(o, rec::experience, h.experience);
    wr32(o, rec::gold, h.gold);
    wr16(o, rec::hitPointsCopy, h.hitPoints);
    wr16(o, rec::baseHitPoints, h.hitPoints);
    wr8(o, rec::animationLow, h.animationLow);
    wr8(o, rec::animationHigh, h.animationHigh);
    wr8(o, rec::armorClass, h.armorClass);
    wr8(o, rec::thac0, h.thac0);
    wr8(o, rec::attacks, h.attacks);
    for (size_t i = 0; i < h.saves.size(); ++i)
        wr8(o, rec::saveDeath + i, h.saves[i]);
    wr8(o, rec::magicResistance, h.magicResistance);
    wr8(o, rec::lore, h.lore);
    for (size_t i = 0; i < h.skills.size(); ++i)
        wr8(o, rec::openLocks + i, h.skills[i]);
    for (size_t i = 0; i < h.proficiency.size(); ++i)
        wr8(o, rec::proficiencies + i, packProficiency(h.proficiency[i], h.firstClassProficiency[i]));
    for (size_t i = 0; i < h.levels.size(); ++i)
        wr8(o, rec::level1 + i, h.levels[i]);
    for (size_t i = 0; i < h.abilities.size(); ++i)
        wr8(o, rec::strength + i, h.abilities[i]);
    wr8(o, rec::racialEnemy, h.racialEnemy);
    wr16(o, rec::mageSpecialty, h.mageSpecialty);
    wr8(o, rec::race, h.race);
    wr8(o, rec::classId, h.classId);
    wr8(o, rec::sex, h.sex);
    wr8(o, rec::alignment, h.alignment);
    return b;
}

Hero maerwen() {
    Hero h;
    h.layout.recordName = "Maerwen";
    h.layout.seed = 0x11;
    h.layout.knownSpells = {"SPWI112", "SPWI116", "SPWI102", "SPWI114", "SPWI110", "SPWI212",
                            "SPWI211", "SPWI206", "SPWI304", "SPWI305", "SPWI401"};
    h.layout.memorized = {"SPWI112", "SPWI112", "SPWI116", "SPWI102", "SPWI212",
                          "SPWI211", "SPWI211", "SPWI304", "SPWI304", "SPWI401"};
    h.layout.memRows = gameRows({}, {4, 3, 2, 1, 0, 0, 0, 0, 0}, 0, h.layout.memorized);
    h.layout.place(0, {"HELM10", 0, 1}).place(1, {"CLCK12", 0, 1}).place(4, {"RING01", 0, 1});
    h.layout.place(6, {"AMUL15", 0, 1}).place(8, {"BOOT02", 0, 1}).place(9, {"STAF03", 0, 1});
    h.layout.place(17, {"CLCK01", 0, 1}).place(18, {"WAND03", 12, 1}).place(19, {"POTN08", 3, 1});
    h.layout.place(20, {"SCRL67", 2, 1}).place(21, {"BOOK65", 0, 1}).place(22, {"MISC24", 2, 1});
    h.layout.effects = 3;
    h.classId = 1;
    h.race = 2;
    h.sex = 2;
    h.alignment = 0x21;
    h.mageSpecialty = 0x0800;
    h.abilities = {9, 0, 18, 12, 16, 13, 14};
    h.experience = 62500;
    h.gold = 120;
    h.hitPoints = 28;
    h.animationLow = 0x11;
    h.animationHigh = 0x62;
    h.armorClass = 6;
    h.thac0 = 18;
    h.saves = {13, 9, 11, 13, 10};
    h.proficiency = {0, 0, 0, 0, 1, 0, 0, 1};
    h.levels = {7, 0, 0};
    return h;
}

Hero brannoch() {
    Hero h;
    h.layout.recordName = "Brannoch";
    h.layout.seed = 0x23;
    h.layout.memRows = gameRows({}, {}, 0, {});
    h.layout.place(0, {"HELM06", 0, 1}).place(1, {"PLAT02", 0, 1}).place(2, {"SHLD06", 0, 1});
    h.layout.place(3, {"BRAC06", 0, 1}).place(7, {"BELT02", 0, 1}).place(9, {"AX1H02", 0, 1});
    h.layout.place(10, {"HAMM01", 0, 1}).place(11, {"AX1H04", 0, 1}).place(18, {"POTN08", 4, 1});
    h.layout.place(21, {"MISC79", 0, 1}).place(22, {"MISC04", 0, 1});
    h.layout.effects = 2;
    h.race = 4;
    h.alignment = 0x12;
    h.abilities = {18, 76, 9, 11, 12, 18, 7};
    h.experience = 64000;
    h.gold = 450;
    h.hitPoints = 71;
    h.animationLow = 0x02;
    h.armorClass = 1;
    h.thac0 = 14;
    h.attacks = 7;
    h.saves = {8, 10, 9, 10, 11};
    h.proficiency = {0, 1, 0, 0, 2, 0, 5, 0};
    h.levels = {7, 0, 0};
    return h;
}

Hero ysolde() {
    Hero h;
    h.layout.recordName = "Ysolde";
    h.layout.seed = 0x35;
    h.layout.knownSpells = {"SPPR101", "SPPR103", "SPPR107", "SPPR109", "SPPR201",
                            "SPPR202", "SPPR208", "SPPR301", "SPPR303", "SPPR401"};
    h.layout.memorized = {"SPPR101", "SPPR103", "SPPR103", "SPPR109", "SPPR201",
                          "SPPR208", "SPPR208", "SPPR301", "SPPR303", "SPPR401"};
    h.layout.memRows = gameRows({4, 4, 2, 1, 0, 0, 0}, {}, 0, h.layout.memorized);
    h.layout.place(0, {"HELM01", 0, 1}).place(1, {"CHAN04", 0, 1}).place(2, {"SHLD04", 0, 1});
    h.layout.place(6, {"AMUL02", 0, 1}).place(9, {"BLUN04", 0, 1}).place(18, {"POTN08", 5, 1});
    h.layout.place(19, {"POTN02", 1, 1}).place(21, {"MISC55", 0, 1});
    h.layout.effects = 1;
    h.classId = 3;
    h.sex = 2;
    h.alignment = 0x11;
    h.abilities = {13, 0, 11, 18, 10, 15, 15};
    h.experience = 55000;
    h.gold = 75;
    h.hitPoints = 44;
    h.animationLow = 0x10;
    h.animationHigh = 0x60;
    h.armorClass = 3;
    h.thac0 = 16;
    h.saves = {7, 11, 10, 13, 12};
    h.proficiency = {0, 0, 0, 0, 3, 0, 0, 0};
    h.levels = {7, 0, 0};
    return h;
}

Hero tamsin() {
    Hero h;
    h.layout.recordName = "Tamsin";
    h.layout.seed = 0x47;
    h.layout.memRows = gameRows({}, {}, 0, {});
    h.layout.place(1, {"LEAT03", 0, 1}).place(4, {"RING06", 0, 1}).place(8, {"BOOT02", 0, 1});
    h.layout.place(9, {"SW1H08", 0, 1}).place(10, {"SLNG01", 0, 1}).place(13, {"BULL01", 40, 1});
    h.layout.place(17, {"CLCK04", 0, 1}).place(18, {"POTN08", 2, 1}).place(21, {"DAGG05", 12, 1});
    h.layout.place(22, {"MISC18", 1, 1}).place(23, {"MISC85", 0, 1});
    h.layout.effects = 1;
    h.classId = 4;
    h.race = 5;
    h.sex = 2;
    h.alignment = 0x32;
    h.abilities = {11, 0, 13, 9, 19, 14, 12};
    h.experience = 45000;
    h.gold = 310;
    h.hitPoints = 36;
    h.animationLow = 0x13;
    h.animationHigh = 0x63;
    h.armorClass = 5;
    h.thac0 = 17;
    h.saves = {9, 6, 8, 12, 7};
    h.skills = {65, 70, 45, 80};
    h.proficiency = {0, 2, 0, 0, 0, 0, 0, 1};
    h.levels = {8, 0, 0};
    return h;
}

Hero corvane() {
    Hero h;
    h.layout.recordName = "Corvane";
    h.layout.seed = 0x59;
    h.layout.knownSpells = {"SPIN108"};
    h.layout.memorized = {"SPIN108"};
    h.layout.memRows = gameRows({}, {}, 1, h.layout.memorized);
    h.layout.place(0, {"HELM02", 0, 1}).place(1, {"LEAT04", 0, 1}).place(9, {"BOW04", 0, 1});
    h.layout.place(10, {"SW1H05", 0, 1}).place(13, {"AROW01", 60, 1}).place(14, {"AROW02", 20, 1});
    h.layout.place(17, {"CLCK05", 0, 1}).place(18, {"POTN08", 3, 1});
    h.layout.effects = 2;
    h.classId = 12;
    h.race = 3;
    h.alignment = 0x21;
    h.abilities = {17, 0, 12, 14, 18, 16, 10};
    h.experience = 75000;
    h.gold = 95;
    h.hitPoints = 58;
    h.animationLow = 0x01;
    h.armorClass = 4;
    h.thac0 = 14;
    h.attacks = 7;
    h.saves = {10, 12, 11, 12, 13};
    h.skills = {0, 35, 0, 0};
    h.proficiency = {0, 0, 4, 0, 0, 0, 0, 0};
    h.levels = {7, 0, 0};
    h.racialEnemy = 110;
    return h;
}

// Dual-classed: a fighter of six levels who went on as a cleric.
Hero hesketh() {
    Hero h;
    h.layout.recordName = "Hesketh";
    h.layout.seed = 0x6B;
    h.layout.knownSpells = {"SPPR101", "SPPR103", "SPPR105", "SPPR202", "SPPR206"};
    h.layout.memorized = {"SPPR103", "SPPR103", "SPPR105", "SPPR206"};
    h.layout.memRows = gameRows({3, 2, 0, 0, 0, 0, 0}, {}, 0, h.layout.memorized);
    h.layout.place(1, {"CHAN02", 0, 1}).place(2, {"SHLD01", 0, 1}).place(9, {"BLUN05", 0, 1});
    h.layout.place(18, {"POTN08", 2, 1}).place(21, {"MISC49", 0, 1});
    h.layout.effects = 1;
    h.flags = 0x08;
    h.classId = 3;
    h.alignment = 0x11;
    h.abilities = {16, 0, 10, 16, 11, 15, 9};
    h.experience = 48000;
    h.gold = 40;
    h.hitPoints = 52;
    h.animationLow = 0x00;
    h.animationHigh = 0x60;
    h.armorClass = 4;
    h.thac0 = 15;
    h.saves = {8, 12, 11, 12, 13};
    h.proficiency = {0, 0, 0, 0, 2, 0, 0, 0};
    h.firstClassProficiency = {2, 0, 0, 0, 1, 0, 2, 0};
    h.levels = {6, 5, 0};
    return h;
}

// Characters met on the way, who wait outside the party.
Hero wanderer(const std::string& name, uint8_t seed, uint8_t classId, uint8_t animationHigh) {
    Hero h;
    h.layout.recordName = name;
    h.layout.seed = seed;
    h.layout.memRows = gameRows({}, {}, 0, {});
    h.layout.place(1, {"LEAT01", 0, 1}).place(9, {"DAGG01", 0, 1});
    h.classId = classId;
    h.abilities = {12, 0, 11, 10, 13, 12, 11};
    h.experience = 3000;
    h.gold = 10;
    h.hitPoints = 14;
    h.animationHigh = animationHigh;
    h.armorClass = 8;
    h.thac0 = 19;
    h.saves = {13, 14, 12, 15, 15};
    h.levels = {2, 0, 0};
    return h;
}

// Each member a step from the first, as the game lines a party up.
std::vector<EntrySpec> lineUp(const std::vector<std::pair<Hero, std::string>>& members,
                              const std::string& area, uint16_t x, uint16_t y) {
    std::vector<EntrySpec> out;
    for (size_t i = 0; i < members.size(); ++i)
        out.push_back({heroRecord(members[i].first), members[i].second, area, uint16_t(x + (i % 3) * 40),
                       uint16_t(y + (i / 3) * 40)});
    return out;
}

SampleFile chrFile(const std::string& file, Hero h, const std::string& name) {
    return {"Characters/" + file, buildExportedCharacter(heroRecord(h), name)};
}

} // namespace

std::vector<SampleFile> sampleGameFolder() {
    std::vector<SampleFile> files;
    const std::vector<EntrySpec> outsiders = {
        {heroRecord(wanderer("Garrow", 0x71, 2, 0x61)), "Garrow", "AR2300", 420, 700},
        {heroRecord(wanderer("Wenna", 0x73, 4, 0x63)), "Wenna", "AR2301", 387, 720},
        {heroRecord(wanderer("Ambry", 0x75, 1, 0x62)), "Old Ambry", "AR1400", 3606, 2343},
    };

    GameSpec full;
    full.party = lineUp({{maerwen(), ""},
                         {brannoch(), "Brannoch"},
                         {ysolde(), "Ysolde"},
                         {tamsin(), "Tamsin"},
                         {corvane(), "Corvane"},
                         {hesketh(), "Hesketh"}},
                        "AR2600", 1156, 632);
    full.nonParty = outsiders;
    full.partyGold = 2841;
    full.seed = 0x2A;
    files.push_back({"save/000000002-Thornwick Road/Wyrmhold.gam", buildSavedGame(full)});

    GameSpec early;
    early.party =
        lineUp({{maerwen(), ""}, {brannoch(), "Brannoch"}, {tamsin(), "Tamsin"}}, "AR1400", 3606, 2343);
    early.nonParty = {outsiders[0], outsiders[2]};
    early.partyGold = 187;
    early.seed = 0x2C;
    files.push_back({"save/000000001-Quick Save/Wyrmhold.gam", buildSavedGame(early)});

    Hero orsa = ysolde();
    orsa.layout.recordName = "Orsa";
    orsa.layout.seed = 0x7D;
    orsa.classId = 6;
    orsa.alignment = 0x11;
    orsa.layout.knownSpells = {"SPIN109"};
    orsa.layout.memorized = {"SPIN109"};
    orsa.layout.memRows = gameRows({}, {}, 1, orsa.layout.memorized);
    Hero rook = tamsin();
    rook.layout.recordName = "Rook";
    rook.layout.seed = 0x7F;
    rook.classId = 9;
    rook.sex = 1;
    rook.animationLow = 0x03;
    GameSpec multi;
    multi.party = lineUp({{orsa, ""}, {rook, "Rook"}, {brannoch(), "Brannoch"}, {corvane(), "Corvane"}},
                         "AR1900", 2160, 838);
    multi.partyGold = 960;
    multi.seed = 0x2E;
    files.push_back({"mpsave/000000001-Fenmarch Expedition/Wyrmhold.gam", buildSavedGame(multi)});

    Hero sable = tamsin();
    sable.layout.recordName = "Sable";
    sable.layout.seed = 0x81;
    sable.race = 2;
    sable.animationLow = 0x11;
    sable.gold = 530;
    files.push_back(chrFile("Brannoch.chr", brannoch(), "Brannoch"));
    files.push_back(chrFile("ysolde.chr", ysolde(), "Ysolde"));
    files.push_back(chrFile("Sable.chr", sable, "Sable"));
    return files;
}

} // namespace wh::sample
