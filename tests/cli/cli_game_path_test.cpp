// SPDX-License-Identifier: GPL-3.0-or-later
// `game-path` with HOME pointed at a made-up player's home: the folder the
// editor would use and where it came from, as text and JSON.

#include "CliRunner.h"
#include "support/FakeHome.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <gtest/gtest.h>

using namespace wh::test;

namespace {

CliResult gamePath(const FakeHome& home, std::vector<std::string> args = {},
                   const std::string& winePrefix = "") {
    args.insert(args.begin(), "game-path");
    return runCli(
        args, "",
        {"HOME=" + home.path(), "XDG_CONFIG_HOME=" + home.path() + "/.config", "WINEPREFIX=" + winePrefix});
}

QJsonObject json(const CliResult& r) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
}

std::string text(const QJsonObject& o, const char* key) {
    return o[QLatin1String(key)].toString().toStdString();
}

// The editor keeps the setting through QSettings and the command line reads
// and writes the same file without Qt: what either writes, the other reads
// back as it was, whatever the folder's name holds.
TEST(CliGamePath, TheEditorsSettingsFileIsReadAndWrittenBothWays) {
    for (const std::string name :
         {"plain", "with space", "a,b;c", "say \"hi\"", "back\\slash", "x=y#z", "trailing ", " leading",
          "%20 and %41", "\xc3\x86lfric \xe6\x97\xa5\xe6\x9c\xac"}) {
        SCOPED_TRACE(name);
        FakeHome home;
        home.prefix(".wine", std::nullopt);
        const std::string conf = home.path() + "/.config/Quillon/Saveforge.conf";
        const std::string folder = home.path() + "/games/" + name;
        {
            QSettings editor(QString::fromStdString(conf), QSettings::IniFormat);
            editor.setValue(QStringLiteral("Settings/Game Path"), QString::fromStdString(folder));
        }
        const CliResult r = gamePath(home);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, folder + "\nfrom the settings\n");

        const std::string sample = home.path() + "/sample/" + name;
        const CliResult made = runCli({"sample", sample, "--store-game-path"}, "",
                                      {"XDG_CONFIG_HOME=" + home.path() + "/.config"});
        ASSERT_EQ(made.code, 0) << made.err;
        QSettings editor(QString::fromStdString(conf), QSettings::IniFormat);
        EXPECT_EQ(editor.value(QStringLiteral("Settings/Game Path")).toString().toStdString(), sample);
        EXPECT_EQ(gamePath(home).out, sample + "\nfrom the settings\n");
    }
}

TEST(CliGamePath, FindsTheGameInASteamPrefix) {
    FakeHome home;
    home.prefix(".wine", std::nullopt);
    const std::string pfx = home.at(".local/share/Steam/steamapps/compatdata/2210/pfx");
    const std::string game = home.prefix(pfx);

    const CliResult r = gamePath(home);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, game + "\nfrom a Steam Proton prefix: " + pfx + "\n");
    EXPECT_EQ(r.err, "");

    const CliResult j = gamePath(home, {"--json"});
    EXPECT_EQ(j.code, 0) << j.err;
    const QJsonObject o = json(j);
    EXPECT_TRUE(o[QLatin1String("found")].toBool());
    EXPECT_EQ(text(o, "gamePath"), game);
    EXPECT_EQ(text(o, "source"), "steam");
    EXPECT_EQ(text(o, "prefix"), pfx);
}

TEST(CliGamePath, TheFirstPlaceInTheOrderWins) {
    FakeHome home;
    home.prefix(".PlayOnLinux/wineprefix/Wyrmhold", "InPlayOnLinux");
    const std::string inHomeWine = home.prefix(".wine", "InHomeWine");

    CliResult r = gamePath(home, {"--json"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(text(json(r), "gamePath"), inHomeWine);
    EXPECT_EQ(text(json(r), "source"), "homeWine");

    // A folder in the settings comes before every prefix.
    const std::string sample = home.outside("sample");
    ASSERT_EQ(
        runCli({"sample", sample, "--store-game-path"}, "", {"XDG_CONFIG_HOME=" + home.path() + "/.config"})
            .code,
        0);
    r = gamePath(home);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, sample + "\nfrom the settings\n");
    r = gamePath(home, {"--json"});
    EXPECT_EQ(text(json(r), "source"), "settings");
    EXPECT_FALSE(json(r).contains(QLatin1String("prefix")));
}

TEST(CliGamePath, NotFoundExitsOne) {
    FakeHome home;
    home.prefix(".wine", std::nullopt);
    home.prefix(".local/share/bottles/bottles/Wyrmhold", std::nullopt);

    CliResult r = gamePath(home);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("saveforge-cli: no game folder"), std::string::npos) << r.err;
    r = gamePath(home, {"--json"});
    EXPECT_EQ(r.code, 1);
    EXPECT_FALSE(json(r)[QLatin1String("found")].toBool());
    EXPECT_FALSE(json(r).contains(QLatin1String("gamePath")));

    // $WINEPREFIX set: that prefix alone, though a launcher's holds the game.
    home.prefix(".local/share/bottles/bottles/Wyrmhold");
    EXPECT_EQ(gamePath(home).code, 0);
    home.prefix(home.outside("chosen"), std::nullopt);
    EXPECT_EQ(gamePath(home, {}, home.outside("chosen")).code, 1);

    // A blank setting is what the editor uses; its pickers refuse it.
    home.file(".config/Quillon/Saveforge.conf", "[Settings]\nGame%20Path=\"   \"\n");
    r = gamePath(home, {"--json"});
    EXPECT_EQ(r.code, 1);
    EXPECT_FALSE(json(r)[QLatin1String("found")].toBool());
    EXPECT_EQ(text(json(r), "source"), "settings");
    EXPECT_NE(r.err.find("blank"), std::string::npos) << r.err;
}

// A value that is no text (QSettings' @Variant form, which the editor never
// writes) is no setting: the search goes on, and nothing else is said.
TEST(CliGamePath, AValueThatIsNoTextIsNoSetting) {
    FakeHome home;
    home.file(".config/Quillon/Saveforge.conf", "[Settings]\nGame%20Path=@Variant(garbage)\n");
    const CliResult r = gamePath(home);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "saveforge-cli: no game folder: the settings hold none and no Wine prefix holds the "
                     "game's registration.\n");
    home.prefix(".wine");
    EXPECT_EQ(gamePath(home, {"--json"}).code, 0);
    EXPECT_EQ(text(json(gamePath(home, {"--json"})), "source"), "homeWine");
}

TEST(CliGamePath, TakesNoArguments) {
    FakeHome home;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"extra"}, std::vector<std::string>{"--member", "1"}}) {
        const CliResult r = gamePath(home, args);
        EXPECT_EQ(r.code, 2) << args[0];
        EXPECT_NE(r.err.find("Usage: saveforge-cli game-path"), std::string::npos) << r.err;
    }
}

} // namespace
