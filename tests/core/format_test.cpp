// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/CharacterRecord.h"
#include "format/ExportedCharacter.h"
#include "format/SavedGame.h"
#include "support/Builders.h"

#include <functional>
#include <gtest/gtest.h>

using namespace wh;
using namespace wh::test;

namespace {

std::vector<Bytes> recordsOf(Bytes image, bool nonParty) {
    GameHeaderView h(image);
    std::vector<Bytes> out;
    uint32_t n = nonParty ? h.nonPartyCount() : h.partyCount();
    for (uint32_t i = 0; i < n; ++i) {
        PartyEntryView e(partyEntryBytes(image, int(i), nonParty));
        out.push_back(image.subspan(e.recordOffset(), e.recordSize()));
    }
    return out;
}

std::vector<uint8_t> rewrite(const std::vector<uint8_t>& image) {
    return writeSavedGame(image, recordsOf(image, false), recordsOf(image, true));
}

} // namespace

TEST(RecordLength, CountsEveryTable) {
    EXPECT_EQ(RecordLength(buildRecord({})), 0x324u);
    RecordSpec s;
    s.knownSpells = {"SPWI101", "SPWI102", "SPWI103"};
    s.memRows.resize(4);
    s.memorized = {"SPWI101", "SPWI101"};
    for (int i = 0; i < 5; ++i)
        s.place(21 + i, {"POTN08", 1, 1});
    s.effects = 1;
    auto r = buildRecord(s);
    EXPECT_EQ(RecordLength(r), 1076u);
    EXPECT_EQ(r.size(), 1076u);
}

TEST(RecordLength, HugeCountsDoNotWrap) {
    auto r = buildRecord({});
    wr32(r, rec::knownSpellsCount, 0xFFFFFFFF);
    wr32(r, rec::effectsCount, 0xFFFFFFFF);
    EXPECT_GT(RecordLength(r), uint64_t(0xFFFFFFFF));
}

TEST(SavedGameWriter, UnchangedFileIsReproducedByteForByte) {
    for (auto [p, n] : {std::pair{6, 3}, {1, 0}, {3, 100}, {0, 2}}) {
        auto image = buildSavedGame(typicalGame(p, n));
        ASSERT_TRUE(checkSavedGame(image)) << p << "/" << n;
        EXPECT_EQ(rewrite(image), image) << p << "/" << n;
    }
}

TEST(SavedGameWriter, EmptyFileMovesOffsetsByDelta) {
    GameSpec g;
    auto image = buildSavedGame(g);
    // Put a gap before the non-party list, so delta is not zero.
    image.insert(image.begin() + 0xB4, 8, 0xEE);
    MutableBytes o(image);
    GameHeader h(o);
    h.setNonPartyOffset(h.nonPartyOffset() + 8);
    h.setTailOffset(h.tailOffset() + 8);
    h.setTailInnerOffset(h.tailInnerOffset() + 8);
    ASSERT_TRUE(checkSavedGame(image));
    auto out = rewrite(image);
    GameHeaderView oh(out);
    EXPECT_EQ(out.size(), image.size() - 8);
    EXPECT_EQ(oh.nonPartyOffset(), 0xB4u);
    EXPECT_EQ(oh.tailOffset(), 0xB4u);
    EXPECT_EQ(oh.tailInnerOffset(), h.tailInnerOffset() - 8);
    EXPECT_TRUE(std::equal(out.begin() + 0xB4, out.end(), image.begin() + 0xBC));
}

TEST(SavedGameWriter, GrownRecordMovesEverythingBehindIt) {
    auto image = buildSavedGame(typicalGame(3, 2));
    auto party = recordsOf(image, false);
    auto nonParty = recordsOf(image, true);
    std::vector<uint8_t> grown(party[1].begin(), party[1].end());
    grown.insert(grown.end(), 12, 0xAB);
    party[1] = grown;
    auto out = writeSavedGame(image, party, nonParty);

    GameHeaderView in(image), oh(out);
    ASSERT_EQ(out.size(), image.size() + 12);
    EXPECT_EQ(oh.nonPartyOffset(), in.nonPartyOffset() + 12);
    EXPECT_EQ(oh.tailOffset(), in.tailOffset() + 12);
    EXPECT_EQ(oh.tailInnerOffset(), in.tailInnerOffset() + 12);
    // Nothing else in the header moves, the preserved gaps included.
    for (size_t i = 0; i < kGameHeaderSize; ++i) {
        if ((i >= 0x30 && i < 0x3C) || (i >= 0x50 && i < 0x54)) continue;
        EXPECT_EQ(out[i], image[i]) << "header byte " << i;
    }
    PartyEntryView e1(partyEntryBytes(Bytes(out), 1)), e2(partyEntryBytes(Bytes(out), 2));
    EXPECT_EQ(e1.recordSize(), grown.size());
    EXPECT_EQ(e2.recordOffset(), e1.recordOffset() + grown.size());
    for (int i = 0; i < 2; ++i) {
        PartyEntryView a(partyEntryBytes(Bytes(image), i, true)), b(partyEntryBytes(Bytes(out), i, true));
        EXPECT_EQ(b.recordOffset(), a.recordOffset() + 12);
        EXPECT_EQ(b.recordSize(), a.recordSize());
    }
    EXPECT_TRUE(std::equal(out.end() - 64, out.end(), image.end() - 64));
}

TEST(SavedGameWriter, RecordsOutOfOrderArePacked) {
    auto image = buildSavedGame(typicalGame(2, 0));
    // Swap the two party records on disk; reading follows the entries.
    MutableBytes o(image);
    PartyEntry a(partyEntryBytes(o, 0)), b(partyEntryBytes(o, 1));
    ASSERT_EQ(a.recordSize(), b.recordSize());
    std::vector<uint8_t> ra(image.begin() + a.recordOffset(),
                            image.begin() + a.recordOffset() + a.recordSize());
    std::vector<uint8_t> rb(image.begin() + b.recordOffset(),
                            image.begin() + b.recordOffset() + b.recordSize());
    uint32_t offA = a.recordOffset(), offB = b.recordOffset();
    std::copy(rb.begin(), rb.end(), image.begin() + offA);
    std::copy(ra.begin(), ra.end(), image.begin() + offB);
    a.setRecordOffset(offB);
    b.setRecordOffset(offA);
    auto out = rewrite(image);
    PartyEntryView oa(partyEntryBytes(Bytes(out), 0));
    EXPECT_EQ(oa.recordOffset(), offA);
    EXPECT_TRUE(std::equal(ra.begin(), ra.end(), out.begin() + offA));
}

std::vector<uint8_t> joined(const SavedGameLayout& layout) {
    std::vector<uint8_t> out;
    for (Bytes piece : layout.pieces)
        out.insert(out.end(), piece.begin(), piece.end());
    return out;
}

// The gathered layout writes what the one-buffer writer writes, byte for byte.
TEST(SavedGameLayout, PiecesJoinToTheWrittenFile) {
    struct Case {
        const char* name;
        GameSpec game;
        int party;  // the party record to resize, or -1
        int change; // bytes added (negative: cut)
    };
    GameSpec noTail = typicalGame(2, 3);
    noTail.tail.clear();
    noTail.tailInnerDistance = 0;
    const Case cases[] = {
        {"unchanged", typicalGame(6, 3), -1, 0},
        {"no non-party", typicalGame(1, 0), -1, 0},
        {"no party", typicalGame(0, 2), -1, 0},
        {"full non-party", typicalGame(3, 100), -1, 0},
        {"grown", typicalGame(3, 2), 1, 40},
        {"cut", typicalGame(4, 2), 3, -24},
        {"no tail", noTail, 0, 8},
        {"empty", GameSpec{}, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto image = buildSavedGame(c.game);
        ASSERT_TRUE(checkSavedGame(image));
        auto party = recordsOf(image, false);
        const auto nonParty = recordsOf(image, true);
        std::vector<uint8_t> resized;
        if (c.party >= 0) {
            resized.assign(party[size_t(c.party)].begin(), party[size_t(c.party)].end());
            resized.resize(size_t(int(resized.size()) + c.change), 0xAB);
            party[size_t(c.party)] = resized;
        }
        const SavedGameLayout layout = layoutSavedGame(image, party, nonParty);
        EXPECT_EQ(joined(layout), writeSavedGame(image, party, nonParty));
    }
}

TEST(SavedGameLayout, RecordsAndTailAreTheCallersBytesNotCopies) {
    const auto image = buildSavedGame(typicalGame(2, 3));
    const auto party = recordsOf(image, false), nonParty = recordsOf(image, true);
    const SavedGameLayout layout = layoutSavedGame(image, party, nonParty);
    ASSERT_EQ(layout.pieces.size(), 2u + party.size() + nonParty.size() + 1u);
    EXPECT_EQ(layout.pieces[1].data(), party[0].data());
    EXPECT_EQ(layout.pieces[4].data(), nonParty[0].data());
    EXPECT_EQ(layout.pieces.back().data(), image.data() + GameHeaderView(image).tailOffset());
    // Only the header and the two entry lists are new bytes.
    EXPECT_EQ(layout.lists.size(), kGameHeaderSize + (party.size() + nonParty.size()) * kPartyEntrySize);
}

TEST(PartyMove, FormationAndViewport) {
    auto image = buildSavedGame(typicalGame(6, 0));
    moveParty(image, "AR2600", 1000, 800);
    const std::pair<int, int> want[] = {{1000, 800}, {1040, 800}, {1080, 800},
                                        {1000, 840}, {1040, 840}, {1080, 840}};
    for (int i = 0; i < 6; ++i) {
        PartyEntryView e(partyEntryBytes(Bytes(image), i));
        EXPECT_EQ(e.areaName(), "AR2600");
        EXPECT_EQ(e.positionX(), want[i].first);
        EXPECT_EQ(e.positionY(), want[i].second);
        EXPECT_EQ(e.viewX(), 680);
        EXPECT_EQ(e.viewY(), 560);
    }
    moveParty(image, "AR0100", 10, 20); // wraps in 16 bits
    PartyEntryView e(partyEntryBytes(Bytes(image), 0));
    EXPECT_EQ(e.viewX(), uint16_t(10 - 320));
    EXPECT_EQ(e.viewY(), uint16_t(20 - 240));
}

struct Damage {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> apply;
    SavedGameFault fault;
    friend void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }
};

class SavedGameLimits : public ::testing::TestWithParam<Damage> {};

TEST_P(SavedGameLimits, RefusesDamage) {
    auto image = buildSavedGame(typicalGame(3, 2));
    GetParam().apply(image);
    EXPECT_EQ(checkSavedGame(image).fault, GetParam().fault);
    EXPECT_FALSE(describeFault(checkSavedGame(image)).empty());
}

static void set32(std::vector<uint8_t>& b, size_t off, uint32_t v) {
    wr32(b, off, v);
}
static size_t entryAt(int i) {
    return 0xB4 + i * 0x160;
}

INSTANTIATE_TEST_SUITE_P(
    Damage, SavedGameLimits,
    ::testing::Values(
        Damage{"short", [](auto& b) { b.resize(100); }, SavedGameFault::TooShort},
        Damage{"partyList", [](auto& b) { set32(b, 0x20, 0xB8); }, SavedGameFault::PartyListMoved},
        Damage{"sevenParty", [](auto& b) { set32(b, 0x24, 7); }, SavedGameFault::TooManyParty},
        Damage{"hugeParty", [](auto& b) { set32(b, 0x24, 0xFFFFFFFF); }, SavedGameFault::TooManyParty},
        Damage{"manyOthers", [](auto& b) { set32(b, 0x34, 101); }, SavedGameFault::TooManyNonParty},
        Damage{"listPastEnd", [](auto& b) { set32(b, 0x30, uint32_t(b.size() - 10)); },
               SavedGameFault::ListOutsideFile},
        Damage{"recordPastEnd", [](auto& b) { set32(b, entryAt(1) + 4, 0xFFFFFF00); },
               SavedGameFault::RecordOutsideFile},
        Damage{"sizeWraps", [](auto& b) { set32(b, entryAt(1) + 8, 0xFFFFFFFF); },
               SavedGameFault::RecordOutsideFile},
        Damage{"recordTooShort", [](auto& b) { set32(b, entryAt(2) + 8, 0x100); },
               SavedGameFault::RecordTooShort},
        Damage{"tailPastEnd", [](auto& b) { set32(b, 0x38, uint32_t(b.size() + 1)); },
               SavedGameFault::TailOutsideFile},
        Damage{"tailGap", [](auto& b) { set32(b, 0x38, GameHeaderView(b).tailOffset() + 4); },
               SavedGameFault::TailMisplaced},
        Damage{"listsOverlap", [](auto& b) { set32(b, 0x30, 0xB4); }, SavedGameFault::NonPartyListMisplaced}),
    [](const auto& info) { return std::string(info.param.name); });

// A record whose start lies in the header or in a list would be read over
// the fields the writer rewrites; its end stays in bounds so only the start
// check can catch it.
INSTANTIATE_TEST_SUITE_P(
    RecordStart, SavedGameLimits,
    ::testing::Values(Damage{"partyRecordInHeader", [](auto& b) { set32(b, entryAt(1) + 4, 0x10); },
                             SavedGameFault::RecordOutsideFile},
                      Damage{"partyRecordInPartyList",
                             [](auto& b) { set32(b, entryAt(1) + 4, uint32_t(entryAt(1))); },
                             SavedGameFault::RecordOutsideFile},
                      Damage{"otherRecordInItsList",
                             [](auto& b) {
                                 const uint32_t list = GameHeaderView(b).nonPartyOffset();
                                 set32(b, list + 0x160 + 4, list);
                             },
                             SavedGameFault::RecordOutsideFile}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SavedGameLimits, FullSizedLimitsAreAccepted) {
    EXPECT_TRUE(checkSavedGame(buildSavedGame(typicalGame(6, 100))));
    EXPECT_TRUE(checkSavedGame(buildSavedGame(GameSpec{})));
}

TEST(ExportedCharacter, WriterSetsSizeAndDropsTrailingBytes) {
    auto record = buildRecord(typicalRecord());
    auto image = buildExportedCharacter(record, "Rowan", {1, 2, 3, 4});
    ASSERT_EQ(checkExportedCharacter(image), ExportFault::None);
    std::vector<uint8_t> grown = record;
    grown.insert(grown.end(), 24, 0xCD);
    auto out = writeExportedCharacter(image, grown);
    ASSERT_EQ(out.size(), 100 + grown.size());
    ExportedCharacterFileView f(out);
    EXPECT_EQ(f.exportRecordSize(), grown.size());
    EXPECT_EQ(f.exportRecordOffset(), 100u);
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + 0x2C, image.begin()));
    EXPECT_TRUE(std::equal(out.begin() + 0x30, out.begin() + 100, image.begin() + 0x30));
    EXPECT_TRUE(std::equal(grown.begin(), grown.end(), out.begin() + 100));
}

TEST(ExportedCharacter, RenameKeepsTwentyCharacters) {
    auto image = buildExportedCharacter(buildRecord({}), "Short");
    ExportedCharacterFile(MutableBytes(image)).setExportName("ABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ(ExportedCharacterFileView(image).exportName(), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(image[0x1C], 0);
}

TEST(ExportedCharacter, LimitCheck) {
    auto record = buildRecord({});
    struct Case {
        std::function<void(std::vector<uint8_t>&)> apply;
        ExportFault fault;
    } cases[] = {
        {[](auto& b) { b.resize(5); }, ExportFault::TooShort},
        {[](auto& b) { set32(b, 0x28, 96); }, ExportFault::RecordMisplaced},
        {[](auto& b) { set32(b, 0x2C, uint32_t(b.size())); }, ExportFault::RecordOutsideFile},
        {[](auto& b) { set32(b, 0x2C, 0xFFFFFFFF); }, ExportFault::RecordOutsideFile},
        {[](auto& b) { set32(b, 0x2C, 0x2D3); }, ExportFault::RecordTooShort},
    };
    for (auto& c : cases) {
        auto image = buildExportedCharacter(record, "Name");
        c.apply(image);
        EXPECT_EQ(checkExportedCharacter(image), c.fault);
    }
}
