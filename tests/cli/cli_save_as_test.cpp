// SPDX-License-Identifier: GPL-3.0-or-later
// save-as as scripts and players meet it: killed half-way, run twice at once,
// given a path relative to where it runs.
#include "CliRunner.h"
#include "format/ExportedCharacter.h"
#include "support/Builders.h"
#include "support/Records.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <thread>

using namespace wh;
using namespace wh::test;

namespace {

using Image = std::vector<uint8_t>;

// A game folder with one save, its game file and neighbours.
struct SaveFolder {
    TempFolder tmp;
    fs::path game = tmp / "Wyrmhold";
    fs::path saves = game / "save";
    fs::path source = saves / "000000001-Quick Save";
    fs::path file = source / "Wyrmhold.gam";
    Image bytes = buildSavedGame(typicalGame(3, 1));

    SaveFolder() { writeAll(file, bytes); }
};

std::unique_ptr<CliProcess> spawnCli(const std::vector<std::string>& args) {
    return std::make_unique<CliProcess>(CliStart{args});
}

// The folders the pickers and `saves` list: every name with a hyphen.
std::vector<std::string> listedSaves(const fs::path& saves) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(saves)) {
        const std::string name = e.path().filename().string();
        if (name.find('-') != std::string::npos) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> hiddenIn(const fs::path& saves) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(saves))
        if (e.path().filename().string()[0] == '.') names.push_back(e.path().filename().string());
    return names;
}

// The "path" values of `saves` GAMEFOLDER.
std::vector<std::string> pathsOfSaves(const fs::path& game) {
    const CliResult r = runCli({"saves", game.string()});
    EXPECT_EQ(r.code, 0) << r.err;
    std::vector<std::string> paths;
    const std::string key = "\"path\": \"";
    for (size_t at = r.out.find(key); at != std::string::npos; at = r.out.find(key, at + 1)) {
        const size_t from = at + key.size();
        paths.push_back(r.out.substr(from, r.out.find('"', from) - from));
    }
    return paths;
}

// Runs fn with the working folder set to folder.
template <typename Fn> auto runIn(const fs::path& folder, Fn fn) {
    const fs::path was = fs::current_path();
    fs::current_path(folder);
    auto result = fn();
    fs::current_path(was);
    return result;
}

} // namespace

// A kill (SIGKILL, or the SIGTERM that timeout and logging out send) at any
// moment leaves either no new save or a whole one, never a numbered folder
// without its game file; the next Save As clears what the kill left and
// takes the number after the highest save there is.
TEST(CliSaveAs, AKillLeavesNoHalfMadeSave) {
    SaveFolder s;
    // A large neighbour, so the copy is a wide window to be killed in.
    Image large(24u << 20);
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = uint8_t(i * 7 + (i >> 12));
    writeAll(s.source / "Quick.sav", large);

    // How long one whole Save As takes here: the kills are spread over it.
    const auto began = std::chrono::steady_clock::now();
    ASSERT_EQ(runCli({"save-as", s.file.string(), "Whole"}).code, 0);
    const auto whole =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);

    auto checkWhole = [&](const std::string& context) {
        for (const std::string& name : listedSaves(s.saves)) {
            SCOPED_TRACE(context + ": " + name);
            EXPECT_EQ(readAll(s.saves / name / "Wyrmhold.gam"), s.bytes);
            std::error_code missing;
            EXPECT_EQ(fs::file_size(s.saves / name / "Quick.sav", missing), large.size());
        }
        for (const std::string& path : pathsOfSaves(s.game))
            EXPECT_TRUE(fs::is_regular_file(path)) << context << ": saves lists " << path;
    };
    int cutShort = 0, round = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(12);
    for (; round < 30 && std::chrono::steady_clock::now() < deadline; ++round) {
        const auto child = spawnCli({"save-as", s.file.string(), "Round " + std::to_string(round)});
        std::this_thread::sleep_for(whole * ((round * 7) % 10) / 10);
        child->kill();
        if (child->wait() == -1) ++cutShort;
        checkWhole("round " + std::to_string(round));
    }
    EXPECT_GT(cutShort, 0) << "no kill landed before the end";

    const std::vector<std::string> before = listedSaves(s.saves);
    uint32_t highest = 0;
    for (const std::string& name : before)
        highest = std::max(highest, uint32_t(std::stoul(name.substr(0, 9))));
    const CliResult next = runCli({"save-as", s.file.string(), "Next"});
    ASSERT_EQ(next.code, 0) << next.err;
    char folder[32];
    std::snprintf(folder, sizeof folder, "%09u-Next", highest + 1);
    EXPECT_EQ(next.out, (s.saves / folder / "Wyrmhold.gam").string() + "\n");
    EXPECT_EQ(hiddenIn(s.saves), std::vector<std::string>{}) << "what the kills left is cleared";
    checkWhole("after");
    std::printf("%d rounds, %d cut short\n", round, cutShort);
}

// Several at once never share a number, and none of them fails for it.
TEST(CliSaveAs, SaveAsRunTogetherTakeNumbersOfTheirOwn) {
    SaveFolder s;
    writeAll(s.source / "Quick.sav", Image(1u << 20, 0x33));
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::vector<std::unique_ptr<CliProcess>> children;
        for (int i = 0; i < 4; ++i)
            children.push_back(spawnCli({"save-as", s.file.string(), "Together"}));
        for (const auto& child : children)
            EXPECT_EQ(child->wait(), 0);
    }
    std::vector<std::string> want{"000000001-Quick Save"};
    for (int n = 2; n <= 13; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "%09d-Together", n);
        want.push_back(name);
    }
    EXPECT_EQ(listedSaves(s.saves), want);
    for (const std::string& name : want)
        EXPECT_EQ(readAll(s.saves / name / "Wyrmhold.gam"), s.bytes) << name;
}

// The path is resolved before it is judged: from inside the save's folder,
// and from the game folder, the save is found; export's default OUT too.
TEST(CliSaveAs, ARelativePathIsTheSaveItNames) {
    SaveFolder s;
    const CliResult inside = runIn(s.source, [] { return runCli({"save-as", "Wyrmhold.gam", "Inside"}); });
    ASSERT_EQ(inside.code, 0) << inside.err;
    EXPECT_EQ(inside.out, printed(s.saves / "000000002-Inside/Wyrmhold.gam") + "\n");
    const CliResult above = runIn(s.game, [] {
        return runCli({"save-as", "save/000000001-Quick Save/Wyrmhold.gam", "Above"});
    });
    ASSERT_EQ(above.code, 0) << above.err;
    EXPECT_EQ(above.out, printed(s.saves / "000000003-Above/Wyrmhold.gam") + "\n");
    EXPECT_EQ(readAll(s.saves / "000000003-Above/Wyrmhold.gam"), s.bytes);

    writeAll(s.game / "Characters/model.chr",
             buildExportedCharacter(buildRecord(typicalRecord(7)), "Ysolde"));
    const CliResult exported = runIn(s.source, [] {
        return runCli({"export", "Wyrmhold.gam", "--member", "1"});
    });
    ASSERT_EQ(exported.code, 0) << exported.err;
    const std::string key = "\"out\": \"";
    const size_t at = exported.out.find(key);
    ASSERT_NE(at, std::string::npos) << exported.out;
    const fs::path out =
        exported.out.substr(at + key.size(), exported.out.find('"', at + key.size()) - at - key.size());
    EXPECT_EQ(out.parent_path(), s.game / "Characters");
    EXPECT_EQ(recordOfExport(readAll(out)), recordOf(s.bytes, 1));
}

// What is not a regular file is left out, said on standard error; the path
// stays the only output.
TEST(CliSaveAs, WhatIsLeftOutIsNamed) {
#ifdef _WIN32
    GTEST_SKIP() << "the file left out is a symbolic link, which Wine does not make";
#endif
    SaveFolder s;
    fs::create_symlink("/etc/passwd", s.source / "passwd");
    const CliResult r = runCli({"save-as", s.file.string(), "Links"});
    ASSERT_EQ(r.code, 0) << r.err;
    const fs::path made = s.saves / "000000002-Links";
    EXPECT_EQ(r.out, printed(made / "Wyrmhold.gam") + "\n");
    EXPECT_EQ(r.err, "saveforge-cli: " + printed(s.file) +
                         ": What is not a regular file was left out of the new save (passwd).\n");
    EXPECT_FALSE(fs::exists(fs::symlink_status(made / "passwd")));
}
