// SPDX-License-Identifier: GPL-3.0-or-later
// Characters moving between games: export behind a model's header, import
// into a party slot, Save As New Game's numbering and copies, Revert.
#include "files/Backups.h"
#include "files/CharacterTravel.h"
#include "files/DiskFileStore.h"
#include "files/SavedGameList.h"
#include "format/CharacterRecord.h"
#include "format/ExportedCharacter.h"
#include "format/SavedGame.h"
#include "model/CWHEditDoc.h"
#include "model/CharacterEditor.h"
#include "support/Builders.h"
#include "support/Fakes.h"
#include "support/FreshFolder.h"
#include "support/Records.h"
#include "support/SpecialPaths.h"
#include "support/TestDisk.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>
#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#endif

using namespace wh;
using namespace wh::test;

namespace fs = std::filesystem;

namespace {

using Image = std::vector<uint8_t>;

Image readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Image(std::istreambuf_iterator<char>(in), {});
}

void writeAll(const fs::path& p, const Image& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A header the game would have written: every byte its own, none zero.
Image gameWrittenModel() {
    Image chr = buildExportedCharacter(buildRecord(typicalRecord(7)), "Quillane");
    for (size_t i = 0; i < kExportHeaderSize; ++i)
        if (i < exportHeader::exportName || i >= exportHeader::exportName + kExportNameWidth) chr[i] ^= 0x5C;
    ExportedCharacterFile(MutableBytes(chr)).setExportRecordOffset(uint32_t(kExportHeaderSize));
    ExportedCharacterFile(MutableBytes(chr)).setExportRecordSize(uint32_t(chr.size() - kExportHeaderSize));
    return chr;
}

// Two games in one game folder, a model in its Characters folder, and the
// editor's backups beside it.
class Travel : public ::testing::Test {
protected:
    fs::path root;
    fs::path game, quick, road, characters;
    DiskFileStore store;
    std::unique_ptr<Backups> backups;
    RecordingMessages msgs;
    ScriptedHost host;
    CWHEditDoc doc{store, msgs, &host};

    void SetUp() override {
        root = makeTempFolder("saveforge-travel-");
        ASSERT_FALSE(root.empty());
        game = root / "Wyrmhold";
        quick = game / "save/000000001-Quick Save/Wyrmhold.gam";
        road = game / "save/000000002-Thornwick Road/Wyrmhold.gam";
        characters = game / "Characters";
        writeAll(quick, buildSavedGame(typicalGame(3, 1)));
        writeAll(road, buildSavedGame(typicalGame(2, 2)));
        backups = std::make_unique<Backups>((root / "backups").string());
        store.setReplaceHook(backups.get());
    }
    void TearDown() override {
        store.setReplaceHook(nullptr);
        fs::remove_all(root);
    }

    void open(const fs::path& p, const std::string& name = "Quick Save") {
        ASSERT_TRUE(doc.openSavedGame(p.string(), name));
    }
};

} // namespace

TEST(WriteExportFromModel, KeepsEveryHeaderByteButNameOffsetAndSize) {
    Image model = gameWrittenModel();
    // A model whose own record is elsewhere in size: only the three fields may follow the new record.
    const Image record = buildRecord(typicalRecord(2));
    const Image out = writeExportFromModel(model, "Brisk", record);

    ASSERT_EQ(out.size(), kExportHeaderSize + record.size());
    ExportedCharacterFileView f{Bytes(out)};
    EXPECT_EQ(f.exportName(), "Brisk");
    EXPECT_EQ(f.exportRecordOffset(), kExportHeaderSize);
    EXPECT_EQ(f.exportRecordSize(), record.size());
    EXPECT_EQ(recordOfExport(out), record);
    const size_t nameEnd = exportHeader::exportName + kExportNameWidth;
    for (size_t i = 0; i < kExportHeaderSize; ++i) {
        const bool replaced =
            (i >= exportHeader::exportName && i < nameEnd) ||
            (i >= exportHeader::exportRecordOffset && i < exportHeader::exportRecordOffset + 4) ||
            (i >= exportHeader::exportRecordSize && i < exportHeader::exportRecordSize + 4);
        if (!replaced) {
            EXPECT_EQ(out[i], model[i]) << "header byte " << i;
        }
    }
    // The name field is the name and NULs: nothing of the model's name is left.
    for (size_t i = exportHeader::exportName + 5; i < nameEnd; ++i)
        EXPECT_EQ(out[i], 0) << i;
}

TEST(GameFolderOf, FindsTheFolderAboveSavesAndCharacters) {
    // An absolute path is written from "C:" on Windows, and comes back with its separators.
    const std::string root = sys::kSeparator == '\\' ? "C:" : "";
    std::vector<std::pair<std::string, std::string>> cases = {
        {"/g/save/000000001-Quick/Wyrmhold.gam", "/g/"},
        {"/g/save//000000001-Quick/Wyrmhold.gam", "/g/"}, // as the picker builds it
        {"/g/MPSAVE/000000004-Fen/WYRMHOLD.GAM", "/g/"},
        {"/g/characters/rowan.chr", "/g/"},
        {"/g/Characters/rowan.chr", "/g/"},
        {"/g/elsewhere/000000001-Quick/Wyrmhold.gam", ""},
        {"/tmp/Wyrmhold.gam", ""},
    };
    for (auto& [file, folder] : cases) {
        file = root + file;
        if (!folder.empty()) folder = native(root + folder);
    }
    cases.emplace_back("rowan.chr", "");
    // Typed on Windows with either separator, or both.
    if (sys::kSeparator == '\\') {
        cases.emplace_back("C:\\g\\save\\\\000000001-Quick\\Wyrmhold.gam", "C:\\g\\");
        cases.emplace_back("C:\\g/Characters\\rowan.chr", "C:\\g\\");
        cases.emplace_back("\\\\host\\share\\g\\mpsave\\000000002-Fen\\Wyrmhold.gam", "\\\\host\\share\\g\\");
    }
    for (const auto& [file, folder] : cases)
        EXPECT_EQ(gameFolderOf(file), folder) << file;
}

TEST(ExportFileName, TheShownNameWithoutWhatNoFileNameHolds) {
    EXPECT_EQ(exportFileName("TAMSIN"), "Tamsin.chr");
    EXPECT_EQ(exportFileName("a/b:c"), "A_b_c.chr");
    EXPECT_EQ(exportFileName(""), "Character.chr");
    // The game's Latin-1, named in UTF-8 as file names are.
    EXPECT_EQ(exportFileName("\xC6LFRIC"), "\xC3\x86lfric.chr");
    EXPECT_EQ(exportFileName("\xFEor\xF0\xEDs"), "\xC3\xBEor\xC3\xB0\xC3\xADs.chr");
    // Control characters of either range, the last printable ones kept.
    EXPECT_EQ(exportFileName("a\x1F\x7F\x80\x9F\xA0"), "A____\xC2\xA0.chr");
}

TEST_F(Travel, TheDefaultModelIsThePickersFirst) {
    EXPECT_EQ(firstExportedCharacter(store, characters.string()).path, "") << "no folder, no model";
    writeAll(characters / "Yarrow.chr", gameWrittenModel());
    writeAll(characters / "brannoch.CHR", gameWrittenModel());
    writeAll(characters / "Alder.txt", gameWrittenModel());
    fs::create_directories(characters / "aaa.chr");
    EXPECT_EQ(firstExportedCharacter(store, characters.string()).path,
              (characters / "brannoch.CHR").string());
}

// One damaged file in the folder must not stop every export: the first that
// can give its header is the model, and each passed over is named.
TEST_F(Travel, TheDefaultModelPassesOverDamagedFiles) {
    Image cut = gameWrittenModel();
    cut.resize(50);
    writeAll(characters / "aldous.chr", cut);
    Image misplaced = gameWrittenModel();
    ExportedCharacterFile(MutableBytes(misplaced)).setExportRecordOffset(uint32_t(kExportHeaderSize + 4));
    writeAll(characters / "Bertil.chr", misplaced);
    writeAll(characters / "corwen.chr", gameWrittenModel());
    writeAll(characters / "dace.chr", cut); // after the model: never read

    const ExportModel model = firstExportedCharacter(store, characters.string());
    EXPECT_EQ(model.path, (characters / "corwen.chr").string());
    const std::vector<std::string> notes = {
        (characters / "aldous.chr").string() + " cannot give its header to an export: " +
            describeFault(ExportFault::TooShort) + " It was passed over.",
        (characters / "Bertil.chr").string() + " cannot give its header to an export: " +
            describeFault(ExportFault::RecordMisplaced) + " It was passed over.",
    };
    EXPECT_EQ(model.notes, notes);

    // The export says so and goes on; with nothing good, it is refused as with none.
    open(quick);
    const fs::path out = root / "Hero1.chr";
    ASSERT_TRUE(exportCharacter(doc, 1, out.string(), model));
    EXPECT_EQ(msgs.texts(), (std::vector<std::string>{notes[0], notes[1], "Character Exported."}));
    EXPECT_EQ(readAll(out), writeExportFromModel(gameWrittenModel(), "Hero1", recordOf(readAll(quick), 1)));
    fs::remove(characters / "corwen.chr");
    fs::remove(out);
    msgs.clear();
    EXPECT_FALSE(exportCharacter(doc, 1, out.string(), firstExportedCharacter(store, characters.string())));
    EXPECT_EQ(msgs.texts().size(), 4u);
    EXPECT_EQ(msgs.texts().back(), kNoExportModel);
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(Travel, ExportOfAnUnchangedMemberIsItsRecordBehindTheModelsHeader) {
    const Image model = gameWrittenModel();
    writeAll(characters / "model.chr", model);
    open(quick);
    const fs::path out = characters / "Hero1.chr";
    ASSERT_TRUE(exportCharacter(doc, 1, out.string(), (characters / "model.chr").string()));

    const Image written = readAll(out);
    EXPECT_EQ(written, writeExportFromModel(model, "Hero1", recordOf(readAll(quick), 1)));
    EXPECT_TRUE(msgs.saw("Character Exported."));
    EXPECT_FALSE(doc.isModified());
}

TEST_F(Travel, ExportThenImportIntoAnotherSlotGivesTheSameRecord) {
    writeAll(characters / "model.chr", gameWrittenModel());
    const Image quickBefore = readAll(quick);
    open(quick);
    const fs::path out = root / "hero2.chr";
    ASSERT_TRUE(exportCharacter(doc, 2, out.string(), (characters / "model.chr").string()));

    open(road, "Thornwick Road");
    const Image roadBefore = readAll(road);
    const PartyEntryView was(partyEntryBytes(Bytes(roadBefore), 1));
    ASSERT_TRUE(doc.importCharacter(1, out.string()));
    EXPECT_EQ(host.hints.back(), hintImported);
    ASSERT_TRUE(doc.OnSave());

    const Image roadAfter = readAll(road);
    EXPECT_EQ(recordOf(roadAfter, 1), recordOf(quickBefore, 2));
    EXPECT_EQ(recordOf(roadAfter, 0), recordOf(roadBefore, 0));
    // The slot stays where it was in the world; a named slot takes the newcomer's name.
    const PartyEntryView now(partyEntryBytes(Bytes(roadAfter), 1));
    EXPECT_EQ(now.areaName(), was.areaName());
    EXPECT_EQ(now.positionX(), was.positionX());
    EXPECT_EQ(now.positionY(), was.positionY());
    EXPECT_EQ(now.viewX(), was.viewX());
    EXPECT_EQ(now.viewY(), was.viewY());
    EXPECT_EQ(now.entryName(), "Hero2");
    // The one that was there is kept, as every save keeps it.
    ASSERT_EQ(backups->list(road.string()).size(), 1u);
    EXPECT_EQ(readAll(backups->list(road.string())[0].path), roadBefore);
}

TEST_F(Travel, TheUnnamedPlayerSlotStaysUnnamed) {
    writeAll(characters / "model.chr", gameWrittenModel());
    open(quick);
    ASSERT_TRUE(doc.importCharacter(0, (characters / "model.chr").string()));
    EXPECT_EQ(doc.partyEntry(0)->entryName(), "");
    EXPECT_EQ(doc.partyBuffers()[0].data, recordOfExport(gameWrittenModel()));
}

TEST_F(Travel, WithNoModelExportIsRefusedAndSaysHowToGetOne) {
    open(quick);
    const fs::path out = characters / "Hero1.chr";
    EXPECT_FALSE(exportCharacter(doc, 1, out.string(), firstExportedCharacter(store, characters.string())));
    EXPECT_TRUE(msgs.saw(kNoExportModel));
    EXPECT_NE(std::string(kNoExportModel).find("Export any character from the game once"), std::string::npos);
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(Travel, AnExistingFileIsReplacedOnlyAfterYesAndIsKeptFirst) {
    writeAll(characters / "model.chr", gameWrittenModel());
    const fs::path out = characters / "Hero1.chr";
    const Image old = buildExportedCharacter(buildRecord(typicalRecord(4)), "Hero1");
    writeAll(out, old);
    open(quick);

    msgs.answer(MsgAnswer::No);
    EXPECT_FALSE(exportCharacter(doc, 1, out.string(), (characters / "model.chr").string()));
    ASSERT_FALSE(msgs.shown.empty());
    EXPECT_EQ(msgs.shown.back().text, out.string() + " already exists. Overwrite it?");
    EXPECT_EQ(msgs.shown.back().buttons, MsgButtons::YesNoDefaultNo);
    EXPECT_EQ(readAll(out), old);

    msgs.answer(MsgAnswer::Yes);
    ASSERT_TRUE(exportCharacter(doc, 1, out.string(), (characters / "model.chr").string()));
    EXPECT_EQ(recordOfExport(readAll(out)), recordOf(readAll(quick), 1));
    ASSERT_EQ(backups->list(out.string()).size(), 1u);
    EXPECT_EQ(readAll(backups->list(out.string())[0].path), old);
}

namespace {

struct Hostile {
    const char* what;
    Image (*make)();
    ExportFault fault;
};

Image truncatedChr() {
    Image chr = buildExportedCharacter(buildRecord(typicalRecord(3)), "Cut");
    chr.resize(60);
    return chr;
}
Image misplacedChr() {
    Image chr = buildExportedCharacter(buildRecord(typicalRecord(3)), "Moved");
    ExportedCharacterFile(MutableBytes(chr)).setExportRecordOffset(uint32_t(kExportHeaderSize + 4));
    return chr;
}
Image overlongChr() {
    Image chr = buildExportedCharacter(buildRecord(typicalRecord(3)), "Long");
    ExportedCharacterFile(MutableBytes(chr)).setExportRecordSize(uint32_t(chr.size()));
    return chr;
}

const Hostile kHostile[] = {
    {"truncated", truncatedChr, ExportFault::TooShort},
    {"wrong header offset", misplacedChr, ExportFault::RecordMisplaced},
    {"record longer than the file", overlongChr, ExportFault::RecordOutsideFile},
};

} // namespace

TEST_F(Travel, HostileCharactersAreRefusedAndNothingIsWritten) {
    for (const Hostile& h : kHostile) {
        SCOPED_TRACE(h.what);
        const fs::path bad = root / "bad.chr";
        writeAll(bad, h.make());
        const Image gameBefore = readAll(quick);
        open(quick);
        const Image bufferBefore = doc.partyBuffers()[1].data;
        msgs.clear();
        host.hints.clear();

        // As the record to import.
        EXPECT_FALSE(doc.importCharacter(1, bad.string()));
        EXPECT_TRUE(
            msgs.saw("This file cannot be opened as an exported character: " + describeFault(h.fault)));
        EXPECT_EQ(doc.partyBuffers()[1].data, bufferBefore);
        EXPECT_TRUE(host.hints.empty());

        // As the model of an export.
        const fs::path out = root / "out.chr";
        EXPECT_FALSE(exportCharacter(doc, 1, out.string(), bad.string()));
        EXPECT_TRUE(
            msgs.saw(bad.string() + " cannot give its header to an export: " + describeFault(h.fault)));
        EXPECT_FALSE(fs::exists(out));
        EXPECT_EQ(readAll(quick), gameBefore);
    }
}

// A stranger's character whose record the editor would refuse to edit: the
// import refuses it with the open's own reason before anything changes, so
// the save never holds a member the editor cannot read.
TEST_F(Travel, ARecordTheOpenRefusesIsRefusedByTheImportToo) {
    for (const HostileRecord& h : hostileRecords()) {
        SCOPED_TRACE(h.what);
        const fs::path bad = root / "stranger.chr";
        writeAll(bad, buildExportedCharacter(h.record, "Vexmoor"));
        open(quick);
        const Image bufferBefore = doc.partyBuffers()[1].data;
        const Image imageBefore = doc.image();
        msgs.clear();
        host.hints.clear();
        // Yes to any length question: the refusal must not hang on it.
        msgs.fallback = MsgAnswer::Yes;

        EXPECT_FALSE(doc.importCharacter(1, bad.string()));
        const std::string said =
            h.decodeFails ? h.reason
                          : "The record of Vexmoor cannot be edited: " + h.reason + " It was not imported.";
        EXPECT_EQ(msgs.texts(), std::vector<std::string>{said});
        EXPECT_EQ(doc.partyBuffers()[1].data, bufferBefore);
        EXPECT_EQ(doc.image(), imageBefore);
        EXPECT_TRUE(host.hints.empty());

        // The same reason as opening the file itself gives.
        msgs.clear();
        ASSERT_TRUE(doc.openExportedCharacter(bad.string(), "Vexmoor"));
        NullForm form;
        CharacterEditor editor(doc, form);
        EXPECT_FALSE(editor.DecodeCharacter(0));
        ASSERT_FALSE(msgs.shown.empty());
        EXPECT_EQ(msgs.shown.back().text, h.decodeFails
                                              ? h.reason
                                              : "The record of Vexmoor cannot be edited: " + h.reason +
                                                    " The rest of the file can still be edited.");
        msgs.fallback = MsgAnswer::No;
    }
}

// The limits themselves are records the editor holds, and are imported.
TEST_F(Travel, ARecordAtTheEditorsLimitsIsImported) {
    RecordSpec spells;
    spells.knownSpells.assign(500, "SPWI101");
    RecordSpec levels; // the decode adds the innate row: 100 in all
    levels.memRows.assign(99, MemRow{0, 1, 1, 1, 0, 0});
    for (const RecordSpec& shape : {spells, levels}) {
        const Image record = buildRecord(shape);
        writeAll(root / "full.chr", buildExportedCharacter(record, "Brimful"));
        open(quick);
        msgs.clear();
        EXPECT_TRUE(doc.importCharacter(1, (root / "full.chr").string()));
        EXPECT_TRUE(msgs.shown.empty()) << msgs.texts().front();
        EXPECT_EQ(doc.partyBuffers()[1].data, record);
    }
}

// A record whose tables lie inside it but not packed as the editor packs
// them asks the open's question; No imports nothing.
TEST_F(Travel, ALengthDisagreementAsksAsTheOpenAsks) {
    Image record = buildRecord(typicalRecord(5));
    record.insert(record.end(), 12, 0xAB);
    writeAll(root / "long.chr", buildExportedCharacter(record, "Overlong"));
    open(quick);
    const Image before = doc.partyBuffers()[1].data;

    msgs.answer(MsgAnswer::No);
    EXPECT_FALSE(doc.importCharacter(1, (root / "long.chr").string()));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].title, "File Format Warning");
    EXPECT_EQ(msgs.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_NE(msgs.shown[0].text.find("over character Member5. (WH: " + std::to_string(record.size()) +
                                      " - Editor: " + std::to_string(record.size() - 12) + ")"),
              std::string::npos)
        << msgs.shown[0].text;
    EXPECT_EQ(doc.partyBuffers()[1].data, before);

    msgs.answer(MsgAnswer::Yes);
    EXPECT_TRUE(doc.importCharacter(1, (root / "long.chr").string()));
    EXPECT_EQ(doc.partyBuffers()[1].data, record);
}

// An empty name marks the player's own character: a named slot that took
// it would make the party hold two of them.
TEST_F(Travel, ACharacterWithNoNameGivesANamedSlotItsRecordsName) {
    writeAll(root / "nameless.chr", buildExportedCharacter(buildRecord(typicalRecord(6)), ""));
    open(quick);
    ASSERT_TRUE(doc.importCharacter(1, (root / "nameless.chr").string()));
    EXPECT_EQ(doc.partyEntry(1)->entryName(), "Member6");
    EXPECT_EQ(doc.characterName(1), "Member6");
    ASSERT_TRUE(doc.importCharacter(0, (root / "nameless.chr").string()));
    EXPECT_EQ(doc.partyEntry(0)->entryName(), "");
}

TEST(SaveNameRefusal, RefusesWhatAFolderCannotHold) {
    const std::pair<std::string, bool> cases[] = {
        {"Before the Fen", true},
        {"Ørnvik \xE6", true},
        {"", false},
        {"   ", false},
        {"a/b", false},
        {"a\\b", false},
        {"what?", false},
        {"tab\there", false},
        {"trailing.", false},
        {"trailing ", false},
        {"no-break\xC2\xA0", false}, // looks like a space, and is one
        {"ideographic\xE3\x80\x80", false},
        {"ogham\xE1\x9A\x80", false},
        {"narrow\xE2\x80\xAF", false},
        {"math\xE2\x81\x9F", false},
        {"inner\xC2\xA0space", true},
        {"en quad\xE2\x80\x80", false},   // the first of the run of spaces
        {"hair\xE2\x80\x8A", false},      // its last
        {"zero-width\xE2\x80\x8B", true}, // past it: no space
        {"before\xE1\xBF\xBF", true},     // before it
        {"smile\xF0\x9F\x98\x80", true},
        {"cut\x80", true},  // a byte of no whole character
        {"\x80\x80", true}, // nothing but such bytes
        {std::string(245, 'x'), true},
        {std::string(246, 'x'), false},
    };
    for (const auto& [name, ok] : cases)
        EXPECT_EQ(saveNameRefusal(name).empty(), ok) << name;
}

TEST_F(Travel, TheNextNumberIsTheHighestAsThePickerReadsItPlusOne) {
    const fs::path saves = game / "mpsave";
    EXPECT_EQ(nextSaveNumber(store, saves.string()), 1u) << "no folder yet";
    struct Case {
        std::vector<std::string> names;
        uint32_t next;
    };
    const Case cases[] = {
        {{"000000001-A", "000000007-B", "000000003-C"}, 8},      // gaps
        {{"000000004-A", "12-short", "  000000020-spaced"}, 13}, // only the first nine characters
        {{"000000005-A", "000000099", "notanumber-x"}, 6},       // no hyphen: no save
        {{"000000002-A", "-00000003-wraps"}, 3},                 // a sign is no save number of ours
        {{"+00000009-plus", "000000001-A"}, 10},                 //
        {{"000000010-file-not-folder"}, 11}, // a file with a hyphen counts, as in the picker
    };
    for (const Case& c : cases) {
        fs::remove_all(saves);
        fs::create_directories(saves);
        for (const std::string& n : c.names) {
            if (n.find("file") != std::string::npos)
                writeAll(saves / n, {1});
            else
                fs::create_directories(saves / n);
        }
        EXPECT_EQ(nextSaveNumber(store, saves.string()), c.next) << c.names.front();
    }
    fs::remove_all(saves);
    fs::create_directories(saves / "999999999-Last");
    EXPECT_EQ(nextSaveNumber(store, saves.string()), std::nullopt);
}

TEST_F(Travel, SaveAsNewGameCopiesTheSaveIntoTheNextNumberAndOpensIt) {
    const fs::path source = quick.parent_path();
    writeAll(source / "Quick.sav", {1, 2, 3});
    writeAll(source / "portrait.bmp", {4, 5});
    fs::create_directories(game / "save/000000009-Far Ahead");
    const Image before = readAll(quick);
    open(quick);
    doc.header()->setPartyGold(4321); // an edit not saved yet

    std::string made;
    ASSERT_TRUE(saveAsNewGame(doc, "Before the Fen", made));
    const fs::path folder = game / "save/000000010-Before the Fen";
    EXPECT_EQ(made, nativePath(folder / "Wyrmhold.gam"));
    EXPECT_EQ(readAll(folder / "Quick.sav"), (Image{1, 2, 3}));
    EXPECT_EQ(readAll(folder / "portrait.bmp"), (Image{4, 5}));
    EXPECT_EQ(GameHeaderView(Bytes(readAll(made))).partyGold(), 4321u);
    EXPECT_EQ(readAll(quick), before) << "the source is not touched";
    EXPECT_EQ(doc.path(), made);
    EXPECT_EQ(doc.displayName(), "Before the Fen");
    EXPECT_EQ(host.captions.back(), std::string(kCaptionPrefix) + "Before the Fen");
    EXPECT_TRUE(backups->list(quick.string()).empty());
}

TEST_F(Travel, SaveAsNewGameRefusesABadNameAndLeavesNothing) {
    open(quick);
    for (const std::string& name : {std::string(), std::string("a/b"), std::string(300, 'n')}) {
        std::string made;
        msgs.clear();
        EXPECT_FALSE(saveAsNewGame(doc, name, made)) << name;
        EXPECT_EQ(msgs.shown.size(), 1u);
        EXPECT_EQ(msgs.shown.at(0).text, saveNameRefusal(name));
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(game / "save"), {}), 2);
    EXPECT_EQ(doc.path(), quick.string());
}

TEST_F(Travel, AFailedSaveAsLeavesNoFolderAndTheOldFileOpen) {
    open(quick);
    // The form refuses a value: nothing may be written.
    host.onHint = [](UpdateHint h) { return h != hintSaving; };
    std::string made;
    EXPECT_FALSE(saveAsNewGame(doc, "Refused", made));
    EXPECT_FALSE(fs::exists(game / "save/000000003-Refused"));
    EXPECT_EQ(doc.path(), quick.string());
    EXPECT_EQ(doc.displayName(), "Quick Save");
}

// Only what lies in a save or mpsave folder is a saved game of the game's:
// anywhere else a new "save" would land where the game never looks.
TEST_F(Travel, SaveAsNewGameRefusesAGameFileOutsideTheSaveFolders) {
    const Image bytes = readAll(quick);
    for (const fs::path& elsewhere :
         {characters / "Wyrmhold.gam", game / "elsewhere/000000001-Odd/Wyrmhold.gam"}) {
        SCOPED_TRACE(elsewhere.string());
        writeAll(elsewhere, bytes);
        open(elsewhere, "Odd");
        msgs.clear();
        std::string made;
        EXPECT_FALSE(saveAsNewGame(doc, "Nowhere", made));
        EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Save As New Game needs a saved game that lies in a "
                                                         "save or mpsave folder of the game."});
        EXPECT_EQ(doc.path(), elsewhere.string());
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(game), {}), 3) << "save, elsewhere, Characters";
    EXPECT_EQ(std::distance(fs::directory_iterator(game / "save"), {}), 2);
}

// From inside the save's folder, or from the game folder: the same save.
TEST_F(Travel, SaveAsNewGameTakesARelativePath) {
    const fs::path was = fs::current_path();
    const struct {
        fs::path from, file;
    } kCases[] = {{quick.parent_path(), "Wyrmhold.gam"},
                  {game, "save/000000001-Quick Save/Wyrmhold.gam"},
                  {game / "Characters", "../save/./000000001-Quick Save/Wyrmhold.gam"}};
    int number = 3;
    fs::create_directories(game / "Characters");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.file.string());
        fs::current_path(c.from);
        open(c.file);
        std::string made;
        const bool ok = saveAsNewGame(doc, "Relative", made);
        fs::current_path(was);
        ASSERT_TRUE(ok) << msgs.texts().back();
        const fs::path want = game / ("save/00000000" + std::to_string(number++) + "-Relative/Wyrmhold.gam");
        EXPECT_EQ(made, nativePath(want));
        EXPECT_EQ(doc.path(), nativePath(want));
        EXPECT_EQ(readAll(made), readAll(quick));
    }
}

// Links are not followed and what is not a regular file is not copied, but
// neither stops the Save As; the copies keep their permission bits; another
// saver's temporary is nobody's file to copy.
TEST_F(Travel, SaveAsNewGameCopiesRegularFilesWithTheirModesAndNamesWhatItLeftOut) {
    const fs::path source = quick.parent_path();
    const fs::path secret = root / "secret.txt";
    writeAll(secret, {'s', 'e', 'c', 'r', 'e', 't'});
    writeAll(source / "Quick.sav", {1, 2, 3});
    writeAll(source / "portrait.bmp", {4, 5});
    writeAll(source / ".Wyrmhold.gam.saveforge-tmp-Ab3dE9", {6});
    fs::create_directories(source / "subfolder");
    fs::permissions(quick, fs::perms(0600));
    fs::permissions(source / "Quick.sav", fs::perms(0600));
    fs::permissions(source / "portrait.bmp", fs::perms(0640));
    // What this system can make of the rest: links, where the user may make
    // them; FIFOs and sockets only on Linux.
    std::string leftOut;
    if (missingHere(Special::DanglingLink).empty()) {
        fs::create_symlink(secret, source / "link-out");
        fs::create_symlink(root / "missing", source / "dangling");
        fs::create_directory_symlink(source / "subfolder", source / "folder-link");
        leftOut = "dangling, folder-link, link-out";
    }
#ifndef _WIN32
    ASSERT_EQ(::mkfifo((source / "pipe").c_str(), 0600), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (source / "sock").string();
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    leftOut += ", pipe, sock";
#endif

    open(quick);
    msgs.clear();
    std::string made;
    ASSERT_TRUE(saveAsNewGame(doc, "Kept Close", made)) << msgs.texts().back();
#ifndef _WIN32
    ::close(sock);
#endif
    const fs::path folder = fs::path(made).parent_path();
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Quick.sav", "Wyrmhold.gam", "portrait.bmp"}));
    // Windows keeps access lists, which the new folder takes from the one it is in.
    if (kPosixModes) {
        auto mode = [](const fs::path& p) {
            return unsigned(fs::symlink_status(p).permissions() & fs::perms::mask);
        };
        EXPECT_EQ(mode(folder / "Wyrmhold.gam"), 0600u);
        EXPECT_EQ(mode(folder / "Quick.sav"), 0600u);
        EXPECT_EQ(mode(folder / "portrait.bmp"), 0640u);
        EXPECT_EQ(mode(folder), mode(source));
    }
    EXPECT_EQ(readAll(folder / "Quick.sav"), (Image{1, 2, 3}));
    if (leftOut.rfind(", ", 0) == 0) leftOut.erase(0, 2);
    if (leftOut.empty()) {
        EXPECT_FALSE(msgs.saw("What is not a regular file was left out of the new save."));
    } else {
        ASSERT_FALSE(msgs.shown.empty());
        const auto& note = msgs.shown.back();
        EXPECT_EQ(note.text, "What is not a regular file was left out of the new save.");
        EXPECT_EQ(note.detail, leftOut);
        EXPECT_EQ(note.icon, MsgIcon::Warning);
    }
    EXPECT_TRUE(msgs.saw("File Saved."));
}

// What a killed Save As left goes at the next one; one still at work stays.
// Neither is ever a row of the picker.
TEST_F(Travel, SaveAsNewGameClearsWhatAKilledOneLeftAndNothingElse) {
    const fs::path saves = game / "save";
    const fs::path killed = saves / ".saveforge.newsave.k1113d",
                   working = saves / ".saveforge.newsave.w0rk1n";
    writeAll(killed / "Quick.sav", {1});
    writeAll(killed / ".Wyrmhold.gam.saveforge-tmp-Ab3dE9", {2});
    writeAll(working / "Quick.sav", {3});
    auto held = std::make_unique<HeldLock>(working);
    ASSERT_TRUE(held->held());
    std::vector<std::string> rows;
    for (const SaveFolderEntry& row : listSaveFolders(store, (game / "").string(), kSinglePlayerSaves))
        rows.push_back(row.saveName);
    EXPECT_EQ(rows, (std::vector<std::string>{"Quick Save", "Thornwick Road"}));

    open(quick);
    std::string made;
    ASSERT_TRUE(saveAsNewGame(doc, "After", made));
    EXPECT_EQ(made, nativePath(saves / "000000003-After/Wyrmhold.gam"));
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_TRUE(fs::exists(working / "Quick.sav"));
    held.reset();
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(saves))
        left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".saveforge.newsave.w0rk1n", "000000001-Quick Save",
                                              "000000002-Thornwick Road", "000000003-After"}));
}

namespace {

// Lists the saves as they were a moment ago: the first listings miss the
// save another Save As has just put in place.
class ListsLate : public DiskFileStore {
public:
    std::string missed;
    int missedFor = 0;
    bool listFolder(const std::string& folder, const std::string& pattern,
                    std::vector<DirEntry>& out) override {
        const bool ok = DiskFileStore::listFolder(folder, pattern, out);
        if (missedFor-- > 0) std::erase_if(out, [&](const DirEntry& e) { return e.name == missed; });
        return ok;
    }
};

} // namespace

// Two Save As at once: the one whose rename finds its number taken takes the
// next, and neither replaces the other's save.
TEST_F(Travel, SaveAsNewGameWhoseNumberIsTakenAtTheRenameTakesTheNext) {
    ListsLate late;
    CWHEditDoc lateDoc{late, msgs, &host};
    ASSERT_TRUE(lateDoc.openSavedGame(quick.string(), "Quick Save"));
    const fs::path raced = game / "save/000000003-Second";
    writeAll(raced / "Wyrmhold.gam", {1, 2, 3});
    // The check before the copy and the first try at the rename.
    late.missed = raced.filename().string();
    late.missedFor = 2;
    std::string made;
    ASSERT_TRUE(saveAsNewGame(lateDoc, "Second", made));
    EXPECT_EQ(made, nativePath(game / "save/000000004-Second/Wyrmhold.gam"));
    EXPECT_EQ(lateDoc.path(), made);
    EXPECT_EQ(readAll(raced / "Wyrmhold.gam"), (Image{1, 2, 3}));
    EXPECT_EQ(readAll(made), readAll(quick));
}

// The number is claimed by the final rename: a folder that took it meanwhile
// makes the Save As take the next one, and what it copied goes along.
TEST_F(Travel, SaveAsNewGameTakesTheNextNumberWhenItsOwnIsTakenMeanwhile) {
    writeAll(quick.parent_path() / "Quick.sav", {7});
    open(quick);
    // Another Save As takes number 3 while this one writes its game file.
    host.onHint = [&](UpdateHint h) {
        if (h == hintSaving) fs::create_directories(game / "save/000000003-Raced");
        return true;
    };
    std::string made;
    ASSERT_TRUE(saveAsNewGame(doc, "Second", made));
    EXPECT_EQ(made, nativePath(game / "save/000000004-Second/Wyrmhold.gam"));
    EXPECT_EQ(readAll(game / "save/000000004-Second/Quick.sav"), (Image{7}));
    EXPECT_TRUE(fs::is_empty(game / "save/000000003-Raced"));
    // The next save of the new file is this session's own: nothing to keep.
    doc.header()->setPartyGold(99);
    ASSERT_TRUE(doc.OnSave());
    EXPECT_TRUE(backups->list(made).empty());
}

TEST_F(Travel, RevertAsksWithNoAsDefaultAndReadsTheFileAgain) {
    open(quick);
    const uint32_t gold = doc.header()->partyGold();
    doc.header()->setPartyGold(gold + 1);
    bool unsaved = true;
    host.unsaved = [&] { return unsaved; };

    msgs.answer(MsgAnswer::No);
    EXPECT_FALSE(doc.OnRevert());
    EXPECT_EQ(msgs.shown.back().text, "Discard the changes to Quick Save?");
    EXPECT_EQ(msgs.shown.back().buttons, MsgButtons::YesNoDefaultNo);
    EXPECT_EQ(doc.header()->partyGold(), gold + 1);

    msgs.answer(MsgAnswer::Yes);
    EXPECT_TRUE(doc.OnRevert());
    EXPECT_EQ(doc.header()->partyGold(), gold);

    // Nothing changed: nothing to ask.
    unsaved = false;
    msgs.clear();
    EXPECT_TRUE(doc.OnRevert());
    EXPECT_TRUE(msgs.shown.empty());
}
