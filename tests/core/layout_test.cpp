// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/RawFields.h"
#include "format/Regions.h"
#include "model/CWHEditDoc.h"
#include "model/CharacterEditor.h"
#include "model/StateMembers.h"
#include "sample/SampleFolder.h"
#include "support/Fakes.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace wh;
using namespace wh::test;

namespace {

const FieldRegion* regionNamed(const Layout& layout, std::string_view name) {
    for (const FieldRegion& r : layout.regions)
        if (r.name == name) return &r;
    return nullptr;
}

uint32_t readAt(Bytes b, const FieldRegion& r) {
    return r.size == 1 ? rd8(b, r.offset) : r.size == 2 ? rd16(b, r.offset) : rd32(b, r.offset);
}

// Bytes that differ from one offset to the next, so a getter reading the
// wrong place gives another value.
std::vector<uint8_t> counting(size_t n) {
    std::vector<uint8_t> b(n);
    for (size_t i = 0; i < n; ++i)
        b[i] = uint8_t(i * 13 + 1);
    return b;
}

} // namespace

TEST(Layouts, EachCoversItsBytesExactlyOnce) {
    const std::pair<std::string_view, size_t> sizes[] = {
        {"gameHeader", 180}, {"partyEntry", 352},      {"recordHeader", 0x2D4}, {"exportHeader", 100},
        {"knownSpell", 12},  {"memorizationInfo", 16}, {"memorizedSpell", 12},  {"itemSlotTable", 80},
        {"itemEntry", 20},   {"effectEntry", 48},
    };
    ASSERT_EQ(layouts().size(), std::size(sizes));
    for (size_t i = 0; i < layouts().size(); ++i) {
        const Layout& l = *layouts()[i];
        SCOPED_TRACE(std::string(l.name));
        EXPECT_EQ(l.name, sizes[i].first);
        EXPECT_EQ(l.size, sizes[i].second);
        size_t at = 0;
        std::set<std::string_view> names;
        for (const FieldRegion& r : l.regions) {
            EXPECT_EQ(r.offset, at) << r.name << (r.offset < at ? " overlaps" : " leaves a gap before it");
            EXPECT_GT(r.size, 0u) << r.name;
            EXPECT_TRUE(names.insert(r.name).second) << r.name << " twice";
            EXPECT_FALSE(r.name.empty());
            EXPECT_TRUE(r.interpreted || (!r.structural && !r.text)) << r.name;
            at = r.offset + r.size;
        }
        EXPECT_EQ(at, l.size);
    }
}

// A NUL-ended name keeps a byte of its field for the NUL; a resource name is
// NUL-padded and may fill it. Record Fields and set raw.* both take the
// bound from the row.
TEST(RawRows, ATextTakesItsLengthAndNotOneMore) {
    const std::map<std::string_view, size_t> lengths = {
        {"areaName", 8}, {"entryName", 20}, {"recordName", 31}, {"exportName", 20}, {"resource", 8}};
    int texts = 0;
    for (const Layout* l : layouts()) {
        for (const RawRow& row : rawRows(*l)) {
            if (!row.text) continue;
            SCOPED_TRACE(std::string(l->name) + "." + std::string(row.name));
            ++texts;
            ASSERT_TRUE(lengths.count(row.name));
            EXPECT_EQ(row.textLength(), lengths.at(row.name));
            std::string why;
            const auto longest = rowBytes(row, std::string(row.textLength(), 'q'), why);
            ASSERT_TRUE(longest) << why;
            ASSERT_EQ(longest->size(), row.size);
            EXPECT_EQ(std::count(longest->begin(), longest->end(), 'q'), std::ptrdiff_t(row.textLength()));
            EXPECT_FALSE(rowBytes(row, std::string(row.textLength() + 1, 'q'), why));
            EXPECT_EQ(why, "at most " + std::to_string(row.textLength()) + " characters.");
        }
    }
    // The party entry's two, the record's name, the exported name, three resources.
    EXPECT_EQ(texts, 7);
}

// The views' getters, the edit state's members and the regions name the
// same bytes.
TEST(Layouts, ViewsAndStateMembersReadTheirRegions) {
    const auto header = counting(kGameHeaderSize);
    const GameHeaderView h(header);
    const std::pair<const char*, std::function<uint32_t()>> headerFields[] = {
        {"partyGold", [&] { return h.partyGold(); }},
        {"partyOffset", [&] { return h.partyOffset(); }},
        {"partyCount", [&] { return h.partyCount(); }},
        {"nonPartyOffset", [&] { return h.nonPartyOffset(); }},
        {"nonPartyCount", [&] { return h.nonPartyCount(); }},
        {"tailOffset", [&] { return h.tailOffset(); }},
        {"tailInnerOffset", [&] { return h.tailInnerOffset(); }},
    };
    for (const auto& [name, get] : headerFields) {
        const FieldRegion* r = regionNamed(gameHeaderLayout(), name);
        ASSERT_TRUE(r) << name;
        EXPECT_TRUE(r->interpreted) << name;
        EXPECT_EQ(get(), readAt(header, *r)) << name;
    }
    size_t headerFieldsInTable = 0;
    for (const FieldRegion& r : gameHeaderLayout().regions)
        headerFieldsInTable += r.interpreted;
    EXPECT_EQ(headerFieldsInTable, std::size(headerFields));

    auto entry = counting(kPartyEntrySize);
    entry[0x18 + 6] = 0; // area names are text
    entry[0xC0 + 9] = 0;
    const PartyEntryView e(entry);
    const std::pair<const char*, std::function<uint32_t()>> entryFields[] = {
        {"recordOffset", [&] { return e.recordOffset(); }},
        {"recordSize", [&] { return e.recordSize(); }},
        {"positionX", [&] { return e.positionX(); }},
        {"positionY", [&] { return e.positionY(); }},
        {"viewX", [&] { return e.viewX(); }},
        {"viewY", [&] { return e.viewY(); }},
    };
    for (const auto& [name, get] : entryFields) {
        const FieldRegion* r = regionNamed(partyEntryLayout(), name);
        ASSERT_TRUE(r) << name;
        EXPECT_EQ(get(), readAt(entry, *r)) << name;
    }
    const FieldRegion* area = regionNamed(partyEntryLayout(), "areaName");
    const FieldRegion* entryName = regionNamed(partyEntryLayout(), "entryName");
    ASSERT_TRUE(area && entryName);
    EXPECT_EQ(e.areaName(), rdText(entry, area->offset, area->size));
    EXPECT_EQ(e.entryName(), rdText(entry, entryName->offset, entryName->size));
    EXPECT_TRUE(area->text && entryName->text);

    auto exported = counting(kExportHeaderSize);
    exported[0x08 + 5] = 0;
    const ExportedCharacterFileView f(exported);
    const FieldRegion* exportName = regionNamed(exportHeaderLayout(), "exportName");
    const FieldRegion* recordOffset = regionNamed(exportHeaderLayout(), "exportRecordOffset");
    const FieldRegion* recordSize = regionNamed(exportHeaderLayout(), "exportRecordSize");
    ASSERT_TRUE(exportName && recordOffset && recordSize);
    EXPECT_EQ(f.exportName(), rdText(exported, exportName->offset, exportName->size));
    EXPECT_EQ(f.exportRecordOffset(), readAt(exported, *recordOffset));
    EXPECT_EQ(f.exportRecordSize(), readAt(exported, *recordSize));

    // Each number the record keeps for the edit state, under show's name.
    for (const StateMember& m : stateMembers()) {
        if (m.width == 0) continue;
        const FieldRegion* r = regionNamed(recordHeaderLayout(), m.name);
        ASSERT_TRUE(r) << m.name;
        EXPECT_EQ(r->offset, m.offset) << m.name;
        EXPECT_EQ(r->size, size_t(m.width)) << m.name;
        EXPECT_TRUE(r->interpreted) << m.name;
    }
}

// Each row writer against the bytes the layout calls for.
TEST(TableRows, WritersLayOutTheirFieldsAndReadersReadThemBack) {
    auto bytes = [](std::initializer_list<int> v) {
        std::vector<uint8_t> b;
        for (int x : v)
            b.push_back(uint8_t(x));
        return b;
    };
    std::vector<uint8_t> row(kKnownSpellSize, 0xAA);
    writeKnownSpell(row, {"SPWI112", 0, 1});
    EXPECT_EQ(row, bytes({'S', 'P', 'W', 'I', '1', '1', '2', 0, 0, 0, 1, 0}));
    EXPECT_EQ(readKnownSpell(row).resource, "SPWI112");
    EXPECT_EQ(readKnownSpell(row).spellType, 1);

    row.assign(kMemorizationInfoSize, 0xAA);
    writeMemorizationInfo(row, {2, 3, 4, 1, 0x050607, 0xABCD0002});
    EXPECT_EQ(row, bytes({2, 0, 3, 0, 4, 0, 1, 0, 7, 6, 5, 0, 2, 0, 0xCD, 0xAB}));
    EXPECT_EQ(readMemorizationInfo(row), (MemorizationInfo{2, 3, 4, 1, 0x050607, 0xABCD0002}));

    row.assign(kMemorizedSpellSize, 0xAA);
    writeMemorizedSpell(row, {"SPPR1", 1});
    EXPECT_EQ(row, bytes({'S', 'P', 'P', 'R', '1', 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(readMemorizedSpell(row).resource, "SPPR1");

    row.assign(kItemEntrySize, 0xAA);
    writeItem(row, {"SW1H01", 0x1234, 1});
    EXPECT_EQ(row, bytes({'S', 'W', '1', 'H', '0', '1', 0, 0, 0, 0, 0x34, 0x12, 0, 0, 0, 0, 1, 0, 0, 0}));
    const ItemRow item = readItem(row);
    EXPECT_EQ(item.resource, "SW1H01");
    EXPECT_EQ(item.quantity, 0x1234);
    EXPECT_EQ(item.itemFlags, 1);

    row.assign(kItemSlotTableSize, 0xAA);
    std::array<uint16_t, kItemSlotCount> slots;
    slots.fill(kEmptyItemSlot);
    slots[0] = 0;
    slots[37] = 0x0102;
    writeItemSlotTable(row, slots);
    EXPECT_EQ(readItemSlot(row, 0), 0);
    EXPECT_EQ(readItemSlot(row, 1), kEmptyItemSlot);
    EXPECT_EQ(readItemSlot(row, 37), 0x0102);
    EXPECT_EQ(std::vector<uint8_t>(row.begin() + 74, row.end()), bytes({0x02, 0x01, 0xE8, 0x03, 0, 0}))
        << "the last position, then weapon 1000 and ability 0";
    writeItemSlot(row, 1, 7);
    writeItemSlot(row, kItemSlotCount, 7); // past the positions: the selected weapon stays
    EXPECT_EQ(readItemSlot(row, 1), 7);
    EXPECT_EQ(rd16(row, 2), 7);
    EXPECT_EQ(rd16(row, 76), 1000);

    // A row outside the record reads as nothing and takes no write.
    std::vector<uint8_t> small(4, 0xAA);
    writeItem(rowAt(small, 0, kItemEntrySize), {"SW1H01", 1, 1});
    EXPECT_EQ(small, std::vector<uint8_t>(4, 0xAA));
    EXPECT_EQ(readItem(rowAt(small, 0, kItemEntrySize)).resource, "");
}

// Every file of the sample folder, opened and saved with nothing changed,
// and again with every party member decoded and committed, is the file it was.
TEST(SampleFolder, OpenAndSaveLeaveEveryFileAsItWas) {
    for (const sample::SampleFile& file : sample::sampleGameFolder()) {
        SCOPED_TRACE(file.path);
        const std::string path = "/game/" + file.path;
        const bool exported = file.path.ends_with(".chr");
        for (bool commit : {false, true}) {
            RecordingMessages msgs;
            MemoryFileStore store;
            ScriptedHost host;
            CWHEditDoc doc{store, msgs, &host};
            store.files[path] = file.bytes;
            ASSERT_TRUE(exported ? doc.openExportedCharacter(path, "Sample")
                                 : doc.openSavedGame(path, "Sample"));
            if (commit) {
                NullForm form;
                CharacterEditor editor{doc, form};
                for (int i = 0; i < doc.characterCount(); ++i) {
                    ASSERT_TRUE(editor.DecodeCharacter(i)) << i;
                    ASSERT_EQ(editor.RebuildCharacter(i), RebuildResult::Done) << i;
                }
            }
            ASSERT_TRUE(doc.OnSave());
            EXPECT_TRUE(store.files[path] == file.bytes) << (commit ? "committed" : "opened");
            EXPECT_EQ(msgs.texts(), std::vector<std::string>{"File Saved."});
        }
    }
}
