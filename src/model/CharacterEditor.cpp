// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/CharacterEditor.h"

#include "catalog/CoreText.h"
#include "format/CharacterRecord.h"
#include "model/StateMembers.h"

#include <cstring>
#include <memory>
#include <new>
#include <unordered_map>
#include <utility>

namespace wh {

// Every text shown to the user stays word for word as players know it,
// typos included ("Unkown spell type"): do not correct them.

namespace {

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
    const ItemRow item = readItem(entry);
    const std::string& res = item.resource;
    size_t split = res.size() >= 2 ? res.size() - 2 : 0;
    std::string_view prefix = std::string_view(res).substr(0, split);
    std::string_view suffix = std::string_view(res).substr(split);
    copyText(slot.resPrefix, prefix);
    copyText(slot.resSuffix, suffix);
    slot.quantity = item.quantity;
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
        slot.identified = int16_t(item.itemFlags);
    }
}

} // namespace

std::string recordRefusal(Bytes record) {
    CharacterRecordView r(record);
    struct Table {
        const char* refusal; // whole, so a translation need not build it
        uint32_t offset;
        uint64_t count;
        size_t width;
    };
    const Table tables[] = {
        {QT_TRANSLATE_NOOP("wh::CoreText", "its known spell table lies outside the record."),
         r.knownSpellsOffset(), r.knownSpellsCount(), kKnownSpellSize},
        {QT_TRANSLATE_NOOP("wh::CoreText", "its memorization table lies outside the record."),
         r.memorizationOffset(), r.memorizationCount(), kMemorizationInfoSize},
        {QT_TRANSLATE_NOOP("wh::CoreText", "its memorized spell table lies outside the record."),
         r.memorizedOffset(), r.memorizedCount(), kMemorizedSpellSize},
        {QT_TRANSLATE_NOOP("wh::CoreText", "its item slot table lies outside the record."),
         r.itemSlotsOffset(), 1, kItemSlotTableSize},
        {QT_TRANSLATE_NOOP("wh::CoreText", "its item table lies outside the record."), r.itemsOffset(),
         r.itemsCount(), kItemEntrySize},
        {QT_TRANSLATE_NOOP("wh::CoreText", "its effect table lies outside the record."), r.effectsOffset(),
         r.effectsCount(), kEffectEntrySize},
    };
    for (const Table& t : tables)
        if (t.count != 0 && !fits(record.size(), t.offset, t.count * t.width)) return t.refusal;

    if (r.knownSpellsCount() > uint32_t(kKnownSpellSlots))
        return fillText(
            QT_TRANSLATE_NOOP("wh::CoreText", "it lists %1 known spells, and the editor holds at most %2."),
            {std::to_string(r.knownSpellsCount()), std::to_string(kKnownSpellSlots)});

    uint64_t rows = r.memorizationCount();
    bool innate = false;
    for (uint32_t i = 0; i < r.memorizationCount() && !innate; ++i)
        innate = readMemorizationInfo(r.memorizationInfo(i)).spellType == kSpellInnate;
    if (!innate) ++rows;
    if (rows > uint64_t(kMemorizationRows))
        return fillText(QT_TRANSLATE_NOOP("wh::CoreText",
                                          "it needs %1 spell level rows, and the editor holds at most %2."),
                        {std::to_string(rows), std::to_string(kMemorizationRows)});
    return {};
}

namespace {

// Where the rebuilt record puts each table: one after the other, in the
// order the header lists them.
struct TableLayout {
    uint64_t known, rows, memorized, items, effects;
    uint64_t size;
    uint32_t knownAt, rowsAt, memorizedAt, slotsAt, itemsAt, effectsAt;
};

TableLayout layTables(const CharacterEditState& s, uint64_t effects) {
    TableLayout t{};
    t.known = uint64_t(KnownSpellCount(s));
    t.rows = uint64_t(s.memorizationRowCount);
    t.memorized = uint64_t(MemorizedSpellCount(s));
    t.items = uint64_t(ItemCount(s));
    t.effects = effects;
    t.size = kRecordHeaderSize + kKnownSpellSize * t.known + kMemorizationInfoSize * t.rows +
             kMemorizedSpellSize * t.memorized + kItemSlotTableSize + kItemEntrySize * t.items +
             kEffectEntrySize * t.effects;
    // Only used once the size is known to fit in 32 bits.
    t.knownAt = uint32_t(kRecordHeaderSize);
    t.rowsAt = uint32_t(t.knownAt + kKnownSpellSize * t.known);
    t.memorizedAt = uint32_t(t.rowsAt + kMemorizationInfoSize * t.rows);
    t.slotsAt = uint32_t(t.memorizedAt + kMemorizedSpellSize * t.memorized);
    t.itemsAt = uint32_t(t.slotsAt + kItemSlotTableSize);
    t.effectsAt = uint32_t(t.itemsAt + kItemEntrySize * t.items);
    return t;
}

void writeTablePositions(MutableBytes o, const TableLayout& t) {
    wr32(o, rec::knownSpellsOffset, t.knownAt);
    wr32(o, rec::knownSpellsCount, uint32_t(t.known));
    wr32(o, rec::memorizationOffset, t.rowsAt);
    wr32(o, rec::memorizationCount, uint32_t(t.rows));
    wr32(o, rec::memorizedOffset, t.memorizedAt);
    wr32(o, rec::memorizedCount, uint32_t(t.memorized));
    wr32(o, rec::itemSlotsOffset, t.slotsAt);
    wr32(o, rec::itemsOffset, t.itemsAt);
    wr32(o, rec::itemsCount, uint32_t(t.items));
    // Without effects the old offset stays, as it came.
    if (t.effects != 0) wr32(o, rec::effectsOffset, t.effectsAt);
}

void writeKnownSpells(MutableBytes o, size_t pos, const CharacterEditState& s) {
    for (const auto& slot : s.knownSpells) {
        if (!slot.used()) continue;
        const std::string_view res = slotResource(slot);
        writeKnownSpell(rowAt(o, pos, kKnownSpellSize),
                        {std::string(res), uint16_t(SpellLevelOf(res)), uint16_t(slot.spellType)});
        pos += kKnownSpellSize;
    }
}

// Each row counts the copies of the spells of its type and level; the state
// keeps the counts written.
void writeMemorizationRows(MutableBytes o, size_t pos, CharacterEditState& s) {
    struct Counted {
        int type, level, copies;
    };
    std::vector<Counted> counted;
    counted.reserve(size_t(KnownSpellCount(s)));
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
        writeMemorizationInfo(rowAt(o, pos, kMemorizationInfoSize), row);
        pos += kMemorizationInfoSize;
    }
}

void writeMemorizedSpells(MutableBytes o, size_t pos, const CharacterEditState& s) {
    for (const auto& slot : s.knownSpells) {
        if (!slot.used()) continue;
        const MemorizedSpellRow row{std::string(slotResource(slot))};
        for (int c = copiesOf(slot); c > 0; --c) {
            writeMemorizedSpell(rowAt(o, pos, kMemorizedSpellSize), row);
            pos += kMemorizedSpellSize;
        }
    }
}

// Each used position points at its item; items are numbered in position order.
void writeItemSlots(MutableBytes o, size_t pos, const CharacterEditState& s) {
    std::array<uint16_t, kItemSlotCount> slots{};
    uint16_t counter = 0;
    for (int j = 0; j < kItemSlotCount; ++j)
        slots[size_t(j)] = s.inventory[size_t(j)].empty() ? kEmptyItemSlot : counter++;
    writeItemSlotTable(rowAt(o, pos, kItemSlotTableSize), slots);
}

void writeItems(MutableBytes o, size_t pos, const CharacterEditState& s) {
    for (const auto& slot : s.inventory) {
        if (slot.empty()) continue;
        writeItem(rowAt(o, pos, kItemEntrySize),
                  {slot.resource(), slot.quantity, uint16_t(slot.identified != 0 ? 1 : 0)});
        pos += kItemEntrySize;
    }
}

void writeScalars(MutableBytes o, const CharacterEditState& s, bool exportedCharacter) {
    if (exportedCharacter) wr32(o, rec::gold, s.gold);
    for (const StateMember& m : stateMembers()) {
        switch (m.width) {
        case 1:
            wr8(o, m.offset, uint8_t(m.get(s)));
            break;
        case 2:
            wr16(o, m.offset, uint16_t(m.get(s)));
            break;
        case 4:
            wr32(o, m.offset, uint32_t(m.get(s)));
            break;
        }
    }
    wr16(o, rec::hitPointsCopy, uint16_t(s.hitPoints));
    for (int p = 0; p < kProficiencies; ++p)
        wr8(o, rec::proficiencies + size_t(p),
            packProficiency(s.proficiency[size_t(p)], s.firstClassProficiency[size_t(p)]));
}

// The known and memorized spells; what stops the decode, if anything.
std::optional<DecodeFailure> decodeSpells(const CharacterRecordView& r, CharacterEditState& s) {
    s.knownSpells.fill(KnownSpellSlot{});
    for (uint32_t j = 0; j < r.knownSpellsCount(); ++j) {
        const std::string res = readKnownSpell(r.knownSpell(j)).resource;
        if (!AddKnownSpell(res, s.knownSpells[j]))
            return DecodeFailure{QT_TRANSLATE_NOOP("wh::CoreText", "Unknown spell type. Cannot load."),
                                 QT_TRANSLATE_NOOP("wh::CoreText", "Warning")};
    }
    // The known spells fill the first slots, so the first used slot of a name
    // is the first one indexed and the first free slot is the next after them.
    std::unordered_map<std::string, int> firstSlot;
    firstSlot.reserve(size_t(r.knownSpellsCount()) * 2);
    for (uint32_t j = 0; j < r.knownSpellsCount(); ++j)
        firstSlot.emplace(std::string(slotResource(s.knownSpells[j])), int(j));
    size_t nextFree = r.knownSpellsCount();
    for (uint32_t j = 0; j < r.memorizedCount(); ++j) {
        const std::string res = readMemorizedSpell(r.memorizedSpell(j)).resource;
        auto found = firstSlot.find(res);
        KnownSpellSlot* known = found != firstSlot.end() ? &s.knownSpells[size_t(found->second)] : nullptr;
        if (!known) {
            if (nextFree >= s.knownSpells.size())
                return DecodeFailure{
                    QT_TRANSLATE_NOOP(
                        "wh::CoreText",
                        "Error adding a memorized spell to the list of known spells. Cannot Load."),
                    kAppTitle};
            known = &s.knownSpells[nextFree];
            if (!AddKnownSpell(res, *known))
                return DecodeFailure{QT_TRANSLATE_NOOP("wh::CoreText", "Unkown spell type. Cannot load."),
                                     kAppTitle};
            firstSlot.emplace(std::string(slotResource(*known)), int(nextFree++));
        }
        ++known->timesMemorized;
    }
    return std::nullopt;
}

} // namespace

std::optional<DecodeFailure> spellFailure(Bytes record) {
    if (!recordRefusal(record).empty()) return std::nullopt;
    // The state is large; a trial decode keeps it off the stack.
    auto s = std::make_unique<CharacterEditState>();
    return decodeSpells(CharacterRecordView(record), *s);
}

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
    if (doc_.partyBuffers()[size_t(index)].empty()) return false;
    return doc_.isExportedCharacter() || std::as_const(doc_).partyEntry(index).has_value();
}

bool CharacterEditor::DecodeCharacter(int index) {
    if (!validIndex(index)) return false;
    Bytes record(doc_.partyBuffers()[size_t(index)].data);
    CharacterRecordView r(record);

    std::string refusal = recordRefusal(record);
    if (!refusal.empty()) {
        decoded_ = -1;
        doc_.messages().warn(
            fillText(QT_TRANSLATE_NOOP("wh::CoreText", "The record of %1 cannot be edited: %2 The "
                                                       "rest of the file can still be edited."),
                     {capitalizeName(doc_.characterName(index)), refusal}));
        return false;
    }

    CharacterEditState& s = state;
    s = CharacterEditState{};
    decodeScalars(index, r, s);
    form_->writeForm(s);
    decodeItems(r, s);
    decodeMemorizationRows(r, s);
    if (const auto failure = decodeSpells(r, s)) {
        decoded_ = -1;
        doc_.messages().warn(failure->text, failure->title);
        form_->resetView();
        return false;
    }
    decoded_ = index;
    version_ = doc_.contentsVersion();
    followDocument();
    // A member committed with changes keeps the state it was opened with.
    if (!changed_[size_t(index)]) {
        baseline_[size_t(index)] = state;
        hasBaseline_[size_t(index)] = true;
    }
    return true;
}

void CharacterEditor::followDocument() {
    if (trackedVersion_ == doc_.contentsVersion()) return;
    trackedVersion_ = doc_.contentsVersion();
    hasBaseline_.fill(false);
    changed_.fill(false);
    edited_ = false;
}

bool CharacterEditor::hasChanges() {
    followDocument();
    if (edited_) return true;
    for (bool c : changed_)
        if (c) return true;
    const int d = decodedIndex();
    if (d < 0) return false;
    if (!hasBaseline_[size_t(d)] || state != baseline_[size_t(d)]) return true;
    return !form_->showsState(state);
}

void CharacterEditor::noteEdit() {
    followDocument();
    edited_ = true;
}

void CharacterEditor::markSaved() {
    followDocument();
    edited_ = false;
    changed_.fill(false);
    hasBaseline_.fill(false);
    const int d = decodedIndex();
    if (d < 0) return;
    baseline_[size_t(d)] = state;
    hasBaseline_[size_t(d)] = true;
}

void CharacterEditor::decodeScalars(int index, const CharacterRecordView& r, CharacterEditState& s) {
    const Bytes record = r.bytes();
    if (doc_.isExportedCharacter()) {
        s.gold = rd32(record, rec::gold);
    } else {
        const CWHEditDoc& doc = doc_;
        PartyEntryView e = *doc.partyEntry(index);
        s.areaName = e.areaName();
        s.positionX = e.positionX();
        s.positionY = e.positionY();
        s.gold = doc.header()->partyGold();
    }

    s.dualClassEnabled = dualClassFlagSet(r.flags());
    for (const StateMember& m : stateMembers()) {
        switch (m.width) {
        case 1:
            m.set(s, rd8(record, m.offset));
            break;
        case 2:
            m.set(s, rd16(record, m.offset));
            break;
        case 4:
            m.set(s, rd32(record, m.offset));
            break;
        }
    }
    for (int p = 0; p < kProficiencies; ++p) {
        uint8_t b = rd8(record, rec::proficiencies + size_t(p));
        s.proficiency[size_t(p)] = currentProficiencyOf(b);
        s.firstClassProficiency[size_t(p)] = firstClassProficiencyOf(b);
    }
}

void CharacterEditor::decodeItems(const CharacterRecordView& r, CharacterEditState& s) {
    s.inventory.fill(InventorySlot{});
    form_->fillPositionRows(s);
    Bytes slots = r.itemSlotTable();
    for (uint32_t k = 0; k < r.itemsCount(); ++k) {
        int at = -1;
        for (int j = 0; j < kItemSlotCount && at < 0; ++j)
            if (readItemSlot(slots, j) == k) at = j;
        if (at < 0) {
            doc_.messages().warn(QT_TRANSLATE_NOOP("wh::CoreText", "Unknown equipment position."));
            continue;
        }
        decodeItem(r.itemEntry(k), s.inventory[size_t(at)]);
        form_->refreshPositionRow(s, at);
    }
}

void CharacterEditor::decodeMemorizationRows(const CharacterRecordView& r, CharacterEditState& s) {
    s.memorizationRows.fill(MemorizationInfo{});
    s.memorizationRowCount = int(r.memorizationCount());
    bool innate = false;
    for (uint32_t i = 0; i < r.memorizationCount(); ++i) {
        MemorizationInfo& m = s.memorizationRows[i];
        m = readMemorizationInfo(r.memorizationInfo(i));
        innate = innate || m.spellType == kSpellInnate;
    }
    // Innate abilities need a row for the rebuild to count them in.
    if (!innate) s.memorizationRows[size_t(s.memorizationRowCount++)].spellType = kSpellInnate;
}

RebuildResult CharacterEditor::RebuildCharacter(int index) {
    // A character whose decode was refused or failed has no state to commit.
    if (!validIndex(index) || index != decoded_) return RebuildResult::Skipped;

    // Read the form first: a value it refuses must not reach the record.
    CharacterEditState s = state;
    if (!form_->readForm(s)) return RebuildResult::FormRefused;
    followDocument();
    // Before the rebuild recounts the memorization rows.
    const bool differs = !hasBaseline_[size_t(index)] || s != baseline_[size_t(index)];

    Bytes old(doc_.partyBuffers()[size_t(index)].data);
    CharacterRecordView r(old);
    if (RecordLength(old) != old.size()) {
        doc_.messages().warn(
            QT_TRANSLATE_NOOP("wh::CoreText",
                              "There has been an error recreating the game information from the "
                              "source buffer. Unable to save the changes."),
            QT_TRANSLATE_NOOP("wh::CoreText", "Warning"));
        return RebuildResult::SourceBroken;
    }

    const TableLayout t = layTables(s, r.effectsCount());
    std::vector<uint8_t> out;
    try {
        // A record's size is stored in 32 bits.
        if (t.size > UINT32_MAX) throw std::bad_alloc();
        out.resize(size_t(t.size));
    } catch (const std::bad_alloc&) {
        doc_.messages().warn(
            QT_TRANSLATE_NOOP("wh::CoreText", "Cannot create copy buffer. Unable to save data."));
        return RebuildResult::NoMemory;
    }
    MutableBytes o(out);

    copyBytes(o, 0, old, 0, kRecordHeaderSize);
    writeTablePositions(o, t);
    writeKnownSpells(o, t.knownAt, s);
    writeMemorizationRows(o, t.rowsAt, s);
    writeMemorizedSpells(o, t.memorizedAt, s);
    writeItemSlots(o, t.slotsAt, s);
    writeItems(o, t.itemsAt, s);
    const size_t effectsSize = size_t(kEffectEntrySize * t.effects);
    copyBytes(o, t.effectsAt, old, old.size() - effectsSize, effectsSize);
    writeScalars(o, s, doc_.isExportedCharacter());

    doc_.replacePartyBuffer(index, std::move(out));
    if (!doc_.isExportedCharacter()) {
        doc_.header()->setPartyGold(s.gold);
        PartyEntryView entry = *std::as_const(doc_).partyEntry(index);
        if (s.areaName != entry.areaName() || uint16_t(s.positionX) != entry.positionX() ||
            uint16_t(s.positionY) != entry.positionY())
            doc_.moveParty(s.areaName, uint16_t(s.positionX), uint16_t(s.positionY));
    }
    state = std::move(s);
    changed_[size_t(index)] = differs;
    // Unchanged, the recounted state is what a decode of the new record gives.
    if (!differs) baseline_[size_t(index)] = state;
    return RebuildResult::Done;
}

} // namespace wh
