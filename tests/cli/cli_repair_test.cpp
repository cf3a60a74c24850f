// `repair` end to end: the reports, the confirmation on the terminal, and
// a file that is left alone when the repair cannot finish.

#include "CliRunner.h"

#include "format/CharacterRecord.h"
#include "format/SavedGame.h"
#include "support/Builders.h"

#include <gtest/gtest.h>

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
const char* const kDone = "Reconstruction Complete: The saved game file has been reconstructed.\n";

TEST(CliRepair, MendsTheFileAndKeepsABackup) {
    TempFolder tmp;
    const std::vector<uint8_t> damaged = buildSavedGame(miscountedGame());
    const fs::path f = tmp.file("save/000000001-Test/Wyrmhold.gam", damaged);

    const CliResult r = runCli({"repair", f.string(), "--yes"});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string prefix = "saveforge-cli: " + f.string() + ": ";
    EXPECT_EQ(r.out.find(prefix + kCountReport), 0u) << r.out;
    EXPECT_NE(r.out.find(prefix + kDone), std::string::npos);
    EXPECT_EQ(readBytes(f.parent_path() / "Wyrmhold.bak"), damaged);

    const std::vector<uint8_t> repaired = readBytes(f);
    PartyEntryView e(partyEntryBytes(Bytes(repaired), 0));
    const Bytes record = Bytes(repaired).subspan(e.recordOffset(), e.recordSize());
    EXPECT_EQ(CharacterRecordView(record).knownSpellsCount(), 3u);
    // Opens without the length question now.
    const CliResult show = runCli({"show", f.string()});
    EXPECT_EQ(show.code, 0);
    EXPECT_EQ(show.err, "");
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
    EXPECT_EQ(readBytes(f) != damaged, c.rebuilt);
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
    EXPECT_EQ(readBytes(f), bytes);
}

TEST(CliRepair, BadUsageIsTwo) {
    EXPECT_EQ(runCli({"repair"}).code, 2);
    EXPECT_EQ(runCli({"repair", "a.gam", "b.gam"}).code, 2);
    EXPECT_EQ(runCli({"repair", "a.gam", "--member", "1"}).code, 2);
}

} // namespace
