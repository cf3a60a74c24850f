// SPDX-License-Identifier: GPL-3.0-or-later
// `repair` end to end: the reports, the confirmation on the terminal, and
// a file that is left alone when the repair cannot finish.

#include "CliRunner.h"
#include "format/CharacterRecord.h"
#include "format/SavedGame.h"
#include "support/Builders.h"

#include <functional>
#include <gtest/gtest.h>
#include <sstream>

using namespace wh;
using namespace wh::test;

namespace {

// A record the repair leaves as it is: it drops effects, and counts
// memorized spells into rows by their place in the game's 17-row table,
// which these records do not have.
RecordSpec plainRecord() {
    RecordSpec r = typicalRecord(0);
    r.effects = 0;
    r.memorized.clear();
    return r;
}

GameSpec plainGame(int party) {
    GameSpec g = typicalGame(party, 2);
    for (auto& e : g.party)
        e.record = buildRecord(plainRecord());
    return g;
}

// Member 0 keeps one more known spell than its count says: the editor
// refuses the record's length, the repair counts the spells again.
GameSpec miscountedGame() {
    GameSpec g = plainGame(3);
    wr32(MutableBytes(g.party[0].record), rec::knownSpellsCount, 2);
    return g;
}

const char* const kConfirm =
    "Reconstruct Saved Game File: This attempts to reconstruct a corrupted save game file.";
const char* const kCountReport = "Bad Data: Mismatch in count of known spells -- repaired.\n";
const char* const kCountCheck = "Bad Data: Mismatch in count of known spells -- repair would mend this.\n";
const char* const kDone = "Reconstruction Complete: The saved game file has been reconstructed.\n";

TEST(CliRepair, MendsTheFileAndKeepsABackup) {
    TempFolder tmp;
    const std::vector<uint8_t> damaged = buildSavedGame(miscountedGame());
    const fs::path f = tmp.file("save/000000001-Test/Wyrmhold.gam", damaged);

    const CliResult r = runCli({"repair", f.string(), "--yes"});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string prefix = "saveforge-cli: " + printed(f) + ": ";
    EXPECT_EQ(r.out.find(prefix + kCountReport), 0u) << r.out;
    EXPECT_NE(r.out.find(prefix + kDone), std::string::npos);
    EXPECT_EQ(readAll(f.parent_path() / "Wyrmhold.bak"), damaged);

    const std::vector<uint8_t> repaired = readAll(f);
    PartyEntryView e(partyEntryBytes(Bytes(repaired), 0));
    const Bytes record = Bytes(repaired).subspan(e.recordOffset(), e.recordSize());
    EXPECT_EQ(CharacterRecordView(record).knownSpellsCount(), 3u);
    // Opens without the length question now.
    const CliResult show = runCli({"show", f.string()});
    EXPECT_EQ(show.code, 0);
    EXPECT_EQ(show.err, "");
}

// The backup would be the file itself: by its name, or a link to it.
TEST(CliRepair, RefusesWhenTheBackupWouldBeTheFileItself) {
    const std::vector<uint8_t> damaged = buildSavedGame(miscountedGame());
    for (const char* kind : {"named", "symbolic link", "hard link"}) {
#ifdef _WIN32
        // Wine makes no symbolic links; the name and the hard link hold there.
        if (kind == std::string("symbolic link")) continue;
#endif
        TempFolder tmp;
        const fs::path bak = tmp.file("Wyrmhold.bak", damaged), gam = tmp / "Wyrmhold.gam";
        if (kind == std::string("symbolic link")) fs::create_symlink("Wyrmhold.bak", gam);
        if (kind == std::string("hard link")) fs::create_hard_link(bak, gam);
        const fs::path f = kind == std::string("named") ? bak : gam;
        const CliResult r = runCli({"repair", f.string(), "--yes"});
        EXPECT_EQ(r.code, 1) << kind;
        EXPECT_NE(r.err.find("saveforge-cli: " + printed(f) +
                             ": Unable to create a backup file. Repair canceled (" + printed(bak) +
                             ": this is the saved game file itself).\n"),
                  std::string::npos)
            << kind << r.err;
        EXPECT_EQ(r.out.find(kDone), std::string::npos) << kind;
        EXPECT_EQ(readAll(bak), damaged) << kind;
        EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path()), {}), f == bak ? 1 : 2) << kind;
    }
}

// A tail offset the header got wrong: the repaired file is one --check
// and a second repair take as they are.
TEST(CliRepair, ARepairedFileIsOneTheCheckLeavesAlone) {
    TempFolder tmp;
    std::vector<uint8_t> damaged = buildSavedGame(miscountedGame());
    wr32(MutableBytes(damaged), 0x38, 0);
    const fs::path f = tmp.file("Wyrmhold.gam", damaged);
    ASSERT_EQ(runCli({"repair", f.string(), "--yes", "-q"}).code, 0);
    const std::vector<uint8_t> repaired = readAll(f);
    const CliResult check = runCli({"repair", "--check", f.string()});
    EXPECT_EQ(check.code, 0) << check.err;
    EXPECT_EQ(check.out, "saveforge-cli: " + printed(f) + ": repair would leave the file as it is.\n");
    EXPECT_EQ(runCli({"show", f.string()}).err, "");
    const CliResult again = runCli({"repair", f.string(), "--yes"});
    EXPECT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(again.out.find("Bad Data"), std::string::npos) << again.out;
    EXPECT_EQ(readAll(f), repaired);
}

struct ConfirmCase {
    std::string typed;
    int code;
    bool rebuilt;
};

void PrintTo(const ConfirmCase& c, std::ostream* os) {
    *os << "typed \"" << c.typed << '"';
}

class CliRepairConfirm : public ::testing::TestWithParam<ConfirmCase> {};

TEST_P(CliRepairConfirm, AsksOnTheTerminal) {
    const ConfirmCase& c = GetParam();
    TempFolder tmp;
    const std::vector<uint8_t> damaged = buildSavedGame(miscountedGame());
    const fs::path f = tmp.file("Wyrmhold.gam", damaged);

    const CliResult r = runCli({"repair", f.string()}, c.typed);
    EXPECT_EQ(r.code, c.code) << r.err;
    EXPECT_NE(r.err.find(kConfirm), std::string::npos);
    EXPECT_EQ(readAll(f) != damaged, c.rebuilt);
    EXPECT_EQ(fs::exists(tmp / "Wyrmhold.bak"), c.rebuilt);
}

INSTANTIATE_TEST_SUITE_P(Cli, CliRepairConfirm,
                         ::testing::Values(ConfirmCase{"y\n", 0, true}, ConfirmCase{"yes\n", 0, true},
                                           ConfirmCase{"n\n", 1, false}, ConfirmCase{"\n", 1, false},
                                           ConfirmCase{"", 1, false}));

TEST(CliRepair, AnErrorLeavesTheFileAsItWas) {
    TempFolder tmp;
    GameSpec g = plainGame(2);
    RecordSpec r = plainRecord();
    r.memorized = {"SPXX101"};
    g.party[1].record = buildRecord(r);
    const std::vector<uint8_t> bytes = buildSavedGame(g);
    const fs::path f = tmp.file("Wyrmhold.gam", bytes);

    const CliResult res = runCli({"repair", f.string(), "--yes"});
    EXPECT_EQ(res.code, 1);
    EXPECT_NE(res.err.find("Reconstruction Error: Unknown spell type. Can't repair.\n"), std::string::npos)
        << res.err;
    EXPECT_EQ(readAll(f), bytes);
}

// --check: the walk in memory, its reports, and nothing written.
struct CheckCase {
    const char* label;
    std::function<std::vector<uint8_t>()> bytes;
    int code;
    std::string out; // after the file's prefix, line by line
    std::string err;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.label;
}

class CliRepairCheck : public ::testing::TestWithParam<CheckCase> {};

std::vector<uint8_t> unknownSpellGame() {
    GameSpec g = plainGame(2);
    RecordSpec r = plainRecord();
    r.memorized = {"SPXX101"};
    g.party[1].record = buildRecord(r);
    return buildSavedGame(g);
}

TEST_P(CliRepairCheck, ReportsAndWritesNothing) {
    const CheckCase& c = GetParam();
    TempFolder tmp;
    const std::vector<uint8_t> bytes = c.bytes();
    const fs::path f = tmp.file("Wyrmhold.gam", bytes);

    const CliResult r = runCli({"repair", "--check", f.string()});
    EXPECT_EQ(r.code, c.code) << r.err;
    const std::string prefix = "saveforge-cli: " + printed(f) + ": ";
    std::string out, err;
    for (const std::string* line : {&c.out, &c.err})
        for (size_t at = 0; at < line->size();) {
            const size_t end = line->find('\n', at);
            (line == &c.out ? out : err) += prefix + line->substr(at, end + 1 - at);
            at = end + 1;
        }
    EXPECT_EQ(r.out, out);
    EXPECT_EQ(r.err, err);
    EXPECT_EQ(readAll(f), bytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path()), fs::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CliRepairCheck,
    ::testing::Values(CheckCase{"sound", stableGame, 0, "repair would leave the file as it is.\n", ""},
                      CheckCase{"miscounted", [] { return buildSavedGame(miscountedGame()); }, 3,
                                std::string(kCountCheck) + "repair would change the file.\n", ""},
                      CheckCase{"cannot be repaired", unknownSpellGame, 1, "",
                                "Reconstruction Error: Unknown spell type. Can't repair.\n"}),
    [](const auto& info) {
        std::string n = info.param.label;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(CliRepair, CheckTakesManyFilesAndExitsWithTheWorst) {
    TempFolder tmp;
    const fs::path sound = tmp.file("save/000000001-A/Wyrmhold.gam", stableGame());
    const fs::path damaged = tmp.file("save/000000002-B/Wyrmhold.gam", buildSavedGame(miscountedGame()));
    const fs::path broken = tmp.file("save/000000003-C/Wyrmhold.gam", unknownSpellGame());
    const std::string missing = (tmp / "save/000000004-D/Wyrmhold.gam").string();

    const CliResult two = runCli({"repair", "--check", "--files", sound.string(), damaged.string()});
    EXPECT_EQ(two.code, 3) << two.err;
    // A file that cannot be repaired is worse than one that would change.
    const CliResult all = runCli({"repair", "--check", "--quiet", "--files", "-"},
                                 damaged.string() + "\n" + broken.string() + "\n" + sound.string() + "\n");
    EXPECT_EQ(all.code, 1) << all.err;
    EXPECT_EQ(all.out, "");
    EXPECT_NE(all.err.find("saveforge-cli: " + printed(broken) + ": Reconstruction Error"),
              std::string::npos);
    const CliResult gone = runCli({"repair", "--check", "--files", missing, sound.string()});
    EXPECT_EQ(gone.code, 1);
    EXPECT_EQ(gone.err, "saveforge-cli: " + printed(missing) + ": Unable to open the save file.\n");
    EXPECT_NE(gone.out.find("saveforge-cli: " + printed(sound) + ": repair would leave the file as it is.\n"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(damaged.parent_path() / "Wyrmhold.bak"));
}

// What repair prints and what --check lists must be the same reports, and
// their exit codes must agree: the check's 3 is a repair that changed the
// file, its 0 one that wrote it back as it was, its 1 one that refused.
struct Verdict {
    std::vector<std::string> reports; // "-- repaired." whichever printed it
    int code;
};

Verdict verdictOf(const CliResult& r, const fs::path& f, bool checked) {
    static const std::string kWould = " -- repair would mend this.", kMended = " -- repaired.";
    const std::string prefix = "saveforge-cli: " + printed(f) + ": ";
    Verdict v{{}, r.code};
    std::istringstream lines(r.out + r.err);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(prefix, 0) != 0) continue;
        line.erase(0, prefix.size());
        if (line.rfind("Bad Data: ", 0) == 0 && checked) {
            EXPECT_TRUE(line.ends_with(kWould)) << line;
            if (line.ends_with(kWould)) line.replace(line.size() - kWould.size(), kWould.size(), kMended);
        }
        if (line.rfind("Bad Data: ", 0) == 0 || line.rfind("Reconstruction Error: ", 0) == 0)
            v.reports.push_back(line);
    }
    return v;
}

void expectCheckAgreesWithRepair(const std::vector<uint8_t>& bytes, const std::string& label) {
    SCOPED_TRACE(label);
    TempFolder tmp;
    const fs::path checked = tmp.file("checked/Wyrmhold.gam", bytes);
    const fs::path repaired = tmp.file("repaired/Wyrmhold.gam", bytes);
    const Verdict check = verdictOf(runCli({"repair", "--check", checked.string()}), checked, true);
    const Verdict repair = verdictOf(runCli({"repair", repaired.string(), "--yes"}), repaired, false);
    EXPECT_EQ(check.reports, repair.reports);
    const bool changed = readAll(repaired) != bytes;
    const int expected = repair.code != 0 ? 1 : changed ? 3 : 0;
    EXPECT_EQ(check.code, expected) << "repair exited " << repair.code << (changed ? ", changed" : "");
    EXPECT_EQ(readAll(checked), bytes);
}

MutableBytes recordIn(std::vector<uint8_t>& game, int member) {
    const PartyEntryView e(partyEntryBytes(Bytes(game), member));
    return MutableBytes(game).subspan(e.recordOffset(), e.recordSize());
}

std::vector<uint8_t> stableWith(const std::function<void(std::vector<uint8_t>&)>& damage) {
    std::vector<uint8_t> game = stableGame();
    damage(game);
    return game;
}

TEST(CliRepair, CheckListsWhatRepairPrintsOnDamagedFiles) {
    const std::vector<std::pair<std::string, std::vector<uint8_t>>> files{
        {"sound", stableGame()},
        {"a known spell miscounted", buildSavedGame(miscountedGame())},
        {"effects behind the last member", stableGameWithEffects({0, 0, 2}, "maerwen")},
        {"effects before the last member", stableGameWithEffects({2, 1, 0}, "maerwen")},
        {"a wrong tail offset", stableWith([](auto& g) { GameHeader(MutableBytes(g)).setTailOffset(0); })},
        {"items not behind their slots",
         stableWith([](auto& g) { wr32(recordIn(g, 1), rec::itemsOffset, 0); })},
        {"a memorized spell miscounted", stableWith([](auto& g) {
             const MutableBytes r = recordIn(g, 0);
             wr32(r, rec::memorizedCount, rd32(r, rec::memorizedCount) + 1);
         })},
        {"a non-party record's offset", stableWith([](auto& g) {
             PartyEntry(partyEntryBytes(MutableBytes(g), 1, true)).setRecordOffset(0);
         })},
        {"an unknown spell type", unknownSpellGame()},
        {"too short", std::vector<uint8_t>(40, 0)},
    };
    for (const auto& [label, bytes] : files)
        expectCheckAgreesWithRepair(bytes, label);
}

TEST(CliRepair, CheckListsWhatRepairPrintsOnTheSample) {
    TempFolder tmp;
    ASSERT_EQ(runCli({"sample", tmp.path().string()}).code, 0);
    int games = 0;
    for (const auto& entry : fs::recursive_directory_iterator(tmp.path()))
        if (entry.path().filename() == "Wyrmhold.gam") {
            ++games;
            expectCheckAgreesWithRepair(readAll(entry.path()), entry.path().string());
        }
    EXPECT_GE(games, 3);
}

// Effect tables a repair drops whatever they hold: where one lies outside
// the file or over other parts, the check says no more than that the file
// would change. One that ends at the file's end is still only effects.
TEST(CliRepair, ACheckOfHostileEffectTablesClaimsNoMore) {
    using Damage = std::function<void(std::vector<uint8_t>&)>;
    const auto entryAt = [](const std::vector<uint8_t>& g, int member) {
        return PartyEntryView(partyEntryBytes(Bytes(g), member));
    };
    // A member's table moved to start at an offset of the file, with count entries.
    const auto pointAt = [&](int member, std::function<uint64_t(const std::vector<uint8_t>&)> where,
                             uint32_t count) -> Damage {
        return [=](std::vector<uint8_t>& g) {
            const MutableBytes r = recordIn(g, member);
            wr32(r, rec::effectsOffset, uint32_t(where(g) - entryAt(g, member).recordOffset()));
            wr32(r, rec::effectsCount, count);
        };
    };
    const auto member2Effects = [&](const std::vector<uint8_t>& g) {
        const uint64_t at = entryAt(g, 2).recordOffset();
        return at + CharacterRecordView(Bytes(g).subspan(at, kRecordHeaderSize)).effectsOffset();
    };
    // The last member's effects end the file: nothing behind the party.
    const auto endingTheFile = [](uint32_t extra) -> Damage {
        return [=](std::vector<uint8_t>& g) {
            const PartyEntryView last(partyEntryBytes(Bytes(g), 2));
            const uint32_t end = last.recordOffset() + last.recordSize();
            g.resize(end);
            GameHeader h(g);
            h.setNonPartyCount(0);
            h.setNonPartyOffset(end);
            h.setTailOffset(end);
            h.setTailInnerOffset(end);
            const MutableBytes r = recordIn(g, 2);
            wr32(r, rec::effectsCount, rd32(r, rec::effectsCount) + extra);
        };
    };
    const std::string kOnly = "repair would change the file only in that effect entries are not kept.\n";
    const std::string kChange = "repair would change the file.\n";
    struct Case {
        const char* label;
        Damage damage;
        std::string verdict;
    };
    for (const Case& c : {
             Case{"ending at the file's end", endingTheFile(0), kOnly},
             Case{"one entry past the file's end", endingTheFile(1), kChange},
             Case{"over half the next member's table",
                  pointAt(
                      1, [&](const auto& g) { return member2Effects(g) - kEffectEntrySize; }, 2),
                  kChange},
             Case{"over the next member's record header",
                  pointAt(
                      0, [&](const auto& g) { return uint64_t(entryAt(g, 1).recordOffset()); }, 1),
                  kChange},
             Case{"over its own record header",
                  pointAt(
                      0, [&](const auto& g) { return uint64_t(entryAt(g, 0).recordOffset()); }, 1),
                  kChange},
             Case{"over the non-party list",
                  pointAt(
                      0, [](const auto& g) { return uint64_t(GameHeaderView(g).nonPartyOffset()); }, 1),
                  kChange},
         }) {
        SCOPED_TRACE(c.label);
        std::vector<uint8_t> bytes = stableGameWithEffects({1, 2, 2}, "maerwen");
        c.damage(bytes);
        TempFolder tmp;
        const fs::path f = tmp.file("Wyrmhold.gam", bytes);
        const CliResult r = runCli({"repair", "--check", f.string()});
        EXPECT_EQ(r.code, 3) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_TRUE(r.out.ends_with(": " + c.verdict)) << r.out;
        expectCheckAgreesWithRepair(bytes, c.label);
    }
}

TEST(CliRepair, BadUsageIsTwo) {
    EXPECT_EQ(runCli({"repair"}).code, 2);
    EXPECT_EQ(runCli({"repair", "a.gam", "b.gam"}).code, 2);
    EXPECT_EQ(runCli({"repair", "a.gam", "--member", "1"}).code, 2);
    EXPECT_EQ(runCli({"repair", "--check", "a.gam", "b.gam"}).code, 2);
    EXPECT_EQ(runCli({"repair", "--check", "a.gam", "--files", "b.gam"}).code, 2);
}

} // namespace
