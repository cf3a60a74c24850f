// SPDX-License-Identifier: GPL-3.0-or-later
// export, import and save-as: characters and games moved on the command line.
#include "CliRunner.h"
#include "format/ExportedCharacter.h"
#include "format/SavedGame.h"
#include "support/Builders.h"
#include "support/Records.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace wh;
using namespace wh::test;

namespace {

using Image = std::vector<uint8_t>;

// A header the game wrote: bytes of its own outside the three fields.
Image gameWrittenModel() {
    Image chr = buildExportedCharacter(buildRecord(typicalRecord(7)), "Quillane");
    for (size_t i = exportHeader::exportRecordSize + 4; i < kExportHeaderSize; ++i)
        chr[i] = uint8_t(0xA0 + i);
    return chr;
}

// The lines of show's JSON without the member's place and the file, commas
// left off so a line that came last compares like any other.
std::string withoutPlace(const std::string& json) {
    std::istringstream in(json);
    std::string line, kept;
    while (std::getline(in, line)) {
        bool place = false;
        for (const char* key :
             {"\"areaName\":", "\"positionX\":", "\"positionY\":", "\"file\":", "\"member\":"})
            place = place || line.find(key) != std::string::npos;
        if (place) continue;
        if (!line.empty() && line.back() == ',') line.pop_back();
        kept += line + "\n";
    }
    return kept;
}

// A game folder with two saves and one character the game exported.
struct GameFolder {
    TempFolder tmp;
    fs::path quick, road, model;
    Image quickBytes, roadBytes, modelBytes;

    explicit GameFolder(bool withModel = true) {
        GameSpec q = typicalGame(3, 1);
        // A saved game shows the party's purse as gold, an exported character
        // its own; here they agree, so show can be compared whole.
        q.partyGold = 77;
        quickBytes = buildSavedGame(q);
        roadBytes = buildSavedGame(typicalGame(2, 2));
        quick = tmp.file("Wyrmhold/save/000000001-Quick Save/Wyrmhold.gam", quickBytes);
        road = tmp.file("Wyrmhold/save/000000002-Thornwick Road/Wyrmhold.gam", roadBytes);
        modelBytes = gameWrittenModel();
        model = tmp.path() / "Wyrmhold/Characters/quillane.chr";
        if (withModel) writeAll(model, modelBytes);
    }
    fs::path characters() const { return tmp.path() / "Wyrmhold/Characters"; }
};

} // namespace

TEST(CliExport, AnUnchangedMemberIsItsRecordBehindTheModelsHeader) {
    GameFolder g;
    const CliResult r = runCli({"export", g.quick.string(), "--member", "1"});
    ASSERT_EQ(r.code, 0) << r.err;
    const fs::path out = g.characters() / "Hero1.chr";
    EXPECT_NE(r.out.find("\"out\": \"" + printedInJson(out) + "\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"model\": \"" + printedInJson(g.model) + "\""), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "");

    Image expected = g.modelBytes;
    expected.resize(kExportHeaderSize);
    ExportedCharacterFile f{MutableBytes(expected)};
    f.setPaddedExportName("Hero1");
    f.setExportRecordOffset(uint32_t(kExportHeaderSize));
    f.setExportRecordSize(uint32_t(recordOf(g.quickBytes, 1).size()));
    const Image record = recordOf(g.quickBytes, 1);
    expected.insert(expected.end(), record.begin(), record.end());
    const Image written = readAll(out);
    EXPECT_EQ(written, expected) << firstDifference(written, expected);
    EXPECT_EQ(readAll(g.quick), g.quickBytes);
}

TEST(CliExport, ShowOfTheExportIsShowOfTheMemberApartFromPlaceAndFile) {
    GameFolder g;
    const fs::path out = g.tmp.path() / "tamsin.chr";
    ASSERT_EQ(runCli({"export", g.quick.string(), "--member", "2", out.string()}).code, 0);
    const CliResult member = runCli({"show", g.quick.string(), "--member", "2"});
    const CliResult exported = runCli({"show", out.string()});
    ASSERT_EQ(member.code, 0) << member.err;
    ASSERT_EQ(exported.code, 0) << exported.err;
    EXPECT_NE(member.out.find("\"areaName\""), std::string::npos) << "the place was there to leave out";
    EXPECT_EQ(withoutPlace(exported.out), withoutPlace(member.out));
}

TEST(CliExport, RefusalsWriteNothing) {
    struct Case {
        const char* what;
        bool model;
        std::vector<std::string> extra;
        int code;
        const char* says;
    };
    const Case cases[] = {
        {"no model anywhere", false, {}, 1, "Export any character from the game once"},
        {"a member the file lacks", true, {"--member", "3"}, 2, "has no character 3"},
        {"a model that is no exported character", true, {"--model", "@short"}, 1, "cannot give its header"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameFolder g(c.model);
        const fs::path shortChr = g.tmp.file("short.chr", Image(40, 1));
        std::vector<std::string> args = {"export", g.quick.string()};
        for (const std::string& a : c.extra)
            args.push_back(a == "@short" ? shortChr.string() : a);
        const CliResult r = runCli(args);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(fs::exists(g.characters() / "Garrow.chr"));
        EXPECT_FALSE(fs::exists(g.characters() / "Hero1.chr"));
    }
}

// A name of the game's Latin-1 becomes a file name in UTF-8, and a damaged
// file among the game's characters is passed over, and named, rather than
// stopping the export.
TEST(CliExport, ALatin1NameIsAUtf8FileAndADamagedModelIsPassedOver) {
    GameFolder g;
    GameSpec shape = typicalGame(2, 0);
    shape.party[1].entryName = "\xC6lfric";
    writeAll(g.quick, buildSavedGame(shape));
    const fs::path cut = g.characters() / "aaron.chr";
    writeAll(cut, Image(g.modelBytes.begin(), g.modelBytes.begin() + 50));

    const CliResult r = runCli({"export", g.quick.string(), "--member", "1"});
    ASSERT_EQ(r.code, 0) << r.err;
    const fs::path out = g.characters() / utf8Path("\xC3\x86lfric.chr");
    EXPECT_TRUE(fs::exists(out));
    EXPECT_NE(r.out.find("\"out\": \"" + printedInJson(out) + "\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"name\": \"\xC3\x86lfric\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"model\": \"" + printedInJson(g.model) + "\""), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "saveforge-cli: " + printed(g.quick) + ": " + printed(cut) +
                         " cannot give its header to an export: The file is too short to be an exported "
                         "character. It was passed over.\n");
    EXPECT_EQ(ExportedCharacterFileView(Bytes(readAll(out))).exportName(), "\xC6lfric");
}

TEST(CliExport, AnExistingFileNeedsYes) {
    GameFolder g;
    const fs::path out = g.tmp.path() / "taken.chr";
    const Image old = buildExportedCharacter(buildRecord(typicalRecord(5)), "Taken");
    writeAll(out, old);

    CliResult r = runCli({"export", g.quick.string(), "--member", "1", out.string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("already exists. Overwrite it?"), std::string::npos) << r.err;
    EXPECT_EQ(readAll(out), old);

    r = runCli({"export", g.quick.string(), "--member", "1", out.string(), "--yes"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(recordOfExport(readAll(out)), recordOf(g.quickBytes, 1));
}

TEST(CliExport, OutsideAGameFolderOutAndModelMustBeGiven) {
    TempFolder tmp;
    const fs::path loose = tmp.file("Wyrmhold.gam", buildSavedGame(typicalGame(2, 0)));
    CliResult r = runCli({"export", loose.string(), "--member", "1"});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("give OUT.chr"), std::string::npos) << r.err;

    r = runCli({"export", loose.string(), "--member", "1", (tmp / "x.chr").string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("--model CHR"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(tmp / "x.chr"));

    const fs::path model = tmp.file("model.chr", gameWrittenModel());
    r = runCli(
        {"export", loose.string(), "--member", "1", (tmp / "x.chr").string(), "--model=" + model.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(recordOfExport(readAll(tmp / "x.chr")), recordOf(readAll(loose), 1));
}

TEST(CliImport, ExportThenImportIntoAnotherSlotGivesTheSameRecord) {
    GameFolder g;
    const fs::path out = g.tmp.path() / "tamsin.chr";
    ASSERT_EQ(runCli({"export", g.quick.string(), "--member", "2", out.string()}).code, 0);

    const CliResult r = runCli({"import", g.road.string(), "--member", "1", out.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("\"name\": \"Hero2\""), std::string::npos) << r.out;
    const Image road = readAll(g.road);
    EXPECT_EQ(recordOf(road, 1), recordOf(g.quickBytes, 2));
    EXPECT_EQ(recordOf(road, 0), recordOf(g.roadBytes, 0));
    const PartyEntryView was(partyEntryBytes(Bytes(g.roadBytes), 1)), now(partyEntryBytes(Bytes(road), 1));
    EXPECT_EQ(now.areaName(), was.areaName());
    EXPECT_EQ(now.positionX(), was.positionX());
    EXPECT_EQ(now.positionY(), was.positionY());
    EXPECT_EQ(now.viewX(), was.viewX());
    EXPECT_EQ(now.viewY(), was.viewY());
    // The file as it was is among the kept copies.
    const CliResult kept = runCli({"backups", g.road.string()});
    EXPECT_NE(kept.out.find("\"size\": " + std::to_string(g.roadBytes.size())), std::string::npos)
        << kept.out;
}

TEST(CliImport, AHostileCharacterChangesNothing) {
    struct Case {
        const char* what;
        size_t cutTo;
        int64_t offsetDelta, sizeDelta;
        const char* says;
    };
    const Case cases[] = {
        {"truncated", 60, 0, 0, "too short"},
        {"wrong header offset", 0, 4, 0, "does not start where"},
        {"record longer than the file", 0, 0, 1, "runs past the end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameFolder g;
        Image chr = buildExportedCharacter(buildRecord(typicalRecord(4)), "Bad");
        ExportedCharacterFile f{MutableBytes(chr)};
        f.setExportRecordOffset(uint32_t(int64_t(f.exportRecordOffset()) + c.offsetDelta));
        f.setExportRecordSize(uint32_t(int64_t(f.exportRecordSize()) + c.sizeDelta));
        if (c.cutTo) chr.resize(c.cutTo);
        const fs::path bad = g.tmp.file("bad.chr", chr);
        const CliResult r = runCli({"import", g.road.string(), "--member", "1", bad.string()});
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find("cannot be opened as an exported character"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(readAll(g.road), g.roadBytes);
        EXPECT_EQ(std::distance(fs::directory_iterator(g.road.parent_path()), fs::directory_iterator()), 1);
    }
}

// What the editor would refuse to edit never reaches the save: refused with
// the open's reason, the save's bytes as they were, and no copy kept.
TEST(CliImport, ARecordTheEditorRefusesChangesNothingAndKeepsNoCopy) {
    for (const HostileRecord& h : hostileRecords()) {
        SCOPED_TRACE(h.what);
        GameFolder g;
        const fs::path bad = g.tmp.file("stranger.chr", buildExportedCharacter(h.record, "Vexmoor"));
        const fs::path data = g.tmp / "data";
        for (const char* yes : {"--quiet", "--yes"}) {
            const CliResult r = runCli({"import", g.road.string(), "--member", "1", bad.string(), yes}, "",
                                       {"XDG_DATA_HOME=" + data.string()});
            EXPECT_EQ(r.code, 1) << yes;
            EXPECT_NE(r.err.find(h.reason), std::string::npos) << r.err;
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(readAll(g.road), g.roadBytes);
            EXPECT_FALSE(fs::exists(data)) << "a backup was taken";
        }
    }
}

// Standard input is neither a character to import nor a file to save into,
// and standard output, which carries export's JSON, no file to export to.
TEST(CliTravel, StandardInputAndOutputAreNoFilesOfTheirs) {
    GameFolder g;
    const fs::path cwd = g.tmp.path() / "here";
    fs::create_directories(cwd);
    const std::string chr = readText(g.model);
    struct Case {
        std::vector<std::string> args;
        std::string input, says;
    };
    const Case cases[] = {
        {{"import", g.road.string(), "--member", "1", "-"},
         chr,
         "saveforge-cli: -: standard input cannot be imported: give the exported character's file.\n"},
        {{"import", "-", "--member", "1", g.model.string()},
         std::string(g.roadBytes.begin(), g.roadBytes.end()),
         "saveforge-cli: -: import saves its FILE, so standard input cannot be one.\n"},
        {{"export", g.quick.string(), "--member", "0", "-"},
         "",
         "saveforge-cli: -: export prints its result on standard output and writes the character to "
         "OUT.chr, so standard output cannot be one.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1] + " " + c.args.back());
        const CliResult r = runCli(c.args, c.input, {}, cwd);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err, c.says);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(readAll(g.road), g.roadBytes);
        EXPECT_TRUE(fs::is_empty(cwd)) << "a file named - was made";
    }
}

TEST(CliSaveAs, MakesTheNextNumberedSaveAndPrintsItsPath) {
    GameFolder g;
    const fs::path saves = g.quick.parent_path().parent_path();
    fs::create_directories(saves / "000000007-Later");
    fs::create_directories(saves / "notes-and-things");
    fs::create_directories(saves / "000000099"); // no hyphen: no save
    writeAll(g.quick.parent_path() / "QUICK.SAV", {9, 8, 7});

    const CliResult r = runCli({"save-as", g.quick.string(), "Before the Fen"});
    ASSERT_EQ(r.code, 0) << r.err;
    const fs::path made = saves / "000000008-Before the Fen" / "Wyrmhold.gam";
    EXPECT_EQ(r.out, printed(made) + "\n");
    EXPECT_EQ(readAll(made), g.quickBytes);
    EXPECT_EQ(readAll(made.parent_path() / "QUICK.SAV"), (Image{9, 8, 7}));
    EXPECT_EQ(readAll(g.quick), g.quickBytes);

    for (const std::string& bad : {std::string(), std::string("a/b"), std::string(246, 'n')}) {
        const CliResult refused = runCli({"save-as", g.quick.string(), bad});
        EXPECT_EQ(refused.code, 2) << bad;
        EXPECT_NE(refused.err.find("name"), std::string::npos) << refused.err;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(saves), fs::directory_iterator()), 6);
}
