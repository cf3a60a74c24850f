// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/CharacterRecord.h"
#include "model/CWHEditDoc.h"
#include "support/Builders.h"
#include "support/Fakes.h"

#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <utility>

using namespace wh;
using namespace wh::test;

namespace {

std::vector<uint8_t> bytesOf(Bytes b) {
    return {b.begin(), b.end()};
}

const std::string kGame = "/game/save/000000001-Quick/Wyrmhold.gam";
const std::string kChar = "/game/Characters/rowan.chr";

class Document : public ::testing::Test {
protected:
    RecordingMessages msgs;
    MemoryFileStore store;
    ScriptedHost host;
    CWHEditDoc doc{store, msgs, &host};

    void openGame(const std::vector<uint8_t>& bytes, const std::string& name = "Quick") {
        store.files[kGame] = bytes;
        host.choose(kGame, name);
        doc.OnOpenSavedGame();
    }
    void openCharacter(const std::vector<uint8_t>& bytes, const std::string& name = "Rowan") {
        store.files[kChar] = bytes;
        host.choose(kChar, name);
        doc.OnOpenExportedCharacter();
    }
    void expectEmpty() {
        EXPECT_FALSE(doc.isOpen());
        EXPECT_EQ(doc.imageLength(), 0u);
        EXPECT_TRUE(doc.path().empty());
        EXPECT_FALSE(doc.isExportedCharacter());
        EXPECT_FALSE(doc.header());
        EXPECT_FALSE(doc.exportHeader());
        const CWHEditDoc& view = doc;
        EXPECT_FALSE(view.header());
        EXPECT_FALSE(view.exportHeader());
        EXPECT_FALSE(view.partyEntry(0));
        for (auto& b : doc.partyBuffers())
            EXPECT_TRUE(b.empty());
        for (auto& r : doc.nonPartyRecords())
            EXPECT_TRUE(r.empty());
    }
};

// A record whose stored size disagrees with its counts: four stray bytes at its end.
std::vector<uint8_t> paddedRecord(const std::string& name) {
    RecordSpec s = typicalRecord(1);
    s.recordName = name;
    auto r = buildRecord(s);
    r.insert(r.end(), {1, 2, 3, 4});
    return r;
}

std::string lengthWarning(const std::string& name, size_t stored, size_t expected) {
    return "WARNING! There is a record length disagreement between Wyrmhold and the editor over character " +
           name + ". (WH: " + std::to_string(stored) + " - Editor: " + std::to_string(expected) +
           ")\n\nIt it recommended you DO NOT save the file as it will most likely be corrupted.\n\nContinue "
           "Loading?";
}

} // namespace

TEST(CapitalizeName, FirstUpperRestLowerAsciiOnly) {
    const std::pair<std::string, std::string> cases[] = {
        {"rOWAN", "Rowan"},       {"HERO1", "Hero1"},     {"a", "A"}, {"", ""},
        {"mary-ANN", "Mary-ann"}, {"\xC9LAN", "\xC9lan"}, // Latin-1 letters keep their case
    };
    for (auto& [in, out] : cases)
        EXPECT_EQ(capitalizeName(in), out) << in;
}

TEST_F(Document, OpensSavedGameIntoSeparateBuffers) {
    GameSpec g = typicalGame(3, 2);
    auto bytes = buildSavedGame(g);
    openGame(bytes);

    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(host.hints, (std::vector<UpdateHint>{hintEmptied, hintOpened}));
    EXPECT_EQ(host.captions, (std::vector<std::string>{"Wyrmhold Game Editor : Quick"}));
    EXPECT_EQ(doc.path(), kGame);
    EXPECT_EQ(doc.image(), bytes);
    EXPECT_EQ(doc.imageLength(), bytes.size());
    EXPECT_FALSE(doc.isExportedCharacter());
    ASSERT_TRUE(doc.header());
    EXPECT_EQ(doc.header()->partyGold(), 1234u);
    EXPECT_EQ(doc.characterCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(doc.partyBuffers()[size_t(i)].data, g.party[size_t(i)].record);
    for (int i = 3; i < 6; ++i)
        EXPECT_TRUE(doc.partyBuffers()[size_t(i)].empty());
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(bytesOf(doc.nonPartyRecords()[size_t(i)]), g.nonParty[size_t(i)].record);
    EXPECT_TRUE(doc.nonPartyRecords()[2].empty());
    // The player's own character goes by its record name, the others by their entries.
    EXPECT_EQ(doc.characterName(0), "Member0");
    EXPECT_EQ(doc.characterName(1), "Hero1");
}

TEST_F(Document, OpensExportedCharacter) {
    auto record = buildRecord(typicalRecord(2));
    openCharacter(buildExportedCharacter(record, "rowan"));

    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(host.hints, (std::vector<UpdateHint>{hintEmptied, hintOpened}));
    EXPECT_EQ(host.captions.back(), "Wyrmhold Game Editor : Rowan");
    EXPECT_TRUE(doc.isExportedCharacter());
    EXPECT_FALSE(doc.header());
    ASSERT_TRUE(doc.exportHeader());
    EXPECT_EQ(doc.exportHeader()->exportName(), "rowan");
    EXPECT_EQ(doc.characterCount(), 1);
    EXPECT_EQ(doc.characterName(0), "rowan");
    EXPECT_EQ(doc.partyBuffers()[0].data, record);
}

// The read-only views are views of the same image: they see the in-place
// edits, and they are there exactly when the mutable ones are.
TEST_F(Document, ReadOnlyViewsMatchTheEditableOnes) {
    openGame(buildSavedGame(typicalGame(3, 1)));
    const CWHEditDoc& view = doc;
    doc.header()->setPartyGold(777);
    doc.partyEntry(1)->setEntryName("Ysolde");
    doc.moveParty("AR0602", 500, 300);

    ASSERT_TRUE(view.header());
    EXPECT_EQ(view.header()->partyGold(), 777u);
    EXPECT_EQ(view.header()->partyCount(), 3u);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(view.partyEntry(i)) << i;
        EXPECT_EQ(view.partyEntry(i)->areaName(), "AR0602") << i;
        EXPECT_EQ(view.partyEntry(i)->recordOffset(), doc.partyEntry(i)->recordOffset()) << i;
    }
    EXPECT_EQ(view.partyEntry(1)->entryName(), "Ysolde");
    EXPECT_EQ(view.characterName(1), "Ysolde");
    for (int i : {-1, kMaxPartyEntries})
        EXPECT_EQ(view.partyEntry(i).has_value(), doc.partyEntry(i).has_value()) << i;
    EXPECT_FALSE(view.exportHeader());

    openCharacter(buildExportedCharacter(buildRecord(typicalRecord(2)), "rowan"));
    EXPECT_FALSE(view.header());
    EXPECT_FALSE(view.partyEntry(0));
    ASSERT_TRUE(view.exportHeader());
    EXPECT_EQ(view.exportHeader()->exportName(), "rowan");
    // Moving a party means nothing to an exported character.
    const auto image = doc.image();
    doc.moveParty("AR0602", 500, 300);
    EXPECT_EQ(doc.image(), image);
}

// An undo puts back only what the editor changes in place, so a step never
// needs a copy of a large file's records and tail.
TEST_F(Document, TheEditedStartOfTheImageIsItsHeaderAndPartyEntries) {
    openGame(buildSavedGame(typicalGame(3, 2)));
    const GameHeaderView h = *std::as_const(doc).header();
    const size_t edited = doc.editedImageLength();
    EXPECT_EQ(edited, std::max<size_t>(kGameHeaderSize, h.partyOffset() + 3 * kPartyEntrySize));
    EXPECT_LT(edited, doc.image().size());

    const std::vector<uint8_t> start(doc.image().begin(), doc.image().begin() + std::ptrdiff_t(edited));
    std::array<std::vector<uint8_t>, kMaxPartyEntries> buffers;
    for (size_t i = 0; i < buffers.size(); ++i)
        buffers[i] = doc.partyBuffers()[i].data;
    const std::vector<uint8_t> whole = doc.image();
    doc.header()->setPartyGold(777);
    doc.partyEntry(2)->setEntryName("Ysolde");
    doc.moveParty("AR0602", 500, 300);
    ASSERT_TRUE(doc.restoreState(start, buffers));
    EXPECT_EQ(doc.image(), whole);

    std::vector<uint8_t> tooLong = whole;
    tooLong.push_back(0);
    EXPECT_FALSE(doc.restoreState(tooLong, buffers));
    EXPECT_EQ(doc.image(), whole);

    openCharacter(buildExportedCharacter(buildRecord(typicalRecord(2)), "rowan"));
    EXPECT_EQ(doc.editedImageLength(), kExportHeaderSize);
}

TEST_F(Document, CancelledPickerKeepsEverything) {
    openGame(buildSavedGame(typicalGame(2, 1)));
    doc.header()->setPartyGold(999); // an in-place edit
    auto image = doc.image();
    auto hints = host.hints;
    auto captions = host.captions;

    host.cancel();
    doc.OnOpenSavedGame();
    doc.OnOpenExportedCharacter();

    EXPECT_EQ(host.picks, 3);
    EXPECT_EQ(doc.image(), image);
    EXPECT_EQ(doc.path(), kGame);
    EXPECT_EQ(host.hints, hints);
    EXPECT_EQ(host.captions, captions);
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(Document, RefusesFilesItCannotHoldAndStaysEmpty) {
    auto good = buildSavedGame(typicalGame(2, 1));
    auto truncated = good;
    truncated.resize(100);
    auto sevenMembers = good;
    wr32(sevenMembers, 0x24, 7);
    auto recordPastEnd = good;
    wr32(recordPastEnd, 0xB4 + 0x08, 0x100000); // party entry 0's recordSize
    auto badChr = buildExportedCharacter(buildRecord({}), "x");
    wr32(badChr, 0x2C, uint32_t(badChr.size())); // record runs past the end

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool exported;
        std::string message;
    };
    const Case cases[] = {
        {"short", truncated, false,
         "This file cannot be opened as a saved game: The file is too short to be a saved game."},
        {"7 members", sevenMembers, false,
         "This file cannot be opened as a saved game: The file lists more than 6 party members."},
        {"record", recordPastEnd, false,
         "This file cannot be opened as a saved game: The record of party member 1 lies outside its part of "
         "the file."},
        {"chr", badChr, true,
         "This file cannot be opened as an exported character: The character record runs past the end of the "
         "file."},
        {"chr of 5 bytes",
         {1, 2, 3, 4, 5},
         true,
         "This file cannot be opened as an exported character: The file is too short to be an exported "
         "character."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openGame(buildSavedGame(typicalGame(1, 0)), "Before");
        msgs.clear();
        host.hints.clear();
        c.exported ? openCharacter(c.bytes) : openGame(c.bytes);
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_EQ(msgs.shown[0].text, c.message);
        EXPECT_EQ(msgs.shown[0].title, kAppTitle);
        EXPECT_EQ(msgs.shown[0].icon, MsgIcon::Warning);
        EXPECT_EQ(host.hints, (std::vector<UpdateHint>{hintEmptied, hintEmptied}));
        EXPECT_EQ(host.captions.back(), "Wyrmhold Game Editor : Before"); // caption changes only on success
        expectEmpty();
    }
}

TEST_F(Document, UnreadableFileSaysSoAndStaysEmpty) {
    store.failReadOf.insert(kGame);
    openGame(buildSavedGame(typicalGame(1, 0)));
    EXPECT_EQ(msgs.texts(), (std::vector<std::string>{"Unable to open the file."}));
    EXPECT_TRUE(host.captions.empty());
    expectEmpty();
}

// A store whose reads of one path run out of memory.
class StarvedStore : public MemoryFileStore {
public:
    std::string starved;
    bool readFile(const std::string& path, std::vector<uint8_t>& out) override {
        if (path == starved) throw std::bad_alloc();
        return MemoryFileStore::readFile(path, out);
    }
};

// Every open that fails says what its caller adds about the file (where its
// copies are), after the failure's own text; an empty note adds nothing.
TEST(DocumentOpenNote, FollowsEveryFailedOpenOfThatFile) {
    auto truncated = buildSavedGame(typicalGame(2, 1));
    truncated.resize(100);
    struct Case {
        const char* what;
        std::string path;
        std::vector<uint8_t> bytes;
        std::string message;
    };
    const Case cases[] = {
        {"unreadable", "/game/unreadable.gam", {}, "Unable to open the file."},
        {"no memory", "/game/starved.gam", {1}, "Unable to allocate memory."},
        {"damaged game", "/game/short.gam", truncated,
         "This file cannot be opened as a saved game: The file is too short to be a saved game."},
        {"damaged character",
         "/game/stub.chr",
         {1, 2, 3, 4, 5},
         "This file cannot be opened as an exported character: The file is too short to be an exported "
         "character."},
    };
    for (const bool kept : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (kept ? ", copies kept" : ", none"));
            StarvedStore store;
            store.starved = "/game/starved.gam";
            if (!c.bytes.empty()) store.files[c.path] = c.bytes;
            RecordingMessages msgs;
            CWHEditDoc doc(store, msgs);
            std::string asked;
            doc.setOpenFailureNote([&](const std::string& file) {
                asked = file;
                return kept ? std::string("Copies are kept.") : std::string();
            });
            const bool opened = c.path.ends_with(".chr") ? doc.openExportedCharacter(c.path, "X")
                                                         : doc.openSavedGame(c.path, "X");
            EXPECT_FALSE(opened);
            EXPECT_EQ(asked, c.path);
            EXPECT_EQ(msgs.texts(),
                      std::vector<std::string>{kept ? c.message + "\n\nCopies are kept." : c.message});
        }
    }
    // An open that succeeds asks nothing.
    MemoryFileStore store;
    store.files[kGame] = buildSavedGame(typicalGame(1, 0));
    RecordingMessages msgs;
    CWHEditDoc doc(store, msgs);
    bool asked = false;
    doc.setOpenFailureNote([&](const std::string&) {
        asked = true;
        return std::string("Copies are kept.");
    });
    EXPECT_TRUE(doc.openSavedGame(kGame, "X"));
    EXPECT_FALSE(asked);
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(Document, LengthWarningNamesTheRecordCapitalized) {
    GameSpec g = typicalGame(3, 1);
    g.party[0].record = paddedRecord("rOWAN"); // the player's own character: empty entryName
    g.party[2].record = paddedRecord("ignored");
    g.party[2].entryName = "bORIS";
    auto bytes = buildSavedGame(g);
    const size_t stored = g.party[0].record.size();

    msgs.answer(MsgAnswer::Yes);
    msgs.answer(MsgAnswer::Yes);
    openGame(bytes);

    ASSERT_EQ(msgs.shown.size(), 2u);
    EXPECT_EQ(msgs.shown[0].text, lengthWarning("Rowan", stored, stored - 4));
    EXPECT_EQ(msgs.shown[0].title, "File Format Warning");
    EXPECT_EQ(msgs.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(msgs.shown[0].icon, MsgIcon::Warning);
    EXPECT_EQ(msgs.shown[1].text, lengthWarning("Boris", stored, stored - 4));
    EXPECT_TRUE(doc.isOpen());
    EXPECT_EQ(doc.partyBuffers()[0].data, g.party[0].record);
    EXPECT_EQ(host.hints.back(), hintOpened);
}

TEST_F(Document, NoToLengthWarningEmptiesTheDocument) {
    GameSpec g = typicalGame(2, 1);
    g.party[1].record = paddedRecord("x");
    msgs.answer(MsgAnswer::No);
    openGame(buildSavedGame(g));

    EXPECT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(host.hints, (std::vector<UpdateHint>{hintEmptied, hintEmptied}));
    EXPECT_TRUE(host.captions.empty());
    expectEmpty();
}

TEST_F(Document, ExportedLengthWarningUsesRecordName) {
    msgs.answer(MsgAnswer::No);
    auto record = paddedRecord("rOWAN");
    openCharacter(buildExportedCharacter(record, "Someone Else"));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, lengthWarning("Rowan", record.size(), record.size() - 4));
    EXPECT_EQ(msgs.shown[0].title, "File Format Warning");
    expectEmpty();
}

TEST_F(Document, SaveRepacksAndReopensToTheSameRecords) {
    GameSpec g = typicalGame(3, 2);
    openGame(buildSavedGame(g));
    auto grown = buildRecord(typicalRecord(7));
    grown.resize(grown.size() + 20, 0xEE);
    doc.replacePartyBuffer(1, grown);
    doc.header()->setPartyGold(4321);

    EXPECT_TRUE(doc.OnSave());
    EXPECT_EQ(host.hints.back(), hintSaving);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, "File Saved.");
    EXPECT_EQ(msgs.shown[0].title, kAppTitle);
    EXPECT_EQ(msgs.shown[0].icon, MsgIcon::Information);

    auto written = store.files[kGame];
    EXPECT_EQ(written.size(), doc.imageLength() + 20);
    GameHeaderView h(written);
    EXPECT_EQ(h.partyGold(), 4321u);
    EXPECT_EQ(h.nonPartyOffset(), GameHeaderView(doc.image()).nonPartyOffset() + 20);

    // The document stays open on what it loaded, so a second save writes the same file.
    EXPECT_TRUE(doc.isOpen());
    EXPECT_TRUE(doc.OnSave());
    EXPECT_EQ(store.files[kGame], written);

    msgs.answer(MsgAnswer::Yes); // the grown record disagrees with its counts
    host.choose(kGame, "Quick");
    doc.OnOpenSavedGame();
    EXPECT_EQ(doc.partyBuffers()[0].data, g.party[0].record);
    EXPECT_EQ(doc.partyBuffers()[1].data, grown);
    EXPECT_EQ(bytesOf(doc.nonPartyRecords()[1]), g.nonParty[1].record);
    EXPECT_EQ(doc.header()->partyGold(), 4321u);
}

TEST_F(Document, SavesExportedCharacterAtOffset100WithoutTrailingBytes) {
    auto record = buildRecord(typicalRecord(0));
    openCharacter(buildExportedCharacter(record, "Rowan", std::vector<uint8_t>(30, 0x77)));
    auto grown = record;
    grown.resize(record.size() + 12, 0x11);
    doc.replacePartyBuffer(0, grown);

    ASSERT_TRUE(doc.OnSave());
    auto written = store.files[kChar];
    ASSERT_EQ(written.size(), 100 + grown.size());
    ExportedCharacterFileView f(written);
    EXPECT_EQ(f.exportRecordSize(), grown.size());
    EXPECT_EQ(f.exportRecordOffset(), 100u);
    EXPECT_EQ(std::vector<uint8_t>(written.begin() + 100, written.end()), grown);
    EXPECT_TRUE(std::equal(written.begin(), written.begin() + 0x2C, doc.image().begin()));
    // The image carries the new size too, as the loaded header now says.
    EXPECT_EQ(doc.exportHeader()->exportRecordSize(), grown.size());
}

TEST_F(Document, SaveWithNothingOpenDoesNothing) {
    EXPECT_FALSE(doc.OnSave());
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_TRUE(host.hints.empty());
    EXPECT_EQ(store.replaces, 0);
}

TEST_F(Document, FailedWriteLeavesTheOldFileAndSaysSo) {
    auto bytes = buildSavedGame(typicalGame(2, 1));
    openGame(bytes);
    doc.header()->setPartyGold(1);
    store.failAllReplaces = true;

    EXPECT_FALSE(doc.OnSave());
    EXPECT_EQ(msgs.texts(), (std::vector<std::string>{"Unable to open the file."}));
    EXPECT_EQ(msgs.shown[0].title, kAppTitle);
    EXPECT_EQ(store.files[kGame], bytes);
    EXPECT_TRUE(doc.isOpen());
}

TEST_F(Document, RefusedCommitWritesNothingAndShowsNothing) {
    auto bytes = buildSavedGame(typicalGame(2, 1));
    openGame(bytes);
    doc.header()->setPartyGold(1);
    host.onHint = [](UpdateHint hint) { return hint != hintSaving; };

    EXPECT_FALSE(doc.OnSave());
    EXPECT_EQ(host.hints.back(), hintSaving);
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(store.replaces, 0);
    EXPECT_EQ(store.files[kGame], bytes);
}

TEST_F(Document, ClearContentsEmptiesAndTellsTheViewOnly) {
    openCharacter(buildExportedCharacter(buildRecord({}), "Rowan"));
    auto captions = host.captions;
    doc.ClearContents();
    expectEmpty();
    EXPECT_EQ(host.hints.back(), hintEmptied);
    EXPECT_EQ(host.captions, captions);
    EXPECT_EQ(doc.characterCount(), 0);
}

TEST_F(Document, OpenStepsWorkWithoutAPicker) {
    store.files[kGame] = buildSavedGame(typicalGame(1, 0));
    EXPECT_TRUE(doc.openSavedGame(kGame, "Direct"));
    EXPECT_EQ(host.picks, 0);
    EXPECT_EQ(host.captions.back(), "Wyrmhold Game Editor : Direct");
    EXPECT_FALSE(doc.openExportedCharacter("/nowhere.chr", "x"));
    expectEmpty();
}

// Whether Save would write the file exactly as it was opened: every edit in
// place, in a record or in the layout the writer gives counts.
TEST_F(Document, SavesAsOpenedOnlyWhileSaveWouldWriteTheSameBytes) {
    EXPECT_FALSE(doc.savesAsOpened()) << "nothing open";
    const std::vector<uint8_t> game = buildSavedGame(typicalGame(3, 2));
    struct Edit {
        const char* what;
        std::function<void()> apply;
    };
    const Edit edits[] = {
        {"party gold", [&] { doc.header()->setPartyGold(doc.header()->partyGold() + 1); }},
        {"an entry name", [&] { doc.partyEntry(2)->setEntryName("Quill"); }},
        {"a byte of the last record",
         [&] {
             auto r = doc.partyBuffers()[2].data;
             r.back() ^= 1;
             doc.replacePartyBuffer(2, r);
         }},
        {"a record one byte longer",
         [&] {
             auto r = doc.partyBuffers()[0].data;
             r.push_back(0);
             doc.replacePartyBuffer(0, r);
         }},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        openGame(game);
        ASSERT_TRUE(doc.isOpen());
        EXPECT_TRUE(doc.savesAsOpened());
        e.apply();
        EXPECT_FALSE(doc.savesAsOpened());
    }

    // Records the writer packs closer than they lie.
    GameSpec spaced = typicalGame(2, 0);
    std::vector<uint8_t> gapped = buildSavedGame(spaced);
    const PartyEntryView first(partyEntryBytes(Bytes(gapped), 0));
    wr32(MutableBytes(gapped), kPartyListOffset + partyEntry::recordSize, first.recordSize() - 4);
    msgs.fallback = MsgAnswer::Yes;
    openGame(gapped);
    ASSERT_TRUE(doc.isOpen());
    EXPECT_FALSE(doc.savesAsOpened());

    const std::vector<uint8_t> chr = buildExportedCharacter(buildRecord(typicalRecord(2)), "Rowan");
    openCharacter(chr);
    EXPECT_TRUE(doc.savesAsOpened());
    doc.exportHeader()->setExportName("Rowen");
    EXPECT_FALSE(doc.savesAsOpened());
    // The writer leaves out what follows the record.
    openCharacter(buildExportedCharacter(buildRecord(typicalRecord(2)), "Rowan", {7}));
    EXPECT_FALSE(doc.savesAsOpened());
}
