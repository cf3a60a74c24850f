// SPDX-License-Identifier: GPL-3.0-or-later
// Hand-made damage on builder-made files, through open, decode, rebuild,
// save and repair: each is refused with a message or handled, nothing is
// read or written out of bounds (the sanitizer build runs this too), and no
// file changes unless the command succeeded.
#include "format/CharacterRecord.h"
#include "model/CWHEditDoc.h"
#include "model/CharacterEditor.h"
#include "repair/Reconstruct.h"
#include "support/Builders.h"
#include "support/Fakes.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace wh;
using namespace wh::test;

namespace {

using Image = std::vector<uint8_t>;
const std::string kGame = "/g/save/000000001-x/Wyrmhold.gam";

// Where a damage has one right outcome it is pinned: the open check's fault,
// and the repair's refusal or its exact output. The rest only have to be
// refused or come out well-formed.
struct Expect {
    std::optional<SavedGameFault> openFault = {};
    std::optional<std::string> repairRefusal = {}; // the last message shown
    bool repairsToBase = false;                    // the repair gives back the undamaged file
};
struct Damage : Expect {
    std::string name;
    Image image;
    friend void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }
};

uint32_t entryField(const Image& b, int i, size_t field, bool nonParty = false) {
    return rd32(partyEntryBytes(Bytes(b), i, nonParty), field);
}
void setEntryField(Image& b, int i, size_t field, uint32_t v, bool nonParty = false) {
    wr32(partyEntryBytes(MutableBytes(b), i, nonParty), field, v);
}

// Every place where one part of the file ends and the next begins.
std::vector<size_t> boundaries(const Image& b) {
    GameHeaderView h{Bytes(b)};
    std::vector<size_t> at = {0,
                              1,
                              0x20,
                              kGameHeaderSize,
                              kGameHeaderSize + kPartyEntrySize,
                              h.nonPartyOffset(),
                              h.tailOffset(),
                              b.size() - 1};
    for (int i = 0; i < 3; ++i) {
        const uint32_t r = entryField(b, i, 4);
        CharacterRecordView rec(Bytes(b).subspan(r, entryField(b, i, 8)));
        for (uint32_t o :
             {0u, 0x10u, 0x2A0u, rec.knownSpellsOffset(), rec.memorizationOffset(), rec.memorizedOffset(),
              rec.itemSlotsOffset(), rec.itemsOffset(), rec.effectsOffset()})
            at.push_back(r + o);
    }
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    return at;
}

std::vector<Damage> damages() {
    std::vector<Damage> out;
    const Image base = stableGame();
    const GameHeaderView h{Bytes(base)};
    const size_t partyEnd = kGameHeaderSize + 3 * kPartyEntrySize;
    const size_t nonPartyEnd = h.nonPartyOffset() + 2 * kPartyEntrySize;
    for (size_t cut : boundaries(base)) {
        Image b(base.begin(), base.begin() + std::min(cut, base.size()));
        Damage d;
        d.name = "truncated at " + std::to_string(cut);
        d.image = b;
        if (cut < kGameHeaderSize) {
            d.openFault = SavedGameFault::TooShort;
            d.repairRefusal = "The file is too short to be a saved game. Can't repair.";
        } else if (cut < partyEnd) {
            d.openFault = SavedGameFault::ListOutsideFile;
            d.repairRefusal = "The party list runs past the end of the file. Can't repair.";
        } else if (cut < nonPartyEnd) {
            d.openFault = SavedGameFault::ListOutsideFile;
            d.repairRefusal = "The non-party list runs past the end of the file. Can't repair.";
        }
        out.push_back(std::move(d));
    }
    auto edit = [&](std::string name, std::function<void(Image&)> f, Expect expect = {}) {
        Damage d;
        static_cast<Expect&>(d) = std::move(expect);
        d.name = std::move(name);
        d.image = base;
        f(d.image);
        out.push_back(std::move(d));
    };
    edit("header count at 36 = ~0", [](Image& b) { wr32(b, 0x24, 0xFFFFFFFF); },
         {.openFault = SavedGameFault::TooManyParty,
          .repairRefusal = "The file lists more than 6 party members. Can't repair."});
    edit("header count at 52 = ~0", [](Image& b) { wr32(b, 0x34, 0xFFFFFFFF); },
         {.openFault = SavedGameFault::TooManyNonParty,
          .repairRefusal = "The file lists more than 100 characters outside the party. Can't repair."});
    edit("header offset at 32 past the end", [](Image& b) { wr32(b, 0x20, uint32_t(b.size() + 1000)); },
         {.openFault = SavedGameFault::PartyListMoved,
          .repairRefusal = "The party list runs past the end of the file. Can't repair."});
    edit("header offset at 48 past the end", [](Image& b) { wr32(b, 0x30, uint32_t(b.size() + 1000)); },
         {.openFault = SavedGameFault::ListOutsideFile,
          .repairRefusal = "The non-party list runs past the end of the file. Can't repair."});
    edit("header offset at 56 past the end", [](Image& b) { wr32(b, 0x38, uint32_t(b.size() + 1000)); },
         {.openFault = SavedGameFault::TailOutsideFile});
    edit("header offset at 80 past the end", [](Image& b) { wr32(b, 0x50, uint32_t(b.size() + 1000)); });
    // The walk recounts every table and rewrites every offset of a record it
    // can walk, so these come back exactly.
    const uint32_t r1 = entryField(base, 1, 4);
    for (size_t field : {rec::knownSpellsCount, rec::memorizedCount})
        edit("record count at " + std::to_string(field) + " = ~0",
             [=](Image& b) { wr32(b, r1 + field, 0xFFFFFFFF); }, {.repairsToBase = true});
    for (size_t field : {rec::memorizationCount, rec::itemsCount, rec::effectsCount})
        edit("record count at " + std::to_string(field) + " = ~0",
             [=](Image& b) { wr32(b, r1 + field, 0xFFFFFFFF); });
    for (size_t field :
         {rec::knownSpellsOffset, rec::memorizationOffset, rec::memorizedOffset, rec::itemSlotsOffset})
        edit("record offset at " + std::to_string(field) + " past the end",
             [=](Image& b) { wr32(b, r1 + field, 0x7FFFFFF0); }, {.repairsToBase = true});
    // A lost items offset sends the walk to recover the items into new slots.
    for (size_t field : {rec::itemsOffset, rec::effectsOffset})
        edit("record offset at " + std::to_string(field) + " past the end",
             [=](Image& b) { wr32(b, r1 + field, 0x7FFFFFF0); });
    edit("record offset past the end", [](Image& b) { setEntryField(b, 1, 4, 0xFFFFFFF0); },
         {.openFault = SavedGameFault::RecordOutsideFile,
          .repairRefusal = "Party member 2: the record lies outside the file. Can't repair."});
    edit("non-party record past the end", [](Image& b) { setEntryField(b, 1, 4, 0xFFFFFFF0, true); });
    edit("overlapping records", [](Image& b) { setEntryField(b, 1, 4, entryField(b, 0, 4) + 100); });
    edit("entries sharing a record", [](Image& b) {
        setEntryField(b, 1, 4, entryField(b, 0, 4));
        setEntryField(b, 1, 8, entryField(b, 0, 8));
    });
    edit("record shorter than its header", [](Image& b) { setEntryField(b, 2, 8, 0x100); },
         {.openFault = SavedGameFault::RecordTooShort, .repairsToBase = true});
    edit("item slot naming a missing item", [=](Image& b) {
        CharacterRecordView rec(Bytes(b).subspan(r1, entryField(b, 1, 8)));
        wr16(b, r1 + rec.itemSlotsOffset() + 4, 0x7777);
    });
    edit("spell names without SP", [=](Image& b) {
        CharacterRecordView rec(Bytes(b).subspan(r1, entryField(b, 1, 8)));
        std::memset(b.data() + r1 + rec.knownSpellsOffset(), 'Z', 24);
    });
    return out;
}

class Hostile : public ::testing::TestWithParam<Damage> {};

TEST_P(Hostile, OpenEditSaveIsRefusedOrSound) {
    MemoryFileStore store;
    RecordingMessages msgs;
    msgs.fallback = MsgAnswer::Yes; // go as far as the editor lets a user go
    store.files[kGame] = GetParam().image;
    if (GetParam().openFault) {
        EXPECT_EQ(checkSavedGame(GetParam().image).fault, *GetParam().openFault);
    }
    CWHEditDoc doc(store, msgs);
    if (!doc.openSavedGame(kGame, "x")) {
        EXPECT_FALSE(doc.isOpen());
        EXPECT_FALSE(msgs.shown.empty()) << "refused without a message";
        EXPECT_EQ(store.files[kGame], GetParam().image);
        return;
    }
    NullForm form;
    CharacterEditor editor(doc, form);
    for (int i = 0; i < doc.characterCount(); ++i) {
        if (!editor.DecodeCharacter(i)) continue;
        editor.state.strength = 18;
        editor.RebuildCharacter(i);
    }
    if (doc.OnSave()) {
        EXPECT_TRUE(checkSavedGame(store.files[kGame])) << describeFault(checkSavedGame(store.files[kGame]));
    } else {
        EXPECT_EQ(store.files[kGame], GetParam().image);
    }
}

TEST_P(Hostile, RepairSucceedsSoundlyOrChangesNothing) {
    MemoryFileStore store;
    RecordingMessages msgs;
    msgs.fallback = MsgAnswer::Yes;
    store.files[kGame] = GetParam().image;
    const bool repaired = reconstructSavedGame(kGame, store, msgs);
    if (GetParam().repairRefusal) {
        EXPECT_FALSE(repaired);
        ASSERT_FALSE(msgs.shown.empty());
        EXPECT_EQ(msgs.shown.back().text, *GetParam().repairRefusal);
    }
    if (GetParam().repairsToBase) {
        EXPECT_TRUE(repaired);
        EXPECT_EQ(store.files[kGame], stableGame());
    }
    if (repaired) {
        EXPECT_TRUE(checkSavedGame(store.files[kGame])) << describeFault(checkSavedGame(store.files[kGame]));
    } else {
        EXPECT_EQ(store.files[kGame], GetParam().image);
        EXPECT_GE(msgs.shown.size(), 2u); // the question, then why it stopped
    }
}

INSTANTIATE_TEST_SUITE_P(Damage, Hostile, ::testing::ValuesIn(damages()), [](const auto& info) {
    std::string n;
    for (char c : info.param.name)
        n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return n;
});

TEST(HostileExported, FiveBytesAndWorseAreRefused) {
    const Image record = buildRecord(typicalRecord(1));
    const Image good = buildExportedCharacter(record, "Rowan");
    std::vector<Image> bad = {Image{1, 2, 3, 4, 5}, Image(good.begin(), good.begin() + 100),
                              Image(good.begin(), good.end() - 1)};
    Image huge = good;
    wr32(huge, 0x2C, 0xFFFFFFFF);
    bad.push_back(huge);
    for (const Image& b : bad) {
        MemoryFileStore store;
        RecordingMessages msgs;
        store.files["/c.chr"] = b;
        CWHEditDoc doc(store, msgs);
        EXPECT_FALSE(doc.openExportedCharacter("/c.chr", "x"));
        EXPECT_EQ(msgs.shown.size(), 1u);
        EXPECT_EQ(store.files["/c.chr"], b);
    }
}

} // namespace
