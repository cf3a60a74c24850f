// SPDX-License-Identifier: GPL-3.0-or-later
// Two `set` processes on one large file at the same moment: either both
// changes end up in the file, or one refuses with the true reason, also when
// one of them runs with its clock an hour ahead.
#include "CliRunner.h"
#include "support/Builders.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <map>

using namespace wh;
using namespace wh::test;

namespace {

// Starts saveforge-cli with args and env ("NAME=value"), its output into files in io.
std::unique_ptr<CliProcess> startCli(const std::vector<std::string>& args, const fs::path& out,
                                     const fs::path& err, const std::vector<std::string>& env = {}) {
    return std::make_unique<CliProcess>(CliStart{args, env, {}, out, err});
}

// How far the first saver's clock runs ahead of the second's.
class CliTwoSavers : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
#ifndef SAVEFORGE_CLOCK_SHIFT_LIB
        if (GetParam() != 0)
            GTEST_SKIP() << "one process's clock is run ahead by a preloaded library, which only Linux loads";
#endif
    }
    std::vector<std::string> firstEnv() const {
        if (GetParam() == 0) return {};
#ifndef SAVEFORGE_CLOCK_SHIFT_LIB
        return {};
#else
        std::string asan = "ASAN_OPTIONS=verify_asan_link_order=0";
        if (const char* given = std::getenv("ASAN_OPTIONS")) asan += std::string(":") + given;
        return {std::string("LD_PRELOAD=") + SAVEFORGE_CLOCK_SHIFT_LIB,
                "SAVEFORGE_CLOCK_SHIFT=" + std::to_string(GetParam()), asan};
#endif
    }
};

// The time of the newest of the copies kept of game that shows a time at
// least this far ahead of the wall clock, or "" (ISO 8601 compares as text).
std::string copyTakenAhead(const fs::path& game, int seconds) {
    const CliResult listed = runCli({"backups", game.string()});
    const std::time_t ahead = std::time(nullptr) + seconds;
    const std::tm tm = *std::gmtime(&ahead);
    char bound[32];
    std::strftime(bound, sizeof bound, "%Y-%m-%dT%H:%M:%S", &tm);
    for (size_t at = listed.out.find("\"time\": \""); at != std::string::npos;
         at = listed.out.find("\"time\": \"", at + 1)) {
        const std::string time = listed.out.substr(at + 9, 19);
        if (time >= bound) return time;
    }
    return {};
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Clocks, CliTwoSavers, ::testing::Values(0, 3600), [](const auto& info) {
    return info.param == 0 ? std::string("Agree") : "OneAnHourAhead";
});

TEST_P(CliTwoSavers, NeverBothSavedWithAChangeLostNorAFalseReason) {
    TempFolder tmp;
    // As large as a late game's save, so each write takes a while.
    GameSpec large = typicalGame(3, 1);
    large.tail.assign(3200000, 0x5A);
    const std::vector<uint8_t> original = buildSavedGame(large);
    const std::string strength = "strength=5", gold = "gold=77";

    // What each change alone, and both, leave.
    auto after = [&](const std::vector<std::string>& changes) {
        const fs::path f = tmp.file("reference.gam", original);
        for (const std::string& c : changes)
            EXPECT_EQ(runCli({"set", f.string(), c}).code, 0) << c;
        return readAll(f);
    };
    const std::vector<uint8_t> strengthOnly = after({strength}), goldOnly = after({gold}),
                               both = after({strength, gold});
    ASSERT_NE(strengthOnly, goldOnly);
    ASSERT_EQ(after({gold, strength}), both);

    const fs::path game = tmp / "save" / "Wyrmhold.gam";
    std::map<std::string, int> outcomes;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    int round = 0;
    for (; round < 40 && std::chrono::steady_clock::now() < deadline; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        writeAll(game, original);
        const auto a = startCli({"set", game.string(), strength}, tmp / "a.out", tmp / "a.err", firstEnv());
        const auto b = startCli({"set", game.string(), gold}, tmp / "b.out", tmp / "b.err");
        const int codeA = a->wait(), codeB = b->wait();
        const std::string errA = readText(tmp / "a.err"), errB = readText(tmp / "b.err");
        const std::vector<uint8_t> now = readAll(game);

        EXPECT_EQ(errA.find("No such file or directory"), std::string::npos) << errA;
        EXPECT_EQ(errB.find("No such file or directory"), std::string::npos) << errB;
        const std::string refused = "has been changed on disk since it was opened. Nothing was saved.";
        if (codeA == 0 && codeB == 0) {
            EXPECT_EQ(now, both) << "both saved, one change lost: " << firstDifference(now, both);
            ++outcomes["both saved"];
        } else if (codeA == 0 && codeB == 1) {
            EXPECT_NE(errB.find(refused), std::string::npos) << errB;
            EXPECT_EQ(now, strengthOnly);
            ++outcomes["gold refused"];
        } else if (codeA == 1 && codeB == 0) {
            EXPECT_NE(errA.find(refused), std::string::npos) << errA;
            EXPECT_EQ(now, goldOnly);
            ++outcomes["strength refused"];
        } else {
            ADD_FAILURE() << "exit codes " << codeA << " and " << codeB << "\n" << errA << errB;
        }
        EXPECT_EQ(readText(tmp / "a.out").find("File Saved.") != std::string::npos, codeA == 0);
        EXPECT_EQ(readText(tmp / "b.out").find("File Saved.") != std::string::npos, codeB == 0);
    }
    std::string tally;
    for (const auto& [outcome, n] : outcomes)
        tally += " " + outcome + ": " + std::to_string(n) + ";";
    std::printf("%d rounds:%s\n", round, tally.c_str());
    EXPECT_GE(round, 5);
    // The first saver's clock was as far ahead as it should be: its copies say so.
    if (GetParam() != 0) {
        EXPECT_NE(copyTakenAhead(game, GetParam() / 2), "");
    }
}
