#include "model/CharacterEditor.h"

#include "format/CharacterRecord.h"

#include <cstring>
#include <new>
#include <unordered_map>

namespace wh {

// Every text shown to the user stays word for word as players know it,
// typos included ("Unkown spell type"): do not correct them.

namespace {

// The one-byte scalars, decoded from and written back to the same offset.
struct ByteField {
    size_t offset;
    int CharacterEditState::*member;
};
constexpr ByteField kByteFields[] = {
    {rec::strength, &CharacterEditState::strength},
    {rec::strengthBonus, &CharacterEditState::strengthBonus},
    {rec::intelligence, &CharacterEditState::intelligence},
    {rec::wisdom, &CharacterEditState::wisdom},
    {rec::dexterity, &CharacterEditState::dexterity},
    {rec::constitution, &CharacterEditState::constitution},
    {rec::charisma, &CharacterEditState::charisma},
    {rec::animationLow, &CharacterEditState::animationLow},
    {rec::animationHigh, &CharacterEditState::animationHigh},
    {rec::sex, &CharacterEditState::sex},
    {rec::race, &CharacterEditState::race},
    {rec::classId, &CharacterEditState::classId},
    {rec::alignment, &CharacterEditState::alignment},
    {rec::armorClass, &CharacterEditState::armorClass},
    {rec::thac0, &CharacterEditState::thac0},
    {rec::attacks, &CharacterEditState::attacks},
    {rec::magicResistance, &CharacterEditState::magicResistance},
    {rec::lore, &CharacterEditState::lore},
    {rec::racialEnemy, &CharacterEditState::racialEnemy},
    {rec::saveDeath, &CharacterEditState::saveDeath},
    {rec::saveWands, &CharacterEditState::saveWands},
    {rec::savePolymorph, &CharacterEditState::savePolymorph},
    {rec::saveBreath, &CharacterEditState::saveBreath},
    {rec::saveSpells, &CharacterEditState::saveSpells},
    {rec::openLocks, &CharacterEditState::openLocks},
    {rec::moveSilently, &CharacterEditState::moveSilently},
    {rec::findTraps, &CharacterEditState::findTraps},
    {rec::pickPockets, &CharacterEditState::pickPockets},
    {rec::level1, &CharacterEditState::level1},
    {rec::level2, &CharacterEditState::level2},
    {rec::level3, &CharacterEditState::level3},
};

template <size_t N> void copyText(char (&dst)[N], std::string_view src) {
    size_t n = std::min(src.size(), N - 1);
    std::memcpy(dst, src.data(), n);
    std::memset(dst + n, 0, N - n);
}

std::string_view slotResource(const KnownSpellSlot& s) {
    return std::string_view(s.resource, strnlen(s.resource, sizeof s.resource));
}

// Copies of a known spell in the memorized table: an innate ability is always
// there at least once.
int copiesOf(const KnownSpellSlot& s) {
    if (s.timesMemorized > 0) return s.timesMemorized;
    return s.spellType == kSpellInnate ? 1 : 0;
}

void decodeItem(Bytes entry, InventorySlot& slot) {
    std::string res = rdText(entry, itemEntry::resource, kResourceWidth);
    size_t split = res.size() >= 2 ? res.size() - 2 : 0;
    std::string_view prefix = std::string_view(res).substr(0, split);
    std::string_view suffix = std::string_view(res).substr(split);
    copyText(slot.resPrefix, prefix);
    copyText(slot.resSuffix, suffix);
    slot.quantity = rd16(entry, itemEntry::quantity);
    if (auto row = findItem(prefix, suffix)) {
        const ItemCatalogEntry& e = itemRow(*row);
        slot.category = e.category;
        copyText(slot.displayName,
                 std::string_view(e.displayName, strnlen(e.displayName, sizeof e.displayName)));
        slot.catalogValue = e.hasQuantity;
        slot.identified = 1;
    } else {
        slot.category = kItemCategoryUnknown;
        copyText(slot.displayName, "Unknown:" + res);
        slot.catalogValue = 0;
        slot.identified = int16_t(rd16(entry, itemEntry::itemFlags));
    }
}

// Why a record cannot be decoded without reading outside it or overfilling
// the state's tables; empty when it can.
std::string recordRefusal(Bytes record) {
    CharacterRecordView r(record);
    struct Table {
        const char* name;
        uint32_t offset;
        uint64_t count;
        size_t width;
    };
    const Table tables[] = {
        {"known spell", r.knownSpellsOffset(), r.knownSpellsCount(), kKnownSpellSize},
        {"memorization", r.memorizationOffset(), r.memorizationCount(), kMemorizationInfoSize},
        {"memorized spell", r.memorizedOffset(), r.memorizedCount(), kMemorizedSpellSize},
        {"item slot", r.itemSlotsOffset(), 1, kItemSlotTableSize},
        {"item", r.itemsOffset(), r.itemsCount(), kItemEntrySize},
        {"effect", r.effectsOffset(), r.effectsCount(), kEffectEntrySize},
    };
    for (const Table& t : tables)
        if (t.count != 0 && !fits(record.size(), t.offset, t.count * t.width))
            return std::string("its ") + t.name + " table lies outside the record.";

    if (r.knownSpellsCount() > uint32_t(kKnownSpellSlots))
        return "it lists " + std::to_string(r.knownSpellsCount()) +
               " known spells, and the editor holds at most " + std::to_string(kKnownSpellSlots) + ".";

    uint64_t rows = r.memorizationCount();
    bool innate = false;
    for (uint32_t i = 0; i < r.memorizationCount() && !innate; ++i)
        innate = rd16(r.memorizationInfo(i), memInfo::spellType) == kSpellInnate;
    if (!innate) ++rows;
    if (rows > uint64_t(kMemorizationRows))
        return "it needs " + std::to_string(rows) + " spell level rows, and the editor holds at most " +
               std::to_string(kMemorizationRows) + ".";
    return {};
}

} // namespace

bool AddKnownSpell(std::string_view resource, KnownSpellSlot& slot) {
    copyText(slot.resource, resource);
    std::string_view res = slotResource(slot);
    int row = findSpell(res);
    if (row < kSpellCatalogRows) {
        slot.catalogIndex = row;
        slot.spellType = spellRow(row).type;
        return true;
    }
    std::string kind(res.substr(0, 4));
    for (char& c : kind)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    if (kind == "SPWI")
        slot.spellType = kSpellWizard;
    else if (kind == "SPIN")
        slot.spellType = kSpellInnate;
    else if (kind == "SPPR")
        slot.spellType = kSpellPriest;
    else
        return false;
    slot.catalogIndex = kSpellCatalogRows;
    return true;
}

int KnownSpellCount(const CharacterEditState& s) {
    int n = 0;
    for (const auto& k : s.knownSpells)
        n += k.used();
    return n;
}

int MemorizedSpellCount(const CharacterEditState& s) {
    int64_t n = 0;
    for (const auto& k : s.knownSpells)
        if (k.used()) n += copiesOf(k);
    // Saturates; the rebuild refuses a record that large anyway.
    return int(std::min<int64_t>(n, INT32_MAX));
}

int ItemCount(const CharacterEditState& s) {
    int n = 0;
    for (const auto& slot : s.inventory)
        n += !slot.empty();
    return n;
}

bool CharacterEditor::validIndex(int index) {
    if (doc_.contentsVersion() != version_) decoded_ = -1;
    if (index < 0 || index >= doc_.characterCount()) return false;
    if (doc_.partyBuffers[size_t(index)].empty()) return false;
    return doc_.isExportedCharacter || doc_.partyEntry(index).has_value();
}

bool CharacterEditor::DecodeCharacter(int index) {
    if (!validIndex(index)) return false;
    Bytes record(doc_.partyBuffers[size_t(index)].data);
    CharacterRecordView r(record);

    std::string refusal = recordRefusal(record);
    if (!refusal.empty()) {
        decoded_ = -1;
        doc_.messages().warn("The record of " + capitalizeName(doc_.characterName(index)) +
                             " cannot be edited: " + refusal + " The rest of the file can still be edited.");
        return false;
    }

    CharacterEditState& s = state;
    s = CharacterEditState{};
    if (doc_.isExportedCharacter) {
        s.gold = rd32(record, rec::gold);
    } else {
        PartyEntry e = *doc_.partyEntry(index);
        s.areaName = e.areaName();
        s.positionX = e.positionX();
        s.positionY = e.positionY();
        s.gold = doc_.header()->partyGold();
    }

    s.dualClassEnabled = int8_t(uint8_t(r.flags())) >= 8;
    for (const ByteField& f : kByteFields)
        s.*f.member = rd8(record, f.offset);
    s.experience = rd32(record, rec::experience);
    s.hitPoints = rd16(record, rec::baseHitPoints);
    s.mageSpecialty = rd16(record, rec::mageSpecialty);
    for (int p = 0; p < kProficiencies; ++p) {
        uint8_t b = rd8(record, rec::proficiencies + size_t(p));
        s.proficiency[size_t(p)] = b & 7;
        s.firstClassProficiency[size_t(p)] = (b >> 3) & 7;
    }
    form_->writeForm(s);

    s.inventory.fill(InventorySlot{});
    form_->fillPositionRows(s);
    Bytes slots = r.itemSlotTable();
    for (uint32_t k = 0; k < r.itemsCount(); ++k) {
        int at = -1;
        for (int j = 0; j < kInventorySlots && at < 0; ++j)
            if (rd16(slots, size_t(2 * j)) == k) at = j;
        if (at < 0) {
            doc_.messages().warn("Unknown equipment position.");
            continue;
        }
        decodeItem(r.itemEntry(k), s.inventory[size_t(at)]);
        form_->refreshPositionRow(s, at);
    }

    s.knownSpells.fill(KnownSpellSlot{});
    s.memorizationRows.fill(MemorizationInfo{});
    s.memorizationRowCount = int(r.memorizationCount());
    bool innate = false;
    for (uint32_t i = 0; i < r.memorizationCount(); ++i) {
        Bytes row = r.memorizationInfo(i);
        MemorizationInfo& m = s.memorizationRows[i];
        m.level = rd16(row, memInfo::level);
        m.canMemorize = rd16(row, memInfo::canMemorize);
        m.canMemorizeNow = rd16(row, memInfo::canMemorizeNow);
        m.spellType = rd16(row, memInfo::spellType);
        m.firstMemorized = rd32(row, memInfo::firstMemorized);
        m.memorizedEntries = rd32(row, memInfo::memorizedEntries);
        innate = innate || m.spellType == kSpellInnate;
    }
    // Innate abilities need a row for the rebuild to count them in.
    if (!innate) s.memorizationRows[size_t(s.memorizationRowCount++)].spellType = kSpellInnate;

    auto fail = [&](const std::string& text, const std::string& title) {
        decoded_ = -1;
        doc_.messages().warn(text, title);
        form_->resetView();
        return false;
    };
    for (uint32_t j = 0; j < r.knownSpellsCount(); ++j) {
        std::string res = rdText(r.knownSpell(j), knownSpell::resource, kResourceWidth);
        if (!AddKnownSpell(res, s.knownSpells[j])) return fail("Unknown spell type. Cannot load.", "Warning");
    }
    // The known spells fill the first slots, so the first used slot of a name
    // is the first one indexed and the first free slot is the next after them.
    std::unordered_map<std::string, int> firstSlot;
    firstSlot.reserve(size_t(r.knownSpellsCount()) * 2);
    for (uint32_t j = 0; j < r.knownSpellsCount(); ++j)
        firstSlot.emplace(std::string(slotResource(s.knownSpells[j])), int(j));
    size_t nextFree = r.knownSpellsCount();
    for (uint32_t j = 0; j < r.memorizedCount(); ++j) {
        std::string res = rdText(r.memorizedSpell(j), memorized::resource, kResourceWidth);
        auto found = firstSlot.find(res);
        KnownSpellSlot* known = found != firstSlot.end() ? &s.knownSpells[size_t(found->second)] : nullptr;
        if (!known) {
            if (nextFree >= s.knownSpells.size())
                return fail("Error adding a memorized spell to the list of known spells. Cannot Load.",
                            kAppTitle);
            known = &s.knownSpells[nextFree];
            if (!AddKnownSpell(res, *known)) return fail("Unkown spell type. Cannot load.", kAppTitle);
            firstSlot.emplace(std::string(slotResource(*known)), int(nextFree++));
        }
        ++known->timesMemorized;
    }
    decoded_ = index;
    version_ = doc_.contentsVersion();
    return true;
}

RebuildResult CharacterEditor::RebuildCharacter(int index) {
    // A character whose decode was refused or failed has no state to commit.
    if (!validIndex(index) || index != decoded_) return RebuildResult::Skipped;

    // Read the form first: a value it refuses must not reach the record.
    CharacterEditState s = state;
    if (!form_->readForm(s)) return RebuildResult::FormRefused;

    Bytes old(doc_.partyBuffers[size_t(index)].data);
    CharacterRecordView r(old);
    if (RecordLength(old) != old.size()) {
        doc_.messages().warn(
            "There has been an error recreating the game information from the source buffer. "
            "Unable to save the changes.",
            "Warning");
        return RebuildResult::SourceBroken;
    }

    const uint64_t k = uint64_t(KnownSpellCount(s)), rows = uint64_t(s.memorizationRowCount),
                   m = uint64_t(MemorizedSpellCount(s)), items = uint64_t(ItemCount(s)), e = r.effectsCount();
    const uint64_t size = kRecordHeaderSize + kKnownSpellSize * k + kMemorizationInfoSize * rows +
                          kMemorizedSpellSize * m + kItemSlotTableSize + kItemEntrySize * items +
                          kEffectEntrySize * e;
    std::vector<uint8_t> out;
    try {
        // A record's size is stored in 32 bits.
        if (size > UINT32_MAX) throw std::bad_alloc();
        out.resize(size_t(size));
    } catch (const std::bad_alloc&) {
        doc_.messages().warn("Cannot create copy buffer. Unable to save data.");
        return RebuildResult::NoMemory;
    }
    MutableBytes o(out);

    copyBytes(o, 0, old, 0, kRecordHeaderSize);
    const uint32_t knownAt = uint32_t(kRecordHeaderSize), rowsAt = uint32_t(knownAt + kKnownSpellSize * k),
                   memorizedAt = uint32_t(rowsAt + kMemorizationInfoSize * rows),
                   slotsAt = uint32_t(memorizedAt + kMemorizedSpellSize * m),
                   itemsAt = uint32_t(slotsAt + kItemSlotTableSize);
    wr32(o, rec::knownSpellsOffset, knownAt);
    wr32(o, rec::knownSpellsCount, uint32_t(k));
    wr32(o, rec::memorizationOffset, rowsAt);
    wr32(o, rec::memorizationCount, uint32_t(rows));
    wr32(o, rec::memorizedOffset, memorizedAt);
    wr32(o, rec::memorizedCount, uint32_t(m));
    wr32(o, rec::itemSlotsOffset, slotsAt);
    wr32(o, rec::itemsOffset, itemsAt);
    wr32(o, rec::itemsCount, uint32_t(items));
    if (e != 0) wr32(o, rec::effectsOffset, uint32_t(itemsAt + kItemEntrySize * items));

    size_t pos = knownAt;
    for (const auto& slot : s.knownSpells) {
        if (!slot.used()) continue;
        wrPadded(o, pos + knownSpell::resource, kResourceWidth, slotResource(slot));
        wr16(o, pos + knownSpell::level, uint16_t(SpellLevelOf(slotResource(slot))));
        wr16(o, pos + knownSpell::spellType, uint16_t(slot.spellType));
        pos += kKnownSpellSize;
    }

    // Each row counts the copies of the spells of its type and level.
    struct Counted {
        int type, level, copies;
    };
    std::vector<Counted> counted;
    counted.reserve(size_t(k));
    for (const auto& slot : s.knownSpells)
        if (slot.used())
            counted.push_back({slot.spellType, SpellLevelOf(slotResource(slot)), copiesOf(slot)});
    for (int i = 0; i < s.memorizationRowCount; ++i) {
        MemorizationInfo& row = s.memorizationRows[size_t(i)];
        int n = 0;
        for (const Counted& c : counted)
            if (c.type == int16_t(row.spellType) && c.level == int16_t(row.level)) n += c.copies;
        row.memorizedEntries = (row.memorizedEntries & 0xFFFF0000u) | uint16_t(n);
        if (row.spellType == kSpellInnate) row.canMemorize = row.canMemorizeNow = uint16_t(n);
        wr16(o, pos + memInfo::level, row.level);
        wr16(o, pos + memInfo::canMemorize, row.canMemorize);
        wr16(o, pos + memInfo::canMemorizeNow, row.canMemorizeNow);
        wr16(o, pos + memInfo::spellType, row.spellType);
        wr32(o, pos + memInfo::firstMemorized, row.firstMemorized);
        wr32(o, pos + memInfo::memorizedEntries, row.memorizedEntries);
        pos += kMemorizationInfoSize;
    }

    for (const auto& slot : s.knownSpells) {
        if (!slot.used()) continue;
        for (int c = copiesOf(slot); c > 0; --c) {
            wrPadded(o, pos + memorized::resource, kResourceWidth, slotResource(slot));
            wr32(o, pos + memorized::memorizedFlags, 1);
            pos += kMemorizedSpellSize;
        }
    }

    uint16_t counter = 0;
    for (int j = 0; j < kInventorySlots; ++j)
        wr16(o, pos + size_t(2 * j), s.inventory[size_t(j)].empty() ? kEmptyItemSlot : counter++);
    wr16(o, pos + itemSlots::selectedWeapon, 1000);
    wr16(o, pos + itemSlots::selectedWeaponAbility, 0);
    pos += kItemSlotTableSize;

    for (const auto& slot : s.inventory) {
        if (slot.empty()) continue;
        wrPadded(o, pos + itemEntry::resource, kResourceWidth, slot.resource());
        wr16(o, pos + itemEntry::quantity, slot.quantity);
        wr16(o, pos + itemEntry::itemFlags, slot.identified != 0 ? 1 : 0);
        pos += kItemEntrySize;
    }

    copyBytes(o, pos, old, old.size() - size_t(kEffectEntrySize * e), size_t(kEffectEntrySize * e));
    if (doc_.isExportedCharacter) wr32(o, rec::gold, s.gold);

    for (const ByteField& f : kByteFields)
        wr8(o, f.offset, uint8_t(s.*f.member));
    wr32(o, rec::experience, s.experience);
    wr16(o, rec::hitPointsCopy, uint16_t(s.hitPoints));
    wr16(o, rec::baseHitPoints, uint16_t(s.hitPoints));
    wr16(o, rec::mageSpecialty, uint16_t(s.mageSpecialty));
    for (int p = 0; p < kProficiencies; ++p)
        wr8(o, rec::proficiencies + size_t(p),
            uint8_t(s.firstClassProficiency[size_t(p)] * 8 + (s.proficiency[size_t(p)] & 7)));

    doc_.replacePartyBuffer(index, std::move(out));
    if (!doc_.isExportedCharacter) {
        doc_.header()->setPartyGold(s.gold);
        PartyEntry entry = *doc_.partyEntry(index);
        if (s.areaName != entry.areaName() || uint16_t(s.positionX) != entry.positionX() ||
            uint16_t(s.positionY) != entry.positionY())
            moveParty(MutableBytes(doc_.image), s.areaName, uint16_t(s.positionX), uint16_t(s.positionY));
    }
    state = std::move(s);
    return RebuildResult::Done;
}

} // namespace wh
