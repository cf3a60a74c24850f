// SPDX-License-Identifier: GPL-3.0-or-later
// `set` end to end: the bytes an assignment changes, and the values the
// editor's fields refuse.

#include "CliRunner.h"
#include "files/System.h"
#include "format/CharacterRecord.h"
#include "format/ExportedCharacter.h"
#include "format/SavedGame.h"
#include "model/FieldRules.h"
#include "support/Builders.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sstream>

using namespace wh;
using namespace wh::test;

namespace {

struct Patch {
    size_t offset;
    uint8_t value;
};

// The typical party with some bytes of one member's record patched.
std::vector<uint8_t> patchedGame(int member, const std::vector<Patch>& patches) {
    GameSpec g = typicalGame(6, 3);
    for (const Patch& p : patches)
        g.party[size_t(member)].record[p.offset] = p.value;
    return buildSavedGame(g);
}

uint32_t recordOffset(const std::vector<uint8_t>& game, int member) {
    return PartyEntryView(partyEntryBytes(Bytes(game), member)).recordOffset();
}

// The file as `set` with no assignment leaves it: the member's record in
// the editor's own layout. Edits are compared against this.
std::vector<uint8_t> normalized(const TempFolder& tmp, const std::vector<uint8_t>& bytes, int member,
                                const std::string& name = "base.gam") {
    const fs::path f = tmp.file(name, bytes);
    const CliResult r = runCli({"set", f.string(), "--member", std::to_string(member)});
    EXPECT_EQ(r.code, 0) << r.err;
    return readAll(f);
}

struct Change {
    bool inRecord; // offset relative to the member's record, else to the file
    size_t offset;
    std::vector<uint8_t> bytes;
};

struct ScalarCase {
    const char* label;
    int member;
    std::vector<std::string> assignments;
    std::vector<Change> changes;
    std::vector<Patch> patches = {};
};

void PrintTo(const ScalarCase& c, std::ostream* os) {
    *os << c.label;
}

Change rec(size_t offset, std::vector<uint8_t> bytes) {
    return {true, offset, std::move(bytes)};
}
Change file(size_t offset, std::vector<uint8_t> bytes) {
    return {false, offset, std::move(bytes)};
}

class SetScalar : public ::testing::TestWithParam<ScalarCase> {};

TEST_P(SetScalar, ChangesExactlyItsBytes) {
    const ScalarCase& c = GetParam();
    TempFolder tmp;
    const std::vector<uint8_t> game = patchedGame(c.member, c.patches);
    const std::vector<uint8_t> before = normalized(tmp, game, c.member);

    const fs::path f = tmp.file("edit.gam", game);
    std::vector<std::string> args = {"set", f.string(), "--member", std::to_string(c.member)};
    args.insert(args.end(), c.assignments.begin(), c.assignments.end());
    const CliResult r = runCli(args);
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<uint8_t> after = readAll(f);
    ASSERT_EQ(after.size(), before.size());

    std::map<size_t, uint8_t> expected;
    const size_t base = recordOffset(before, c.member);
    for (const Change& ch : c.changes)
        for (size_t i = 0; i < ch.bytes.size(); ++i)
            expected[(ch.inRecord ? base : 0) + ch.offset + i] = ch.bytes[i];
    for (const auto& [at, value] : expected)
        EXPECT_EQ(after[at], value) << "byte " << at;
    for (size_t i = 0; i < after.size(); ++i)
        if (after[i] != before[i]) {
            EXPECT_TRUE(expected.count(i)) << "unexpected change at byte " << i;
        }
}

const size_t kEntry1Name = kGameHeaderSize + kPartyEntrySize + 0xC0;

INSTANTIATE_TEST_SUITE_P(
    Cli, SetScalar,
    ::testing::Values(
        ScalarCase{"ability", 0, {"strength=18"}, {rec(rec::strength, {18})}},
        ScalarCase{"last assignment wins", 0, {"strength=10", "strength=19"}, {rec(rec::strength, {19})}},
        ScalarCase{"another member", 2, {"dexterity=17"}, {rec(rec::dexterity, {17})}},
        ScalarCase{"party gold in the header", 1, {"gold=5000"}, {file(0x18, {0x88, 0x13, 0, 0})}},
        ScalarCase{"hit points in both copies",
                   0,
                   {"hitPoints=45"},
                   {rec(rec::hitPointsCopy, {45, 0}), rec(rec::baseHitPoints, {45, 0})}},
        ScalarCase{"weapon proficiency keeps the first class bits",
                   0,
                   {"proficiency.2=3"},
                   {rec(rec::proficiencies + 2, {3})}},
        ScalarCase{"saving throw", 0, {"saveBreath=5"}, {rec(rec::saveBreath, {5})}},
        ScalarCase{"thieving skill", 0, {"openLocks=55"}, {rec(rec::openLocks, {55})}},
        ScalarCase{"signed armor class", 0, {"armorClass=0"}, {rec(rec::armorClass, {0})}},
        ScalarCase{"attacks by their text", 0, {"attacks=1+1/2"}, {rec(rec::attacks, {7})}},
        ScalarCase{"alignment by its text", 0, {"alignment=Chaotic Evil"}, {rec(rec::alignment, {0x33})}},
        ScalarCase{"a mage's specialty",
                   0,
                   {"classId=Mage", "mageSpecialty=0x0800"},
                   {rec(rec::classId, {1}), rec(rec::mageSpecialty, {0x00, 0x08})}},
        ScalarCase{"leaving Mage takes the specialty away",
                   0,
                   {"classId=1", "mageSpecialty=Invoker", "classId=4"},
                   {rec(rec::classId, {4})}},
        ScalarCase{"a ranger's racial enemy",
                   0,
                   {"classId=12", "racialEnemy=Ogre"},
                   {rec(rec::classId, {12}), rec(rec::racialEnemy, {113})}},
        ScalarCase{"appearance",
                   0,
                   {"animationLow=0x12", "animationHigh=0x63"},
                   {rec(rec::animationLow, {0x12}), rec(rec::animationHigh, {0x63})}},
        ScalarCase{"appearance by its texts",
                   0,
                   {"animationLow=Female Dwarf", "animationHigh=Thief"},
                   {rec(rec::animationLow, {0x12}), rec(rec::animationHigh, {0x63})}},
        ScalarCase{"dual class first level",
                   0,
                   {"level1=12", "firstClassProficiency.0=3"},
                   {rec(rec::level1, {12}), rec(rec::proficiencies, {0x19})},
                   {{rec::flags, 0x08}}},
        ScalarCase{"party entry name", 1, {"name=Rowan"}, {file(kEntry1Name, {'R', 'o', 'w', 'a', 'n', 0})}}),
    [](const auto& info) {
        std::string n = info.param.label;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// Item and spell edits move the record's tables, so they are compared with
// a twin: the same game built with the edit already in the record.
struct TwinCase {
    const char* label;
    std::vector<std::string> assignments;
    std::function<void(RecordSpec&)> edit;
};

void PrintTo(const TwinCase& c, std::ostream* os) {
    *os << c.label;
}

class SetTwin : public ::testing::TestWithParam<TwinCase> {};

TEST_P(SetTwin, MatchesTheGameBuiltWithTheEdit) {
    const TwinCase& c = GetParam();
    TempFolder tmp;
    // The builder fills the lists' unused bytes by file position, so only
    // a game without a non-party part keeps them in place when a record
    // changes size.
    GameSpec g = typicalGame(6, 0);
    const std::vector<uint8_t> original = buildSavedGame(g);

    RecordSpec want = typicalRecord(0);
    c.edit(want);
    std::vector<uint8_t> twinRecord = buildRecord(want);
    // Effects are carried byte for byte from the end of the record.
    const std::vector<uint8_t>& old = g.party[0].record;
    const size_t effects = 2 * kEffectEntrySize;
    std::copy(old.end() - long(effects), old.end(), twinRecord.end() - long(effects));
    g.party[0].record = twinRecord;
    const std::vector<uint8_t> expected = normalized(tmp, buildSavedGame(g), 0, "twin.gam");

    const fs::path f = tmp.file("edit.gam", original);
    std::vector<std::string> args = {"set", f.string()};
    args.insert(args.end(), c.assignments.begin(), c.assignments.end());
    const CliResult r = runCli(args);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(firstDifference(readAll(f), expected), "equal");
}

INSTANTIATE_TEST_SUITE_P(
    Cli, SetTwin,
    ::testing::Values(TwinCase{"item without quantity",
                               {"item.4=RING06"},
                               [](RecordSpec& s) {
                                   s.place(4, {"RING06", 0, 1});
                               }},
                      TwinCase{"potion gets 20",
                               {"item.19=POTN08"},
                               [](RecordSpec& s) {
                                   s.place(19, {"POTN08", 20, 1});
                               }},
                      TwinCase{"other stacks get 10000",
                               {"item.22=WAND03"},
                               [](RecordSpec& s) {
                                   s.place(22, {"WAND03", 10000, 1});
                               }},
                      TwinCase{"quantity keeps its low 16 bits",
                               {"item.14=AROW02:70000"},
                               [](RecordSpec& s) {
                                   s.place(14, {"AROW02", 4464, 1});
                               }},
                      TwinCase{"same item keeps its quantity", {"item.13=AROW01"}, [](RecordSpec&) {}},
                      TwinCase{"replacing an item",
                               {"item.0=HELM04"},
                               [](RecordSpec& s) { s.items[0].resource = "HELM04"; }},
                      TwinCase{"emptying a position",
                               {"item.21="},
                               [](RecordSpec& s) {
                                   s.items.pop_back();
                                   s.slotTable[21] = 0xFFFF;
                               }},
                      TwinCase{"known spell added",
                               {"spell+=SPWI104"},
                               [](RecordSpec& s) { s.knownSpells.push_back("SPWI104"); }},
                      TwinCase{"known spell removed",
                               {"spell-=SPWI101"},
                               [](RecordSpec& s) { s.knownSpells.erase(s.knownSpells.begin() + 1); }},
                      TwinCase{"memorized count",
                               {"memorized.SPWI101=2"},
                               [](RecordSpec& s) {
                                   s.memorized.insert(s.memorized.end(), {"SPWI101", "SPWI101"});
                               }},
                      TwinCase{"added and memorized",
                               {"spell+=SPWI104", "memorized.SPWI104=1"},
                               [](RecordSpec& s) {
                                   s.knownSpells.push_back("SPWI104");
                                   s.memorized.push_back("SPWI104");
                               }},
                      TwinCase{"memorized none",
                               {"memorized.SPWI112=0"},
                               [](RecordSpec& s) { s.memorized = {"SPPR101"}; }}),
    [](const auto& info) {
        std::string n = info.param.label;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(CliSet, LocationMovesTheWholePartyAndNothingElse) {
    TempFolder tmp;
    const std::vector<uint8_t> game = buildSavedGame(typicalGame(6, 3));
    const std::vector<uint8_t> before = normalized(tmp, game, 4);
    const fs::path f = tmp.file("edit.gam", game);
    const CliResult r =
        runCli({"set", f.string(), "--member", "4", "areaName=AR1807", "positionX=202", "positionY=289"});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<uint8_t> after = readAll(f);
    ASSERT_EQ(after.size(), before.size());

    for (int i = 0; i < 6; ++i) {
        PartyEntryView e(partyEntryBytes(Bytes(after), i));
        EXPECT_EQ(e.areaName(), "AR1807");
        EXPECT_EQ(e.positionX(), 202 + (i % 3) * 40);
        EXPECT_EQ(e.positionY(), 289 + (i / 3) * 40);
        EXPECT_EQ(e.viewX(), uint16_t(202 - 320));
        EXPECT_EQ(e.viewY(), 289 - 240);
    }
    for (size_t i = 0; i < after.size(); ++i) {
        const bool inLocation = i >= kGameHeaderSize && i < kGameHeaderSize + 6 * kPartyEntrySize &&
                                (i - kGameHeaderSize) % kPartyEntrySize >= 0x18 &&
                                (i - kGameHeaderSize) % kPartyEntrySize < 0x28;
        if (!inLocation) {
            EXPECT_EQ(after[i], before[i]) << "byte " << i;
        }
    }
}

TEST(CliSet, RenamesAnExportedCharacterInItsHeader) {
    TempFolder tmp;
    const fs::path f = tmp.file("hero.chr", buildExportedCharacter(buildRecord(typicalRecord(1)), "Hero"));
    const CliResult r = runCli({"set", f.string(), "name=Séverine", "gold=250"});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<uint8_t> after = readAll(f);
    // Latin-1 in the file, whatever the terminal's encoding.
    EXPECT_EQ(rdText(after, 8, 21), "S\xE9verine");
    EXPECT_EQ(rd32(after, kExportHeaderSize + rec::gold), 250u);
}

struct RefusalCase {
    std::vector<std::string> args; // after the file
    std::string message;
    std::vector<Patch> patches = {}; // on member 0's record
    bool exported = false;
    bool aboutFile = true; // false: bad usage, said before any file is opened
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    for (const std::string& a : c.args)
        *os << a << ' ';
}

class SetRefused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SetRefused, NamesTheFieldAndChangesNothing) {
    const RefusalCase& c = GetParam();
    TempFolder tmp;
    std::vector<uint8_t> bytes;
    if (c.exported) {
        bytes = buildExportedCharacter(buildRecord(typicalRecord(0)), "Hero");
    } else {
        bytes = patchedGame(0, c.patches);
    }
    const fs::path f = tmp.file(c.exported ? "hero.chr" : "game.gam", bytes);
    std::vector<std::string> args = {"set", f.string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliResult r = runCli(args);
    EXPECT_EQ(r.code, 2);
    const std::string prefix = c.aboutFile ? "saveforge-cli: " + printed(f) + ": " : "saveforge-cli: ";
    EXPECT_EQ(r.err, prefix + c.message + "\n");
    EXPECT_EQ(readAll(f), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, SetRefused,
    ::testing::Values(
        RefusalCase{{"strength=26"}, "strength: Please enter an integer between 3 and 25."},
        RefusalCase{{"strength=-1"}, "strength: Please enter a positive integer."},
        RefusalCase{{"strength=18", "wisdom=2"}, "wisdom: Please enter an integer between 3 and 25."},
        RefusalCase{{"experience=100000001"}, "experience: Please enter an integer between 0 and 100000000."},
        RefusalCase{{"gold=5000001"}, "gold: Please enter an integer between 0 and 5000000."},
        // Numbers too large for any field still get the field's range.
        RefusalCase{{"gold=99999999999"}, "gold: Please enter an integer between 0 and 5000000."},
        RefusalCase{{"strength=+99999999999999999999999"},
                    "strength: Please enter an integer between 3 and 25."},
        RefusalCase{{"armorClass=-99999999999"}, "armorClass: Please enter an integer between 0 and 10."},
        RefusalCase{{"item.13=AROW01:99999999999"},
                    "item.13: Please enter an integer between 0 and 4294967295."},
        RefusalCase{{"memorized.SPWI112=99999999999"},
                    "memorized.SPWI112: Please enter an integer between 0 and 15."},
        RefusalCase{{"hitPoints=0"}, "hitPoints: Please enter an integer between 1 and 32000."},
        RefusalCase{{"saveDeath=21"}, "saveDeath: Please enter an integer between 1 and 20."},
        RefusalCase{{"thac0=0"}, "thac0: Please enter an integer between 1 and 20."},
        RefusalCase{{"armorClass=x"}, "armorClass: Please enter an integer."},
        RefusalCase{{"armorClass=-2"}, "armorClass: Please enter an integer between 0 and 10."},
        RefusalCase{{"magicResistance=101"}, "magicResistance: Please enter an integer between 0 and 100."},
        RefusalCase{{"pickPockets=101"}, "pickPockets: Please enter an integer between 0 and 100."},
        RefusalCase{{"proficiency.0=6"}, "proficiency.0: Please enter an integer between 0 and 5."},
        RefusalCase{{"sex=9"}, "sex: Please choose one of: 1 Male, 2 Female, 3 Other."},
        RefusalCase{{"racialEnemy=113"}, "racialEnemy: only a Ranger (classId 12) has a racial enemy."},
        RefusalCase{{"mageSpecialty=0x0800"}, "mageSpecialty: only a Mage (classId 1) can have a specialty."},
        RefusalCase{{"level1=5"},
                    "level1: the character is not dual-classed, so the editor offers no first class."},
        RefusalCase{{"level1=51"}, "level1: Please enter an integer between 1 and 50.", {{rec::flags, 0x08}}},
        RefusalCase{{"lore=5"}, "lore: no field of the editor changes this value.", {}, false, false},
        RefusalCase{
            {"item.38=HELM01"}, "item.38: Please enter an integer between 0 and 37.", {}, false, false},
        RefusalCase{{"item.4=NOPE01"}, "item.4: NOPE01 is not an item of the catalog."},
        RefusalCase{{"item.16=HELM01"},
                    "item.16: the \"Unused\" position takes no item; it can only be emptied."},
        RefusalCase{{"item.4=RING06:5"}, "item.4: Ring of Protection +1 has no quantity."},
        RefusalCase{{"item.13=AROW01:-3"}, "item.13: Please enter a positive integer."},
        RefusalCase{{"spell+=SPWI999"}, "spell+=SPWI999: SPWI999 is not a spell of the catalog."},
        RefusalCase{{"spell+=SPWI305"},
                    "spell+=SPWI305: the character has no memorization row for wizard spells of level 3."},
        RefusalCase{{"spell-=SPWI104"}, "spell-=SPWI104: the character does not know Charm Person."},
        RefusalCase{{"memorized.SPWI112=16"}, "memorized.SPWI112: Please enter an integer between 0 and 15."},
        RefusalCase{{"memorized.SPWI104=1"}, "memorized.SPWI104: the character does not know Charm Person."},
        // memorized. needs a resource: the shortest name it takes has one letter.
        RefusalCase{{"memorized.X=1"}, "memorized.X: the character does not know X."},
        RefusalCase{{"memorized.=1"}, "memorized.: not a value set can change.", {}, false, false},
        RefusalCase{{"areaName=AR9999"}, "areaName: AR9999 is not an area of the catalog."},
        RefusalCase{{"positionX=5120"}, "positionX: Please enter an integer between 0 and 5119."},
        RefusalCase{{"positionY=3840"}, "positionY: Please enter an integer between 0 and 3839."},
        RefusalCase{{"firstClassProficiency.0=3"},
                    "firstClassProficiency.0: the character is not dual-classed, so the editor offers no "
                    "first class."},
        RefusalCase{{"name=Rowan"}, "name: the player's own character cannot be renamed."},
        RefusalCase{{"--member", "1", "name=ABCDEFGHIJKLMNOPQRSTU"},
                    "name: Please enter no more than 20 characters."},
        RefusalCase{{"areaName=AR2600"}, "areaName: an exported character has no party location.", {}, true},
        RefusalCase{{"strength"},
                    "strength: not an assignment (NAME=VALUE, spell+=RES or spell-=RES).",
                    {},
                    false,
                    false},
        RefusalCase{{"courage=3"}, "courage: not a value set can change.", {}, false, false},
        // Stored values the editor's own fields would refuse at OK or at the commit.
        RefusalCase{
            {"wisdom=12"}, "strength: Please enter an integer between 3 and 25.", {{rec::strength, 30}}},
        RefusalCase{
            {"saveBreath=5"}, "saveDeath: Please enter an integer between 1 and 20.", {{rec::saveDeath, 0}}},
        RefusalCase{{"race=2"}, "race: Unknown value, unable to save changes.", {{rec::sex, 7}}},
        RefusalCase{
            {"animationHigh=0x61"},
            "animationLow: Please choose a gender (0x00 Male, 0x10 Female) plus a race (0 Human, 1 Elf, "
            "1 Half-Elf, 2 Dwarf, 3 Halfling, 2 Gnome).",
            {{rec::animationLow, 0x25}}}));

TEST(CliSet, AFailedCommitWritesNothing) {
    TempFolder tmp;
    GameSpec g = typicalGame(3, 1);
    // Member 0's record is longer than its counts say: the editor warns on
    // opening and cannot rebuild it.
    g.party[0].record.resize(g.party[0].record.size() + 12, 0);
    const std::vector<uint8_t> bytes = buildSavedGame(g);
    const fs::path f = tmp.file("game.gam", bytes);

    const CliResult no = runCli({"set", f.string(), "strength=12"});
    EXPECT_EQ(no.code, 1);
    EXPECT_NE(no.err.find("File Format Warning: WARNING! There is a record length disagreement"),
              std::string::npos);
    EXPECT_EQ(readAll(f), bytes);

    const CliResult yes = runCli({"set", f.string(), "--yes", "strength=12"});
    EXPECT_EQ(yes.code, 1);
    EXPECT_NE(yes.err.find("Unable to save the changes."), std::string::npos) << yes.err;
    EXPECT_EQ(readAll(f), bytes);

    // Another member still commits; the long record is carried as it was.
    const CliResult other = runCli({"set", f.string(), "--yes", "--member", "1", "strength=12"});
    ASSERT_EQ(other.code, 0) << other.err;
    const std::vector<uint8_t> after = readAll(f);
    const uint32_t at = recordOffset(after, 1);
    EXPECT_EQ(after[at + rec::strength], 12);
    EXPECT_TRUE(std::equal(g.party[0].record.begin(), g.party[0].record.end(),
                           after.begin() + recordOffset(after, 0)));
}

// A backup that cannot be written stops set, unless it is told to save
// without one.
TEST(CliSet, SavesWithoutABackupOnlyWhenTold) {
    TempFolder tmp;
    const std::vector<uint8_t> bytes = buildSavedGame(typicalGame(2, 1));
    const fs::path f = tmp.file("Wyrmhold.gam", bytes);
    // No folder can be made below a plain file.
    const fs::path blocker = tmp.file("plain", {});
    const std::string data = "XDG_DATA_HOME=" + (blocker / "data").string();

    const CliResult refused = runCli({"set", f.string(), "gold=9"}, "", {data});
    EXPECT_EQ(refused.code, 1);
    EXPECT_NE(refused.err.find("its backup could not be written"), std::string::npos) << refused.err;
    EXPECT_EQ(refused.out.find("File Saved."), std::string::npos);
    EXPECT_EQ(readAll(f), bytes);

    const CliResult saved = runCli({"set", f.string(), "--no-backup", "gold=9"}, "", {data});
    EXPECT_EQ(saved.code, 0) << saved.err;
    EXPECT_EQ(saved.out, "saveforge-cli: " + printed(f) + ": File Saved.\n");
    EXPECT_EQ(saved.err, "");
    const fs::path expected = tmp.file("expected.gam", bytes);
    ASSERT_EQ(runCli({"set", expected.string(), "gold=9"}).code, 0);
    EXPECT_EQ(firstDifference(readAll(f), readAll(expected)), "equal");
    EXPECT_NE(readAll(f), bytes);
    EXPECT_EQ(readAll(blocker), std::vector<uint8_t>{});

    // With a backup folder at hand, --no-backup leaves it alone.
    const fs::path home = tmp / "home";
    ASSERT_EQ(
        runCli({"set", f.string(), "-q", "--no-backup", "gold=10"}, "", {"XDG_DATA_HOME=" + home.string()})
            .code,
        0);
    EXPECT_FALSE(fs::exists(home) && !fs::is_empty(home));
    EXPECT_NE(runCli({"set", "--help"}).out.find("--no-backup"), std::string::npos);
}

// Values the file already holds change no byte: nothing is written and no
// copy kept, so a script run again rotates no backup away. One byte of
// difference is a save like any other.
TEST(CliSet, ValuesTheFileHoldsWriteNothingAndKeepNoCopy) {
    struct Kind {
        const char* name;
        std::vector<uint8_t> bytes;
        std::string gold; // what the member's gold is
    };
    const Kind kinds[] = {
        {"Wyrmhold.gam", buildSavedGame(typicalGame(3, 1)), "1234"},
        {"hero.chr", buildExportedCharacter(buildRecord(typicalRecord(0)), "Hero"), "77"},
    };
    const std::vector<std::vector<std::string>> unchanged = {
        {},
        {"gold=@gold"},
        {"strength=16", "dexterity=14"},
        {"strength=17", "strength=16"},
        {"raw.0x238=16"},
        {"item.0=", "item.0=HELM01"},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        TempFolder tmp;
        const fs::path f = tmp.file(k.name, k.bytes);
        // Once, the member is put in the editor's own layout.
        ASSERT_EQ(runCli({"set", f.string(), "-q", "--no-backup"}).code, 0);
        const std::vector<uint8_t> laidOut = readAll(f);
        ASSERT_NE(laidOut, k.bytes);
        sys::FileStatus st;
        ASSERT_TRUE(sys::status(f.string(), st));
        const uint64_t ino = st.inode;
        const fs::path data = tmp / "data";
        for (std::vector<std::string> args : unchanged) {
            SCOPED_TRACE(args.empty() ? std::string("no assignment") : args.front());
            for (std::string& a : args)
                if (a == "gold=@gold") a = "gold=" + k.gold;
            args.insert(args.begin(), {"set", f.string()});
            const CliResult r = runCli(args, "", {"XDG_DATA_HOME=" + data.string()});
            EXPECT_EQ(r.code, 0) << r.err;
            EXPECT_EQ(r.out,
                      "saveforge-cli: " + printed(f) + ": Nothing was saved (the values are unchanged).\n");
            EXPECT_EQ(r.err, "");
            EXPECT_EQ(readAll(f), laidOut);
            ASSERT_TRUE(sys::status(f.string(), st));
            EXPECT_EQ(st.inode, ino) << "the file was replaced";
            EXPECT_FALSE(fs::exists(data)) << "a copy was kept";
        }

        const CliResult saved = runCli({"set", f.string(), "gold=" + std::to_string(std::stoi(k.gold) + 1)},
                                       "", {"XDG_DATA_HOME=" + data.string()});
        EXPECT_EQ(saved.code, 0) << saved.err;
        EXPECT_EQ(saved.out, "saveforge-cli: " + printed(f) + ": File Saved.\n");
        EXPECT_NE(readAll(f), laidOut);
        EXPECT_TRUE(fs::exists(data) && !fs::is_empty(data));
    }
}

// Every range set states, written out: each name of `fields` with a range
// takes its last values and refuses the first ones past them, as the file
// then shows; a range that moves shows here.
TEST(CliSet, EveryListedRangeHoldsOnBothSides) {
    const std::map<std::string, std::pair<int64_t, int64_t>> ranges = {
        {"strength", {3, 25}},
        {"strengthBonus", {0, 100}},
        {"dexterity", {3, 25}},
        {"charisma", {3, 25}},
        {"constitution", {3, 25}},
        {"intelligence", {3, 25}},
        {"wisdom", {3, 25}},
        {"experience", {0, 100000000}},
        {"gold", {0, 5000000}},
        {"hitPoints", {1, 32000}},
        {"findTraps", {0, 100}},
        {"openLocks", {0, 100}},
        {"pickPockets", {0, 100}},
        {"moveSilently", {0, 100}},
        {"saveBreath", {1, 20}},
        {"savePolymorph", {1, 20}},
        {"saveDeath", {1, 20}},
        {"saveWands", {1, 20}},
        {"saveSpells", {1, 20}},
        {"thac0", {1, 20}},
        {"armorClass", {0, 10}},
        {"magicResistance", {0, 100}},
        {"proficiency.N", {0, 5}},
        {"level1", {1, 50}},
        {"firstClassProficiency.N", {0, 5}},
        {"positionX", {0, 5119}},
        {"positionY", {0, 3839}},
        {"memorized.RES", {0, 15}},
    };
    const CliResult listing = runCli({"fields"});
    ASSERT_EQ(listing.code, 0);
    std::map<std::string, std::pair<int64_t, int64_t>> listed;
    std::istringstream in(listing.out);
    for (std::string line; std::getline(in, line);) {
        const size_t tab = line.find('\t'), dots = line.find("..", tab);
        if (tab == std::string::npos || dots == std::string::npos || line.find('|', tab) != std::string::npos)
            continue;
        listed[line.substr(0, tab)] = {std::stoll(line.substr(tab + 1, dots - tab - 1)),
                                       std::stoll(line.substr(dots + 2))};
    }
    EXPECT_EQ(listed, ranges);

    TempFolder tmp;
    GameSpec g = typicalGame(2, 0);
    g.party[0].record[0x10] = 0x08; // dual-classed, so the first class is offered
    const std::vector<uint8_t> game = buildSavedGame(g);
    // The value show prints for the name.
    auto shownValue = [](const fs::path& f, const std::string& name) -> qint64 {
        const CliResult r = runCli({"show", f.string()});
        const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
        if (name.starts_with("memorized."))
            for (const QJsonValue& k : o["knownSpells"].toArray())
                if (k["resource"] == "SPWI101") return k["timesMemorized"].toInteger(-1);
        const QString key = QString::fromStdString(name.substr(0, name.find('.')));
        if (name.ends_with(".0")) return o[key].toArray()[0].toInteger(-1);
        return o[key].toInteger(-1);
    };
    for (const auto& [listedName, range] : ranges) {
        std::string name = listedName;
        if (name.ends_with(".N")) name.replace(name.size() - 1, 1, "0");
        if (name.ends_with(".RES")) name.replace(name.size() - 3, 3, "SPWI101");
        const auto [lo, hi] = range;
        const fs::path f = tmp.file("a.gam", game);
        for (int64_t v : {lo, hi}) {
            const CliResult r = runCli({"set", f.string(), "-q", name + "=" + std::to_string(v)});
            EXPECT_EQ(r.code, 0) << name << "=" << v << " " << r.err;
            EXPECT_EQ(shownValue(f, name), v) << name;
        }
        const std::vector<uint8_t> before = readAll(f);
        const std::string between =
            "Please enter an integer between " + std::to_string(lo) + " and " + std::to_string(hi) + ".";
        const bool isSigned = name == "armorClass" || name.starts_with("memorized.");
        for (int64_t v : {lo - 1, hi + 1}) {
            const CliResult r = runCli({"set", f.string(), name + "=" + std::to_string(v)});
            EXPECT_EQ(r.code, 2) << name << "=" << v;
            const std::string text = v < 0 && !isSigned ? "Please enter a positive integer." : between;
            EXPECT_EQ(r.err, "saveforge-cli: " + printed(f) + ": " + name + ": " + text + "\n") << v;
        }
        EXPECT_EQ(readAll(f), before) << name;
    }
}

// The bounds set states besides the ranges: the highest index of an indexed
// name, an item's quantity and a name's length.
TEST(CliSet, TheOtherBoundsHoldOnBothSides) {
    TempFolder tmp;
    const std::vector<uint8_t> game = buildSavedGame(typicalGame(2, 0));
    struct Case {
        std::vector<std::string> taken;
        std::string refused, err;
        bool aboutTheFile = true; // or refused before any file is opened
    };
    const Case cases[] = {
        {{"proficiency.7=1"},
         "proficiency.8=1",
         "proficiency.8: Please enter an integer between 0 and 7.",
         false},
        {{"item.37="}, "item.38=", "item.38: Please enter an integer between 0 and 37.", false},
        {{"item.13=AROW01:0", "item.13=AROW01:4294967295"},
         "item.13=AROW01:4294967296",
         "item.13: Please enter an integer between 0 and 4294967295."},
        {{"--member", "1", "name=" + std::string(20, 'n')},
         "name=" + std::string(21, 'n'),
         "name: Please enter no more than 20 characters."},
    };
    for (const Case& c : cases) {
        const fs::path f = tmp.file("a.gam", game);
        std::vector<std::string> args = {"set", f.string(), "-q"};
        args.insert(args.end(), c.taken.begin(), c.taken.end());
        const CliResult taken = runCli(args);
        EXPECT_EQ(taken.code, 0) << c.taken.back() << " " << taken.err;
        const std::vector<uint8_t> before = readAll(f);
        args.back() = c.refused;
        const CliResult refused = runCli(args);
        EXPECT_EQ(refused.code, 2) << c.refused;
        EXPECT_EQ(refused.err.substr(0, refused.err.find('\n') + 1),
                  "saveforge-cli: " + (c.aboutTheFile ? f.string() + ": " : "") + c.err + "\n");
        EXPECT_EQ(readAll(f), before) << c.refused;
    }
}

} // namespace

// A list of files after --files ends at the first assignment, told by a
// name of letters, digits, '.' and '_' before its '=' ('+=' and '-=' too);
// a word whose name holds anything else (a letter outside the first plane
// among them, as ever) is one more file.
struct ListEndCase {
    std::string word;
    int code;
    std::string err; // what standard error says, {W} the word
};

void PrintTo(const ListEndCase& c, std::ostream* os) {
    *os << c.word;
}

class SetFilesEnd : public ::testing::TestWithParam<ListEndCase> {};

TEST_P(SetFilesEnd, AtTheFirstAssignment) {
    const ListEndCase& c = GetParam();
    TempFolder tmp;
    const std::vector<uint8_t> game = buildSavedGame(typicalGame(2, 0));
    const fs::path a = tmp.file("a.gam", game), b = tmp.file("b.gam", game);
    const CliResult r = runCli({"set", "-q", "--files", a.string(), b.string(), c.word}, "", {}, tmp.path());
    EXPECT_EQ(r.code, c.code) << r.err;
    std::string err = c.err;
    if (const size_t at = err.find("{W}"); at != std::string::npos) err.replace(at, 3, c.word);
    EXPECT_EQ(r.err, err);
    // Either both files took the assignment or neither did.
    EXPECT_EQ(readAll(a) == game, readAll(b) == game);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, SetFilesEnd,
    ::testing::Values(ListEndCase{"gold=7", 0, ""}, ListEndCase{"spell+=SPWI104", 0, ""},
                      ListEndCase{"spell-=SPWI112", 0, ""},
                      ListEndCase{"\xc9\x90"
                                  "b=1",
                                  2,
                                  "saveforge-cli: \xc9\x90"
                                  "b: not a value set can change.\n"},
                      ListEndCase{
                          "\xf0\x9d\x90\x80"
                          "b=1",
                          1, "saveforge-cli: {W}: Unable to open the file (No such file or directory).\n"}));

// The ranges set's help gives are the rules' own.
TEST(CliSet, HelpGivesTheRulesRanges) {
    const CliResult r = runCli({"set", "--help"});
    ASSERT_EQ(r.code, 0);
    auto range = [](const FieldRule& f) { return std::to_string(f.lo) + ".." + std::to_string(f.hi); };
    for (const std::string& line :
         {"weapon proficiency P (0.." + std::to_string(fields::proficiency.count - 1) + "), " +
              range(fields::proficiency) + "\n",
          "equipment position P (0.." + std::to_string(fields::item.count - 1) + ")\n",
          "how many times a known spell is memorized (" + range(fields::memorized) + ")\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
    EXPECT_EQ(r.out.find('%'), std::string::npos) << r.out;
}
