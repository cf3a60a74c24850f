// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/DiskFileStore.h"
#include "format/CharacterRecord.h"
#include "format/SavedGame.h"
#include "repair/Reconstruct.h"
#include "support/Builders.h"
#include "support/FreshFolder.h"
#include "support/SpecialPaths.h"

#include <algorithm>
#include <array>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <stdlib.h>

using namespace wh;
using namespace wh::test;

namespace {

using Image = std::vector<uint8_t>;

const std::string kFolder = "/games/Wyrmhold/save//000000003-Chapter Two/";
const std::string kGame = kFolder + "Wyrmhold.gam";
const std::string kBackup = kFolder + "Wyrmhold.bak";

// Header fields without a setter of their own.
constexpr size_t kPartyOffsetField = 0x20, kPartyCountField = 0x24, kNonPartyOffsetField = 0x30,
                 kNonPartyCountField = 0x34, kTailOffsetField = 0x38, kTailInnerField = 0x50;

struct Shown {
    std::string text, title;
    MsgButtons buttons;
    MsgIcon icon;
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Shown& s) {
    return os << "[" << s.title << "|" << int(s.buttons) << "|" << int(s.icon) << "] " << s.text;
}

Shown confirmation() {
    return {
        "This attempts to reconstruct a corrupted save game file. A 'Wyrmhold.bak' file will be created and "
        "'Wyrmhold.gam' will be recreated. If the reconstruction causes problems rename 'Wyrmhold.bak' to "
        "'Wyrmhold.gam' to undo the changes.\n\r\n\rReconstruct file now?",
        "Reconstruct Saved Game File", MsgButtons::YesNo, MsgIcon::Question};
}
Shown done() {
    return {
        "The saved game file has been reconstructed.\r\n\r\nInventory: If you had any messages related to "
        "inventory you will have to reposition your equipment in the game (you'll find objects where they "
        "don't belong). All of your equipment should be there, however.",
        "Reconstruction Complete", MsgButtons::Ok, MsgIcon::Information};
}
Shown report(const std::string& text) {
    return {text, "Bad Data", MsgButtons::Ok, MsgIcon::Information};
}
Shown error(const std::string& text) {
    return {text, "Reconstruction Error", MsgButtons::Ok, MsgIcon::Warning};
}
Shown plain(const std::string& text) {
    return {text, "Saveforge", MsgButtons::Ok, MsgIcon::Warning};
}

class RecordingMessages : public Messages {
public:
    std::vector<Shown> shown;
    std::deque<MsgAnswer> answers;

    MsgAnswer show(const std::string& text, const std::string& title, MsgButtons buttons,
                   MsgIcon icon) override {
        shown.push_back({text, title, buttons, icon});
        if (buttons == MsgButtons::Ok) return MsgAnswer::Ok;
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text;
            return MsgAnswer::No;
        }
        MsgAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
};

class MemoryStore : public FileStore {
public:
    std::map<std::string, Image> files;
    bool failReads = false;
    std::set<std::string> failReplace;
    std::vector<std::string> replaced; // paths written, in order

    bool readFile(const std::string& path, Image& out) override {
        out.clear();
        auto it = files.find(path);
        if (failReads || it == files.end()) return false;
        out = it->second;
        return true;
    }
    bool replaceFile(const std::string& path, std::span<const uint8_t> data) override {
        if (failReplace.count(path)) return false;
        files[path].assign(data.begin(), data.end());
        replaced.push_back(path);
        return true;
    }
    bool listFolder(const std::string&, const std::string&, std::vector<DirEntry>&) override { return false; }
};

struct Outcome {
    bool ok = false;
    std::vector<Shown> shown;
    MemoryStore store;
    const Image& game() const { return store.files.at(kGame); }
    bool hasBackup() const { return store.files.count(kBackup) != 0; }
};

Outcome repair(const Image& image, MsgAnswer answer = MsgAnswer::Yes,
               const std::function<void(MemoryStore&)>& setup = {}) {
    Outcome o;
    o.store.files[kGame] = image;
    if (setup) setup(o.store);
    RecordingMessages m;
    m.answers = {answer};
    o.ok = reconstructSavedGame(kGame, o.store, m);
    o.shown = m.shown;
    return o;
}

std::vector<Shown> between(std::initializer_list<Shown> middle, bool succeeds) {
    std::vector<Shown> all{confirmation()};
    all.insert(all.end(), middle.begin(), middle.end());
    if (succeeds) all.push_back(done());
    return all;
}

// A party record already in the canonical layout: every memorization row
// present (priest 1-7, wizard 1-9, innate), row counts matching the
// memorized spells, a sound slot table and no effects.
RecordSpec soundRecord(int variant = 0) {
    RecordSpec r;
    r.recordName = "Member" + std::to_string(variant);
    r.seed = uint8_t(0x40 + 13 * variant);
    r.knownSpells = {"SPWI305", "SPPR101", "SPIN101", "SPWI112", "SPPR302"};
    for (uint16_t row = 0; row < 17; ++row) {
        const uint16_t type = row < 7 ? 0 : row < 16 ? 1 : 2;
        const uint16_t level = row < 7 ? row : row < 16 ? uint16_t(row - 7) : 0;
        r.memRows.push_back({level, 3, 3, type, row, 0x00020000}); // the high half is carried
    }
    r.memorized = {"SPPR101", "SPWI305", "SPWI305", "SPIN101"};
    r.memRows[0].memorizedEntries += 1;
    r.memRows[9].memorizedEntries += 2;
    r.memRows[16].memorizedEntries += 1;
    r.place(0, {"HELM01", 0, 1});
    r.place(1, {"CHAN01", 0, 1});
    r.place(9, {"SW1H04", 0, 1});
    r.place(13, {"AROW01", 40, 1});
    r.place(21, {"POTN08", 5, 1});
    return r;
}

GameSpec gameOf(std::vector<RecordSpec> party, int nonParty = 2) {
    GameSpec g;
    g.tailInnerDistance = 40; // not the builder's default, so a lost distance shows
    for (size_t i = 0; i < party.size(); ++i)
        g.party.push_back({buildRecord(party[i]), i == 0 ? "" : "Hero" + std::to_string(i)});
    // Non-party records are copied unexamined; effects and all.
    for (int j = 0; j < nonParty; ++j)
        g.nonParty.push_back({buildRecord(typicalRecord(10 + j)), "Other" + std::to_string(j)});
    return g;
}

Image soundImage(int party = 2, int nonParty = 2) {
    std::vector<RecordSpec> records;
    for (int i = 0; i < party; ++i)
        records.push_back(soundRecord(i));
    return buildSavedGame(gameOf(records, nonParty));
}

MutableBytes recordOf(Image& image, int member) {
    PartyEntryView e(partyEntryBytes(Bytes(image), member));
    return MutableBytes(image).subspan(e.recordOffset(), e.recordSize());
}
Bytes recordOf(const Image& image, int member) {
    PartyEntryView e(partyEntryBytes(Bytes(image), member));
    return Bytes(image).subspan(e.recordOffset(), e.recordSize());
}
void setField(Image& image, int member, size_t field, uint32_t v) {
    wr32(recordOf(image, member), field, v);
}
MutableBytes entryOf(Image& image, int i, bool nonParty = false) {
    return partyEntryBytes(MutableBytes(image), i, nonParty);
}

// Inserts n filler bytes at `at` and moves every offset behind it, so the
// file stays consistent but is no longer packed.
void insertGap(Image& image, size_t at, size_t n) {
    image.insert(image.begin() + ptrdiff_t(at), n, 0xEE);
    for (size_t f : {kNonPartyOffsetField, kTailOffsetField, kTailInnerField})
        if (rd32(image, f) >= at) wr32(image, f, rd32(image, f) + uint32_t(n));
    GameHeaderView h{Bytes(image)};
    for (bool nonParty : {false, true})
        for (uint32_t i = 0; i < (nonParty ? h.nonPartyCount() : h.partyCount()); ++i) {
            PartyEntry e(entryOf(image, int(i), nonParty));
            if (e.recordOffset() >= at) e.setRecordOffset(e.recordOffset() + uint32_t(n));
        }
}

// Sixteen bytes between the header and the party list, every offset behind
// them moved along: consistent, but not where a saved game keeps the list.
Image withPartyListMoved(Image image) {
    image.insert(image.begin() + kGameHeaderSize, 16, 0xEE);
    for (size_t f : {kPartyOffsetField, kNonPartyOffsetField, kTailOffsetField, kTailInnerField})
        wr32(image, f, rd32(image, f) + 16);
    GameHeaderView h{Bytes(image)};
    for (bool nonParty : {false, true})
        for (uint32_t i = 0; i < (nonParty ? h.nonPartyCount() : h.partyCount()); ++i) {
            PartyEntry e(entryOf(image, int(i), nonParty));
            e.setRecordOffset(e.recordOffset() + 16);
        }
    return image;
}

std::array<uint16_t, 38> slotsOf(const Image& image, int member) {
    CharacterRecordView r(recordOf(image, member));
    std::array<uint16_t, 38> a{};
    for (int k = 0; k < 38; ++k)
        a[size_t(k)] = rd16(r.itemSlotTable(), size_t(2 * k));
    return a;
}

// What the editor needs to open the result without a length warning.
void expectEditorOpensIt(const Image& out) {
    SavedGameCheck c = checkSavedGame(out);
    if (!c) {
        ADD_FAILURE() << describeFault(c);
        return;
    }
    for (uint32_t i = 0; i < GameHeaderView(out).partyCount(); ++i) {
        Bytes r = recordOf(out, int(i));
        EXPECT_EQ(r.size(), RecordLength(r)) << "member " << i;
        EXPECT_EQ(rd32(r, rec::effectsCount), 0u) << "member " << i;
        EXPECT_EQ(rd32(r, rec::effectsOffset), 0u) << "member " << i;
    }
}

// --- preparation -------------------------------------------------------------

TEST(ReconstructPreparation, SoundFileIsWrittenBackUnchanged) {
    for (auto [p, n] : {std::pair{6, 3}, {2, 2}, {1, 0}, {0, 2}, {0, 0}}) {
        SCOPED_TRACE(testing::Message() << p << " party, " << n << " others");
        const Image image = soundImage(p, n);
        Outcome o = repair(image, MsgAnswer::Yes, [](MemoryStore& s) { s.files[kBackup] = {1, 2, 3}; });
        EXPECT_TRUE(o.ok);
        EXPECT_EQ(o.shown, between({}, true));
        EXPECT_EQ(o.game(), image);
        ASSERT_TRUE(o.hasBackup());
        EXPECT_EQ(o.store.files.at(kBackup), image); // an old backup is replaced
        EXPECT_EQ(o.store.replaced, (std::vector<std::string>{kBackup, kGame}));
    }
}

TEST(ReconstructPreparation, NoAtTheQuestionTouchesNothing) {
    Image image = soundImage();
    setField(image, 0, rec::knownSpellsCount, 1);
    Outcome o = repair(image, MsgAnswer::No);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.shown, between({}, false));
    EXPECT_FALSE(o.hasBackup());
    EXPECT_TRUE(o.store.replaced.empty());
    EXPECT_EQ(o.game(), image);
}

TEST(ReconstructPreparation, UnreadableGameFileStopsBeforeTheBackup) {
    Outcome missing = repair(soundImage(), MsgAnswer::Yes, [](MemoryStore& s) { s.files.erase(kGame); });
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.shown, between({plain("Unable to open the save file.")}, false));
    EXPECT_TRUE(missing.store.replaced.empty());

    Outcome failing = repair(soundImage(), MsgAnswer::Yes, [](MemoryStore& s) { s.failReads = true; });
    EXPECT_EQ(failing.shown, between({plain("Unable to open the save file.")}, false));
    EXPECT_FALSE(failing.hasBackup());
}

TEST(ReconstructPreparation, FailedBackupLeavesTheGameFileAlone) {
    Image image = soundImage();
    setField(image, 0, rec::knownSpellsCount, 1);
    Outcome o = repair(image, MsgAnswer::Yes, [](MemoryStore& s) { s.failReplace.insert(kBackup); });
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.shown, between({plain("Unable to create a backup file. Repair canceled.")}, false));
    EXPECT_TRUE(o.store.replaced.empty());
    EXPECT_EQ(o.game(), image);
}

// A backup that would be the game file itself would take the only copy:
// whether the names agree or a link leads from one to the other, nothing is
// written.
TEST(ReconstructPreparation, ABackupThatIsTheGameFileIsRefused) {
    Image image = soundImage();
    setField(image, 0, rec::knownSpellsCount, 1);
    const std::vector<Shown> refused =
        between({plain("Unable to create a backup file. Repair canceled.")}, false);

    MemoryStore store;
    store.files[kBackup] = image;
    RecordingMessages m;
    m.answers = {MsgAnswer::Yes};
    EXPECT_FALSE(reconstructSavedGame(kBackup, store, m));
    EXPECT_EQ(m.shown, refused);
    EXPECT_TRUE(store.replaced.empty());
    EXPECT_EQ(store.files.at(kBackup), image);

    enum class Kind { Named, SymbolicLink, HardLink };
    for (Kind kind : {Kind::Named, Kind::SymbolicLink, Kind::HardLink}) {
        SCOPED_TRACE(int(kind));
        if (kind == Kind::SymbolicLink && !missingHere(Special::DanglingLink).empty()) continue;
        const std::filesystem::path dir = test::makeTempFolder("saveforge-repair-");
        const std::filesystem::path bak = dir / "Wyrmhold.bak", gam = dir / "Wyrmhold.gam";
        std::ofstream(bak, std::ios::binary)
            .write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));
        if (kind == Kind::SymbolicLink) std::filesystem::create_symlink("Wyrmhold.bak", gam);
        if (kind == Kind::HardLink) std::filesystem::create_hard_link(bak, gam);
        const std::filesystem::path game = kind == Kind::Named ? bak : gam;

        DiskFileStore disk;
        RecordingMessages onDisk;
        onDisk.answers = {MsgAnswer::Yes};
        EXPECT_FALSE(reconstructSavedGame(game.string(), disk, onDisk));
        EXPECT_EQ(onDisk.shown, refused);
        {
            std::ifstream in(bak, std::ios::binary);
            EXPECT_EQ(Image(std::istreambuf_iterator<char>(in), {}), image);
        }
        EXPECT_EQ(std::filesystem::is_symlink(gam), kind == Kind::SymbolicLink);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), kind == Kind::Named ? 1 : 2);
        std::filesystem::remove_all(dir);
    }
}

TEST(ReconstructPreparation, FailedWriteOfTheGameFileIsAnError) {
    Image image = soundImage();
    setField(image, 1, rec::memorizedCount, 2);
    Outcome o = repair(image, MsgAnswer::Yes, [](MemoryStore& s) { s.failReplace.insert(kGame); });
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.shown, between({report("Mismatch in count of memorized spells -- repaired."),
                                error("Unable to open the saved game file for writing.")},
                               false));
    EXPECT_EQ(o.game(), image);
    ASSERT_TRUE(o.hasBackup());
    EXPECT_EQ(o.store.files.at(kBackup), image);
}

TEST(ReconstructPreparation, BackupPathReplacesTheExtension) {
    const std::pair<std::string, std::string> cases[] = {
        {kGame, kBackup},
        {"Wyrmhold.gam", "Wyrmhold.bak"},
        {"/g/save/000000001-Act 2.5/Wyrmhold.gam", "/g/save/000000001-Act 2.5/Wyrmhold.bak"},
        {"/g/save/000000001-Act 2.5/Wyrmhold", "/g/save/000000001-Act 2.5/Wyrmhold.bak"}, // dot in the folder
        {"/g/save/old.game.gam", "/g/save/old.game.bak"},
        {"/g/save/Wyrmhold.", "/g/save/Wyrmhold.bak"},
    };
    for (auto& [in, want] : cases)
        EXPECT_EQ(backupPathFor(in), want) << in;
}

// --- discrepancies the walk mends -----------------------------------------

// Each damage is undone exactly: the repaired file equals the sound one.
struct Mended {
    const char* name;
    int party, nonParty;
    std::function<void(Image&)> damage;
    std::vector<Shown> reports;
};

class ReconstructMends : public testing::TestWithParam<Mended> {};

TEST_P(ReconstructMends, BackToTheSoundFile) {
    const Mended& c = GetParam();
    const Image sound = soundImage(c.party, c.nonParty);
    Image damaged = sound;
    c.damage(damaged);
    ASSERT_NE(damaged, sound);

    Outcome o = repair(damaged);
    EXPECT_TRUE(o.ok);
    std::vector<Shown> want{confirmation()};
    want.insert(want.end(), c.reports.begin(), c.reports.end());
    want.push_back(done());
    EXPECT_EQ(o.shown, want);
    EXPECT_EQ(o.game(), sound);
    EXPECT_EQ(o.store.files.at(kBackup), damaged);
    expectEditorOpensIt(o.game());

    // The walk alone hands back what it mended and the image, and shows nothing.
    const Reconstruction walked = reconstructImage(damaged);
    ASSERT_TRUE(bool(walked));
    EXPECT_EQ(walked.image, sound);
    std::vector<std::string> mended;
    for (const Shown& r : c.reports)
        mended.push_back(r.text);
    EXPECT_EQ(walked.mends, mended);
}

const char* const kKnownOffset = "Mismatched known spell offset -- repaired.";
const char* const kKnownCount = "Mismatch in count of known spells -- repaired.";
const char* const kMemInfo = "Incorrect memorized info block -- repaired.";
const char* const kMemorizedOffset = "Mismatched memorized spell offset -- repaired.";
const char* const kMemorizedCount = "Mismatch in count of memorized spells -- repaired.";
const char* const kSlotInfo = "Incorrect item slot info block -- repaired.";
const char* const kCorrupt = "Corrupt Inventory -- repaired.";
const char* const kNonParty = "Non party characters mismatched -- repaired.";

size_t afterParty(const Image& b) {
    return GameHeaderView(b).nonPartyOffset();
}

INSTANTIATE_TEST_SUITE_P(
    Walk, ReconstructMends,
    testing::Values(
        Mended{"knownSpellOffset",
               2,
               2,
               [](Image& b) { setField(b, 0, rec::knownSpellsOffset, 0x400); },
               {report(kKnownOffset)}},
        Mended{"knownSpellCount",
               2,
               2,
               [](Image& b) { setField(b, 1, rec::knownSpellsCount, 4); },
               {report(kKnownCount)}},
        // A table the header said was empty still gets its offset back, without a second report.
        Mended{"knownSpellsUncounted",
               2,
               2,
               [](Image& b) {
                   setField(b, 0, rec::knownSpellsCount, 0);
                   setField(b, 0, rec::knownSpellsOffset, 0);
               },
               {report(kKnownCount)}},
        Mended{"memorizationOffset",
               2,
               2,
               [](Image& b) { setField(b, 1, rec::memorizationOffset, 0); },
               {report(kMemInfo)}},
        Mended{"memorizedOffset",
               2,
               2,
               [](Image& b) { setField(b, 0, rec::memorizedOffset, 7); },
               {report(kMemorizedOffset)}},
        Mended{"memorizedCount",
               2,
               2,
               [](Image& b) { setField(b, 1, rec::memorizedCount, 9); },
               {report(kMemorizedCount)}},
        Mended{"memorizedUncounted",
               2,
               2,
               [](Image& b) {
                   setField(b, 0, rec::memorizedCount, 0);
                   setField(b, 0, rec::memorizedOffset, 0x10);
               },
               {report(kMemorizedCount)}},
        // Rows 0, 9 and 16 are recounted from SPPR101, SPWI305 x2 and SPIN101; high halves stay.
        Mended{"rowCounts",
               2,
               2,
               [](Image& b) {
                   CharacterRecord r(recordOf(b, 0));
                   for (uint32_t i = 0; i < 17; ++i)
                       wr16(r.memorizationInfo(i), memInfo::memorizedEntries, 7);
               },
               {}},
        Mended{"itemSlotOffset",
               2,
               2,
               [](Image& b) { setField(b, 0, rec::itemSlotsOffset, 0x999); },
               {report(kSlotInfo)}},
        Mended{"reportsInOrderPerCharacter",
               2,
               2,
               [](Image& b) {
                   setField(b, 0, rec::memorizedCount, 1);
                   setField(b, 0, rec::knownSpellsOffset, 1);
                   setField(b, 1, rec::itemSlotsOffset, 0);
                   setField(b, 1, rec::knownSpellsCount, 0x10000);
               },
               {report(kKnownOffset), report(kMemorizedCount), report(kKnownCount), report(kSlotInfo)}},
        // Records are read from their own offsets, so a gap between them needs no report.
        Mended{
            "gapBetweenPartyRecords",
            2,
            2,
            [](Image& b) { insertGap(b, PartyEntryView(partyEntryBytes(Bytes(b), 1)).recordOffset(), 24); },
            {}},
        Mended{"gapBeforeNonPartyList",
               2,
               2,
               [](Image& b) { insertGap(b, afterParty(b), 24); },
               {report(kNonParty)}},
        Mended{"noPartyGap", 0, 2, [](Image& b) { insertGap(b, kGameHeaderSize, 16); }, {report(kNonParty)}},
        Mended{"noPartyNoOthersGap",
               0,
               0,
               [](Image& b) { insertGap(b, kGameHeaderSize, 16); },
               {report(kNonParty)}},
        Mended{"nonPartyRecordOffsets",
               1,
               2,
               [](Image& b) {
                   PartyEntry(entryOf(b, 0, true)).setRecordOffset(0);
                   PartyEntry(entryOf(b, 1, true)).setRecordOffset(0xFFFFFFFF);
               },
               {}},
        Mended{"tailOffsets",
               1,
               1,
               [](Image& b) {
                   wr32(b, kTailOffsetField, rd32(b, kTailOffsetField) - 4);
                   wr32(b, kTailInnerField, rd32(b, kTailInnerField) - 4);
               },
               {}},
        // Fields the walk rewrites from what it walks, never reading at them.
        Mended{"tailOffsetPastEnd", 2, 2, [](Image& b) { wr32(b, kTailOffsetField, 0xFFFFFF); }, {}},
        Mended{"tailOffsetPastEndWithoutParty",
               0,
               1,
               [](Image& b) { wr32(b, kTailOffsetField, 0xFFFFFFFF); },
               {}},
        Mended{"recordSizeHuge",
               2,
               2,
               [](Image& b) { PartyEntry(entryOf(b, 0)).setRecordSize(0x7FFFFFFF); },
               {}},
        Mended{"recordSizePastEnd",
               2,
               2,
               [](Image& b) { PartyEntry(entryOf(b, 0)).setRecordSize(uint32_t(b.size())); },
               {}},
        Mended{"recordSizeWraps",
               2,
               2,
               [](Image& b) { PartyEntry(entryOf(b, 1)).setRecordSize(0xFFFFFFFF); },
               {}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- inventory ---------------------------------------------------------------

constexpr uint16_t E = kEmptyItemSlot;

Image withItems(int count) {
    RecordSpec r = soundRecord();
    r.items.clear();
    r.slotTable = RecordSpec::emptySlots();
    for (int j = 0; j < count; ++j)
        r.place(j, {"ITM" + std::to_string(100 + j), uint16_t(j), 1});
    return buildSavedGame(gameOf({r}));
}

void expectItemsKept(const Image& before, const Image& after, int count) {
    CharacterRecordView in(recordOf(before, 0)), out(recordOf(after, 0));
    ASSERT_EQ(out.itemsCount(), uint32_t(count));
    EXPECT_EQ(out.itemsOffset(), out.itemSlotsOffset() + 80);
    EXPECT_EQ(rd16(out.itemSlotTable(), itemSlots::selectedWeapon), 1000);
    EXPECT_EQ(rd16(out.itemSlotTable(), itemSlots::selectedWeaponAbility), 0);
    // The entries are taken from behind the slot table, wherever itemsOffset pointed.
    const Bytes source = in.bytes().subspan(in.itemSlotsOffset() + 80);
    for (int j = 0; j < count; ++j) {
        Bytes a = source.subspan(size_t(20 * j), 20), b = out.itemEntry(uint32_t(j));
        EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << "item " << j;
    }
}

TEST(ReconstructInventory, TwelveRecoveredItemsSkipTheSpareWeaponSlots) {
    Image image = withItems(12);
    wr16(CharacterRecord(recordOf(image, 0)).itemSlotTable(), 2 * 5, 4); // item 4 in two rings
    Outcome o = repair(image);
    EXPECT_EQ(o.shown, between({report(kCorrupt)}, true));
    const std::array<uint16_t, 38> want = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, E, E, E, 10, 11, E, E, E, E,
                                           E, E, E, E, E, E, E, E, E, E, E, E, E, E,  E,  E, E, E, E};
    EXPECT_EQ(slotsOf(o.game(), 0), want);
    expectItemsKept(image, o.game(), 12);
    expectEditorOpensIt(o.game());
}

TEST(ReconstructInventory, ThirtyThreeItemsFillEveryOtherSlot) {
    RecordSpec r = soundRecord();
    r.items.clear();
    for (int j = 0; j < 33; ++j)
        r.items.push_back({"ITM" + std::to_string(100 + j), 1, 1});
    r.slotTable = RecordSpec::emptySlots();
    r.slotTable[0] = 33; // past the last item
    const Image image = buildSavedGame(gameOf({r}));
    Outcome o = repair(image);
    EXPECT_EQ(o.shown, between({report(kCorrupt)}, true));
    const std::array<uint16_t, 38> want = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  E,  E,  E,
                                           10, 11, 12, E,  13, 14, 15, 16, 17, 18, 19, 20, 21,
                                           22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, E};
    EXPECT_EQ(slotsOf(o.game(), 0), want);
    expectItemsKept(image, o.game(), 33);
    expectEditorOpensIt(o.game());
}

struct SlotCase {
    const char* name;
    std::function<void(MutableBytes slots, MutableBytes record)> damage;
    bool recovers;
};

class ReconstructSlotTable : public testing::TestWithParam<SlotCase> {};

TEST_P(ReconstructSlotTable, DecidesBetweenCopyAndRecovery) {
    Image image = soundImage(2, 1);
    // The next record starts like an item name; recovery must stop at the record's end.
    wrPadded(recordOf(image, 1), 0, 3, "ABC");
    CharacterRecord r(recordOf(image, 0));
    GetParam().damage(r.itemSlotTable(), r.bytes());
    Outcome o = repair(image);
    ASSERT_TRUE(o.ok);
    if (GetParam().recovers) {
        EXPECT_EQ(o.shown, between({report(kCorrupt)}, true));
        // The five items of the sound record, now in the first five slots.
        const std::array<uint16_t, 38> want = {0, 1, 2, 3, 4, E, E, E, E, E, E, E, E, E, E, E, E, E, E,
                                               E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E};
        EXPECT_EQ(slotsOf(o.game(), 0), want);
        expectItemsKept(image, o.game(), 5);
    } else {
        EXPECT_EQ(o.shown, between({}, true));
        EXPECT_EQ(o.game(), image);
    }
    expectEditorOpensIt(o.game());
}

INSTANTIATE_TEST_SUITE_P(
    Walk, ReconstructSlotTable,
    testing::Values(
        SlotCase{"duplicateBelow37", [](MutableBytes s, MutableBytes) { wr16(s, 2 * 36, 0); }, true},
        SlotCase{"duplicateWithSlot37", [](MutableBytes s, MutableBytes) { wr16(s, 2 * 37, 0); }, false},
        SlotCase{"slot37PastTheItems", [](MutableBytes s, MutableBytes) { wr16(s, 2 * 37, 5); }, true},
        SlotCase{"indexPastCount", [](MutableBytes, MutableBytes r) { wr32(r, rec::itemsCount, 3); }, true},
        SlotCase{
            "itemsNotBehindSlots",
            [](MutableBytes, MutableBytes r) { wr32(r, rec::itemsOffset, rd32(r, rec::itemsOffset) + 4); },
            true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReconstructInventory, WithoutItemsTheItemsOffsetIsNotLookedAt) {
    RecordSpec r = soundRecord();
    r.items.clear();
    r.slotTable = RecordSpec::emptySlots();
    Image image = buildSavedGame(gameOf({r}));
    setField(image, 0, rec::itemsOffset, 0x1234);
    Outcome o = repair(image);
    EXPECT_EQ(o.shown, between({}, true));
    EXPECT_EQ(o.game(), image);
}

// --- effects -------------------------------------------------------------------

TEST(ReconstructEffects, DroppedAndTheNonPartyListFoundBehindThem) {
    for (int member : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "effects on member " << member);
        std::vector<RecordSpec> records{soundRecord(0), soundRecord(1)};
        records[size_t(member)].effects = 2;
        const Image image = buildSavedGame(gameOf(records));
        Outcome o = repair(image);
        // Only effects in front of the non-party list leave the read position off.
        if (member == 1)
            EXPECT_EQ(o.shown, between({report(kNonParty)}, true));
        else
            EXPECT_EQ(o.shown, between({}, true));
        EXPECT_EQ(o.game().size(), image.size() - 2 * kEffectEntrySize);
        EXPECT_EQ(recordOf(o.game(), member).size(), recordOf(image, member).size() - 2 * kEffectEntrySize);
        expectEditorOpensIt(o.game());
    }
}

// --- errors: nothing is written --------------------------------------------------

struct Refused {
    const char* name;
    std::function<Image()> make;
    std::vector<Shown> messages; // between the question and the end
};

class ReconstructRefuses : public testing::TestWithParam<Refused> {};

TEST_P(ReconstructRefuses, LeavesTheGameFileAndTheBackup) {
    const Image image = GetParam().make();
    Outcome o = repair(image);
    EXPECT_FALSE(o.ok);
    std::vector<Shown> want{confirmation()};
    want.insert(want.end(), GetParam().messages.begin(), GetParam().messages.end());
    EXPECT_EQ(o.shown, want);
    EXPECT_EQ(o.game(), image);
    ASSERT_TRUE(o.hasBackup());
    EXPECT_EQ(o.store.files.at(kBackup), image);
    EXPECT_EQ(o.store.replaced, std::vector<std::string>{kBackup});

    // The walk alone hands back its refusal, as the box shows it, and no image.
    const Reconstruction walked = reconstructImage(image);
    ASSERT_TRUE(walked.refusal.has_value());
    ASSERT_FALSE(GetParam().messages.empty());
    EXPECT_EQ(walked.refusal->text, GetParam().messages.back().text);
    EXPECT_EQ(walked.refusal->title, GetParam().messages.back().title);
    EXPECT_TRUE(walked.image.empty());
}

std::function<Image()> damagedSound(std::function<void(Image&)> damage) {
    return [damage] {
        Image b = soundImage();
        damage(b);
        return b;
    };
}
std::function<Image()> memberWith(std::function<void(RecordSpec&)> change) {
    return [change] {
        RecordSpec r = soundRecord();
        change(r);
        return buildSavedGame(gameOf({r}));
    };
}
std::function<void(RecordSpec&)> memorizing(std::string spell, size_t rows = 17) {
    return [spell, rows](RecordSpec& r) {
        r.memorized = {"SPPR101", spell};
        r.memRows.resize(rows);
    };
}

INSTANTIATE_TEST_SUITE_P(
    Walk, ReconstructRefuses,
    testing::Values(
        Refused{"wizardLevel0",
                memberWith(memorizing("SPWI012")),
                {error("Invalid wizard spell level. Can't repair.")}},
        Refused{"priestLevel8",
                memberWith(memorizing("SPPR801")),
                {error("Invalid priest spell level. Can't repair.")}},
        Refused{
            "unknownType", memberWith(memorizing("SPXX101")), {error("Unknown spell type. Can't repair.")}},
        Refused{"levelNotADigit", memberWith(memorizing("SPWIx01")), {error("Invalid spell. Can't repair.")}},
        Refused{"innateWithSixteenRows",
                memberWith(memorizing("SPIN101", 16)),
                {error("Innate spell found without the innate memorized info block. Can't repair.")}},
        Refused{"tooManyItems",
                memberWith([](RecordSpec& r) {
                    r.items.assign(34, Item{"POTN08", 1, 1});
                    r.slotTable = RecordSpec::emptySlots();
                    r.slotTable[0] = 99;
                }),
                {error("Too many items to repair. Clear up a few spots in inventory and try again.")}},
        Refused{"noItemsToRecover",
                memberWith([](RecordSpec& r) {
                    r.items.clear();
                    r.slotTable = RecordSpec::emptySlots();
                    r.slotTable[0] = 5;
                }),
                {error("Error locating corrupted items, cannot repair.")}},
        Refused{"errorAfterReports",
                [] {
                    RecordSpec bad = soundRecord(1);
                    memorizing("SPXX101")(bad);
                    Image b = buildSavedGame(gameOf({soundRecord(0), bad}));
                    setField(b, 0, rec::knownSpellsCount, 2);
                    return b;
                },
                {report(kKnownCount), error("Unknown spell type. Can't repair.")}}),
    [](const auto& info) { return std::string(info.param.name); });

// Bounds the walk itself does not guard: refused before anything is written.
INSTANTIATE_TEST_SUITE_P(
    Bounds, ReconstructRefuses,
    testing::Values(
        Refused{"shorterThanHeader",
                [] { return Image(100, 0); },
                {error("The file is too short to be a saved game. Can't repair.")}},
        Refused{"sevenParty",
                damagedSound([](Image& b) { wr32(b, kPartyCountField, 7); }),
                {error("The file lists more than 6 party members. Can't repair.")}},
        Refused{"manyOthers",
                damagedSound([](Image& b) { wr32(b, kNonPartyCountField, 101); }),
                {error("The file lists more than 100 characters outside the party. Can't repair.")}},
        Refused{"partyListInHeader",
                damagedSound([](Image& b) { wr32(b, kPartyOffsetField, 0x10); }),
                {error("The party list overlaps the file header. Can't repair.")}},
        Refused{"partyListPastEnd",
                damagedSound([](Image& b) { wr32(b, kPartyOffsetField, uint32_t(b.size() - 400)); }),
                {error("The party list runs past the end of the file. Can't repair.")}},
        Refused{"nonPartyListPastEnd",
                damagedSound([](Image& b) { wr32(b, kNonPartyOffsetField, uint32_t(b.size() - 10)); }),
                {error("The non-party list runs past the end of the file. Can't repair.")}},
        Refused{"tailInnerPastEnd",
                damagedSound([](Image& b) { wr32(b, kTailInnerField, 0xFFFFFFF0); }),
                {error("The header's inner tail offset points past the end of the file. Can't repair.")}},
        Refused{"recordOffsetPastEnd",
                damagedSound([](Image& b) { PartyEntry(entryOf(b, 1)).setRecordOffset(uint32_t(b.size())); }),
                {error("Party member 2: the record lies outside the file. Can't repair.")}},
        Refused{"recordHeaderPastEnd",
                damagedSound([](Image& b) {
                    PartyEntry(entryOf(b, 1)).setRecordOffset(uint32_t(b.size() - kRecordHeaderSize + 1));
                }),
                {error("Party member 2: the record lies outside the file. Can't repair.")}},
        Refused{
            "hugeMemorizationCount",
            damagedSound([](Image& b) { setField(b, 0, rec::memorizationCount, 0x10000000); }),
            {error("Party member 1: the memorization table runs past the end of the file. Can't repair.")}},
        // Every slot index is below the count, so the items are taken as listed.
        Refused{"hugeItemsCount",
                damagedSound([](Image& b) { setField(b, 1, rec::itemsCount, 0x01000000); }),
                {error("Party member 2: the item list runs past the end of the file. Can't repair.")}},
        Refused{"wizardRowMissing",
                memberWith(memorizing("SPWI305", 5)),
                {error("Party member 1: the memorized spell SPWI305 has no row in the memorization table "
                       "(it has 5 rows). Can't repair.")}},
        Refused{"priestRowMissing",
                memberWith(memorizing("SPPR701", 3)),
                {error("Party member 1: the memorized spell SPPR701 has no row in the memorization table "
                       "(it has 3 rows). Can't repair.")}},
        Refused{"lastNonPartyRecordPastEnd",
                damagedSound([](Image& b) {
                    PartyEntry e(entryOf(b, 1, true));
                    e.setRecordSize(e.recordSize() + 1000);
                }),
                {error("Non-party character 2: the record runs past the end of the file. Can't repair.")}},
        // The walk carries whatever lies before the party list; the editor
        // then finds the list moved, so success would be a lie.
        Refused{
            "partyListMovedWithoutParty",
            [] { return withPartyListMoved(soundImage(0, 2)); },
            {error("The rebuilt file would still not open: The party list is not where a saved game keeps "
                   "it. Can't repair.")}},
        Refused{
            "partyListMoved",
            [] { return withPartyListMoved(soundImage(2, 1)); },
            {error("The rebuilt file would still not open: The party list is not where a saved game keeps "
                   "it. Can't repair.")}},
        // Both entries name the bigger record, so the rebuilt file would outgrow the buffer.
        Refused{
            "sharedRecord",
            [] {
                RecordSpec big = soundRecord(0);
                big.place(22, {"POTN09", 1, 1});
                Image b = buildSavedGame(gameOf({big, soundRecord(1)}));
                PartyEntryView first(partyEntryBytes(Bytes(b), 0));
                const uint32_t offset = first.recordOffset(), size = first.recordSize();
                PartyEntry second(entryOf(b, 1));
                second.setRecordOffset(offset);
                second.setRecordSize(size);
                return b;
            },
            {report(kNonParty), error("The rebuilt file would be longer than the original; two characters "
                                      "may share one record. Can't repair.")}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

// --- the memorization table's last row ------------------------------------------

// A level-3 wizard spell is counted in row 9: a table of exactly nine rows has
// no room for it, one row more has.
INSTANTIATE_TEST_SUITE_P(RowBound, ReconstructRefuses,
                         testing::Values(Refused{
                             "wizardLevel3WithNineRows",
                             memberWith(memorizing("SPWI305", 9)),
                             {error("Party member 1: the memorized spell SPWI305 has no row in "
                                    "the memorization table (it has 9 rows). Can't repair.")}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReconstructRows, TheLastRowCountsItsSpell) {
    RecordSpec r = soundRecord();
    memorizing("SPWI305", 10)(r);
    const Image image = buildSavedGame(gameOf({r}));
    Outcome o = repair(image);
    ASSERT_TRUE(o.ok);
    Image out = o.game();
    CharacterRecordView rec(recordOf(out, 0));
    ASSERT_EQ(rec.memorizationCount(), 10u);
    auto count = [&](uint32_t row) { return rd32(rec.memorizationInfo(row), 0xC); };
    EXPECT_EQ(count(0) & 0xFFFF, 1u);
    EXPECT_EQ(count(9) & 0xFFFF, 1u);
    EXPECT_EQ(count(9) >> 16, 2u); // the high half is carried
    ASSERT_EQ(rec.memorizedCount(), 2u);
    EXPECT_EQ(rdText(rec.memorizedSpell(0), 0, 8), "SPPR101");
    EXPECT_EQ(rdText(rec.memorizedSpell(1), 0, 8), "SPWI305");
    expectEditorOpensIt(out);
}

// --- the tail's offsets -----------------------------------------------------------

// Whatever the header says of the tail, a repair that succeeds leaves a
// file its own check takes as it is: the inner offset inside the file, and
// a second repair that finds nothing to mend.
TEST(ReconstructTail, ASucceededRepairIsOneASecondLeavesAlone) {
    const Image sound = soundImage(2, 2);
    Image gapped = sound; // the walk ends 16 bytes before where the tail was
    insertGap(gapped, GameHeaderView(Bytes(gapped)).nonPartyOffset(), 16);
    int repaired = 0;
    for (const Image* base : {&sound, static_cast<const Image*>(&gapped)}) {
        const uint32_t size = uint32_t(base->size());
        std::vector<std::pair<size_t, uint32_t>> damages;
        for (uint32_t v = 0; v <= size + 1; ++v)
            for (size_t f : {kTailOffsetField, kTailInnerField})
                damages.push_back({f, v});
        damages.push_back({kTailOffsetField, 0xFFFFFFFF});
        for (auto [field, value] : damages) {
            Image damaged = *base;
            wr32(damaged, field, value);
            SCOPED_TRACE(testing::Message() << (base == &sound ? "sound" : "gapped") << ", field 0x"
                                            << std::hex << field << " = " << std::dec << value);
            const Reconstruction first = reconstructImage(damaged);
            if (!first) continue;
            ++repaired;
            const GameHeaderView h{Bytes(first.image)};
            ASSERT_TRUE(bool(checkSavedGame(first.image)));
            ASSERT_LE(h.tailInnerOffset(), first.image.size());
            const Reconstruction second = reconstructImage(first.image);
            ASSERT_TRUE(bool(second)) << second.refusal->text;
            ASSERT_EQ(second.image, first.image);
            ASSERT_TRUE(second.mends.empty()) << second.mends.front();
        }
    }
    EXPECT_GT(repaired, 100);
}

// A tail offset the header got wrong alone: the inner offset's distance is
// taken from where the walk found the tail, and the file comes back whole.
TEST(ReconstructTail, AWrongTailOffsetAloneIsMendedFromTheWalk) {
    const Image sound = soundImage(2, 2);
    const uint32_t tailAt = GameHeaderView(Bytes(sound)).tailOffset();
    for (uint32_t wrong : {tailAt + 41, uint32_t(sound.size()), tailAt - 200}) {
        Image damaged = sound;
        wr32(damaged, kTailOffsetField, wrong);
        Outcome o = repair(damaged);
        EXPECT_TRUE(o.ok) << wrong;
        EXPECT_EQ(GameHeaderView(Bytes(o.game())).tailInnerOffset(),
                  GameHeaderView(Bytes(sound)).tailInnerOffset())
            << wrong;
        EXPECT_EQ(o.game(), sound) << wrong;
    }
}
