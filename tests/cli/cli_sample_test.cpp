// SPDX-License-Identifier: GPL-3.0-or-later
// `sample`, `saves` and `characters` end to end: the sample folder is what
// the pickers list, and every file in it opens cleanly in the editor's layout.

#include "CliRunner.h"
#include "EditorSettings.h"
#include "format/SavedGame.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>
#include <set>
#include <sstream>

using namespace wh;
using namespace wh::test;

namespace {

QJsonDocument json(const CliResult& r) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(r.out));
}

std::vector<std::string> listedPaths(const std::vector<std::string>& args) {
    const CliResult r = runCli(args);
    EXPECT_EQ(r.code, 0) << r.err;
    std::vector<std::string> paths;
    for (const QJsonValue& row : json(r).array())
        paths.push_back(row[QLatin1String("path")].toString().toStdString());
    return paths;
}

class CliSample : public ::testing::Test {
protected:
    void SetUp() override {
        made = runCli({"sample", dir.string()});
        ASSERT_EQ(made.code, 0) << made.err;
    }
    TempFolder tmp;
    fs::path dir = tmp / "game";
    CliResult made;
};

TEST_F(CliSample, ThePickersListEveryFile) {
    const auto saves = listedPaths({"saves", dir.string()});
    const auto mp = listedPaths({"saves", dir.string(), "--multiplayer"});
    const auto chars = listedPaths({"characters", dir.string()});
    EXPECT_GE(saves.size(), 2u);
    EXPECT_GE(mp.size(), 1u);
    EXPECT_EQ(chars.size(), 3u);

    // What sample prints, a line a file, is every file it made.
    std::set<std::string> onDisk, printedLines;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) onDisk.insert(printed(fs::absolute(e.path()).lexically_normal()));
    EXPECT_EQ(onDisk.size(), saves.size() + mp.size() + chars.size());
    std::istringstream lines(made.out);
    for (std::string line; std::getline(lines, line);)
        printedLines.insert(line);
    EXPECT_EQ(printedLines, onDisk);
    for (const auto& list : {saves, mp, chars})
        for (const std::string& p : list)
            EXPECT_TRUE(fs::exists(p)) << p;
}

// Every member opens without a message, and committing it unchanged leaves
// the file byte for byte as it was: the sample is in the editor's layout.
TEST_F(CliSample, EveryMemberOpensCleanlyAndSavesUnchanged) {
    std::vector<std::string> files = listedPaths({"saves", dir.string()});
    for (const auto& list :
         {listedPaths({"saves", dir.string(), "--multiplayer"}), listedPaths({"characters", dir.string()})})
        files.insert(files.end(), list.begin(), list.end());

    for (const std::string& f : files) {
        const CliResult info = runCli({"info", f});
        ASSERT_EQ(info.code, 0) << f << info.err;
        EXPECT_EQ(info.err, "") << f;
        const QJsonObject o = json(info).object();
        const int members =
            o.contains(QLatin1String("party")) ? int(o[QLatin1String("party")].toArray().size()) : 1;
        const std::vector<uint8_t> before = readAll(f);
        for (int m = 0; m < members; ++m) {
            const CliResult show = runCli({"show", f, "--member", std::to_string(m)});
            EXPECT_EQ(show.code, 0) << f << " member " << m;
            EXPECT_EQ(show.err, "") << f << " member " << m;
            EXPECT_EQ(show.out.find("Unknown"), std::string::npos) << f << " member " << m;
            const CliResult set = runCli({"set", f, "--member", std::to_string(m)});
            EXPECT_EQ(set.code, 0) << f << " member " << m << set.err;
            EXPECT_EQ(readAll(f), before) << f << " member " << m;
        }
    }
}

TEST_F(CliSample, HoldsTheGamesItPromises) {
    bool fullParty = false, shortPartyWithPlayer = false;
    for (const std::string& f : listedPaths({"saves", dir.string()})) {
        const QJsonArray party = json(runCli({"info", f})).object()[QLatin1String("party")].toArray();
        if (party.size() == 6) {
            const QJsonObject s = json(runCli({"show", f})).object();
            fullParty = !s[QLatin1String("knownSpells")].toArray().isEmpty() &&
                        !s[QLatin1String("inventory")].toArray().isEmpty();
            // Effects leave room in the record beyond its tables.
            const std::vector<uint8_t> bytes = readAll(f);
            uint32_t effects = 0;
            for (int i = 0; i < 6; ++i) {
                PartyEntryView e(partyEntryBytes(Bytes(bytes), i));
                effects += rd32(Bytes(bytes).subspan(e.recordOffset(), e.recordSize()), 0x2C8);
            }
            fullParty = fullParty && effects > 0;
        }
        if (party.size() < 6 && party[0][QLatin1String("entryName")].toString().isEmpty())
            shortPartyWithPlayer = true;
    }
    EXPECT_TRUE(fullParty);
    EXPECT_TRUE(shortPartyWithPlayer);
}

TEST_F(CliSample, KeepsFilesThatAreThereAndStoresTheGamePathApart) {
    const std::string save = listedPaths({"saves", dir.string()}).front();
    ASSERT_EQ(runCli({"set", save, "--member", "1", "strength=21"}).code, 0);
    const std::vector<uint8_t> edited = readAll(save);

    const fs::path config = tmp / "config";
    const EditorSettings editor(config.string());
    const CliResult again = runCli({"sample", dir.string(), "--store-game-path"}, "", editor.env());
    ASSERT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(again.out, ""); // nothing made again
    EXPECT_EQ(readAll(save), edited);
#ifdef _WIN32
    // In the registry, where the editor's settings are on Windows.
    EXPECT_EQ(editor.stored(), printed(fs::absolute(dir).lexically_normal()));
#else
    const std::string conf = readText(config / "Quillon" / "Saveforge.conf");
    EXPECT_NE(conf.find("[Settings]\nGame%20Path=" + fs::absolute(dir).lexically_normal().string() + "\n"),
              std::string::npos)
        << conf;
#endif
}

TEST(CliPickers, AnEmptyGamePathIsRefused) {
    const CliResult saves = runCli({"saves", "  "});
    EXPECT_EQ(saves.code, 1);
    EXPECT_EQ(saves.err,
              "saveforge-cli: Unable to find Wyrmhold. Set the path under the Settings menu option.\n");
    const CliResult chars = runCli({"characters", ""});
    EXPECT_EQ(chars.code, 1);
    EXPECT_EQ(chars.err,
              "saveforge-cli: Unable to find Wyrmhold. Use the Settings menu option to change the path.\n");
}

} // namespace
