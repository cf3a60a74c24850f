// SPDX-License-Identifier: GPL-3.0-or-later
// The copies set keeps before it replaces a file, and backups/restore over them.
#include "CliRunner.h"
#include "support/Builders.h"

#include <gtest/gtest.h>

using namespace wh;
using namespace wh::test;

namespace {

// A data folder of its own, so the counts below are this test's alone.
struct Isolated {
    TempFolder data;
    std::vector<std::string> env() const { return {"XDG_DATA_HOME=" + data.path().string()}; }
    CliResult run(const std::vector<std::string>& args) const { return runCli(args, "", env()); }
};

} // namespace

TEST(CliBackups, SetKeepsTheFileFirstAndRestorePutsItBack) {
    Isolated data;
    TempFolder tmp;
    const std::vector<uint8_t> original = buildSavedGame(typicalGame(3, 1));
    const fs::path game = tmp.file("save/000000001-Quick Save/Wyrmhold.gam", original);

    // No backups yet: an empty list.
    CliResult r = data.run({"backups", game.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "[\n]\n");

    ASSERT_EQ(data.run({"set", game.string(), "strength=19"}).code, 0);
    const std::vector<uint8_t> first = readAll(game);
    ASSERT_EQ(data.run({"set", game.string(), "strength=20"}).code, 0);
    const std::vector<uint8_t> second = readAll(game);

    r = data.run({"backups", game.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("\"index\": 1"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"index\": 2"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("\"index\": 3"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"size\": " + std::to_string(original.size())), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Z\""), std::string::npos) << r.out; // times in UTC
    EXPECT_NE(r.out.find(printedInJson(data.data.path() / "Quillon" / "Saveforge" / "backups")),
              std::string::npos)
        << r.out;
    // The save's folder gets nothing new.
    EXPECT_EQ(std::distance(fs::directory_iterator(game.parent_path()), fs::directory_iterator()), 1);

    // The oldest (2) is the file as it first was; the current one is kept before it goes.
    r = data.run({"restore", game.string(), "--backup", "2"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(readAll(game), original);
    r = data.run({"restore", game.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(readAll(game), second);
}

TEST(CliBackups, RestoreRefusesWhatIsNotThere) {
    Isolated data;
    TempFolder tmp;
    const fs::path game = tmp.file("Wyrmhold.gam", buildSavedGame(typicalGame(2, 1)));
    const std::vector<uint8_t> before = readAll(game);

    CliResult r = data.run({"restore", game.string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("there is no backup of this file"), std::string::npos) << r.err;

    ASSERT_EQ(data.run({"set", game.string(), "gold=9"}).code, 0);
    const std::vector<uint8_t> edited = readAll(game);
    for (const char* bad : {"0", "2", "x"}) {
        r = data.run({"restore", game.string(), "--backup", bad});
        EXPECT_EQ(r.code, 2) << bad;
        EXPECT_NE(r.err.find("--backup"), std::string::npos) << r.err;
    }
    EXPECT_EQ(readAll(game), edited);
    EXPECT_NE(before, edited);
    // The refusal names what was given, whatever it holds, and the count.
    for (const char* bad : {"0", "2", "x", "%1", "%0"}) {
        r = data.run({"restore", game.string(), "--backup", bad});
        EXPECT_EQ(r.err, "saveforge-cli: " + printed(game) + ": --backup: there is no backup " + bad +
                             " (there are 1, 1 the newest).\n");
    }
}

TEST(CliBackups, ABackupThatCannotBeWrittenStopsSet) {
    TempFolder tmp;
    const fs::path game = tmp.file("Wyrmhold.gam", buildSavedGame(typicalGame(2, 1)));
    const std::vector<uint8_t> before = readAll(game);
    // The data folder is a file: no backup folder can be made in it.
    const fs::path blocker = tmp.file("not-a-folder", {});
    const CliResult r = runCli({"set", game.string(), "gold=9"}, "", {"XDG_DATA_HOME=" + blocker.string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("its backup could not be written"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("File Saved."), std::string::npos);
    EXPECT_EQ(readAll(game), before);
}

TEST(CliBackups, ARelativeDataHomeIsIgnored) {
    TempFolder home, start, tmp;
    const fs::path game = tmp.file("Wyrmhold.gam", buildSavedGame(typicalGame(2, 1)));
    const std::vector<std::string> env = {"HOME=" + home.path().string(), "XDG_DATA_HOME=relative-data"};
    // Started from a folder of its own, so a copy put below it would show.
    const fs::path was = fs::current_path();
    fs::current_path(start.path());
    const CliResult set = runCli({"set", game.string(), "gold=9"}, "", env);
    const CliResult list = runCli({"backups", game.string()}, "", env);
    fs::current_path(was);

    ASSERT_EQ(set.code, 0) << set.err;
    ASSERT_EQ(list.code, 0) << list.err;
    EXPECT_FALSE(fs::exists(start / "relative-data"));
#ifdef _WIN32
    // The user's own local application data folder, as the system names it.
    const fs::path data = fs::path(_wgetenv(L"LOCALAPPDATA")) / "Quillon" / "Saveforge" / "backups";
#else
    const fs::path data = home.path() / ".local" / "share" / "Quillon" / "Saveforge" / "backups";
#endif
    const std::string listed = "\"path\": \"" + printedInJson(data) + printedInJson("/");
    const size_t at = list.out.find(listed);
    EXPECT_NE(at, std::string::npos) << list.out;
    EXPECT_TRUE(fs::is_directory(data));
#ifdef _WIN32
    // That is the user's real folder here: the test's copy goes again.
    if (at != std::string::npos) {
        const size_t end = list.out.find(printedInJson("/"), at + listed.size());
        std::error_code ec;
        fs::remove_all(data / list.out.substr(at + listed.size(), end - at - listed.size()), ec);
    }
#endif
}

// However many saves follow, the copy of the file as the game wrote it stays,
// and backups says which one it is.
TEST(CliBackups, ElevenSavesKeepTheFirstCopyAndBackupsMarksIt) {
    Isolated data;
    TempFolder tmp;
    const std::vector<uint8_t> original = buildSavedGame(typicalGame(3, 1));
    const fs::path game = tmp.file("save/000000001-Quick Save/Wyrmhold.gam", original);
    for (int gold = 1; gold <= 11; ++gold)
        ASSERT_EQ(data.run({"set", game.string(), "gold=" + std::to_string(gold)}).code, 0) << gold;

    const CliResult r = data.run({"backups", game.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    const size_t first = r.out.find("\"first\": true");
    ASSERT_NE(first, std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("\"first\": true", first + 1), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("\"index\": 10", first), first + std::string("\"first\": true,\n        ").size())
        << r.out;
    EXPECT_EQ(r.out.find("\"index\": 11"), std::string::npos) << r.out;
    ASSERT_EQ(data.run({"restore", game.string(), "--backup", "10"}).code, 0);
    EXPECT_EQ(readAll(game), original);
}
