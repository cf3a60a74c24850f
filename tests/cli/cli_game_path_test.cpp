// SPDX-License-Identifier: GPL-3.0-or-later
// `game-path` with HOME pointed at a made-up player's home: the folder the
// editor would use and where it came from, as text and JSON.

#include "CliRunner.h"
#include "EditorSettings.h"
#include "support/FakeHome.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#endif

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
// and writes the same place without Qt (on Linux the settings file, on
// Windows the registry): what either writes, the other reads back as it was,
// whatever the folder's name holds.
TEST(CliGamePath, TheEditorsSettingsFileIsReadAndWrittenBothWays) {
    for (const std::string name :
#ifdef _WIN32
         // What a Windows folder may be named.
         {"plain", "with space", "a,b;c", "x=y#z", " leading", "%20 and %41",
          "\xc3\x86lfric \xe6\x97\xa5\xe6\x9c\xac"}) {
#else
         {"plain", "with space", "a,b;c", "say \"hi\"", "back\\slash", "x=y#z", "trailing ", " leading",
          "%20 and %41", "\xc3\x86lfric \xe6\x97\xa5\xe6\x9c\xac"}) {
#endif
        SCOPED_TRACE(name);
        FakeHome home;
        home.prefix(".wine", std::nullopt);
        const EditorSettings editor(home.path() + "/.config");
        const std::string folder = printed(home.path() + "/games/" + name);
        editor.store(folder);
        const CliResult r = gamePath(home);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, folder + "\nfrom the settings\n");

        const std::string sample = printed(home.path() + "/sample/" + name);
        const CliResult made = runCli({"sample", sample, "--store-game-path"}, "", editor.env());
        ASSERT_EQ(made.code, 0) << made.err;
        EXPECT_EQ(editor.stored(), sample);
        EXPECT_EQ(gamePath(home).out, sample + "\nfrom the settings\n");
    }
}

#ifdef _WIN32
// On Windows the game is found where its installer registered it, in the
// machine's registry, unless the settings name a folder.
TEST(CliGamePath, TheSettingsComeBeforeTheGamesRegistration) {
    const wchar_t* key = L"Software\\Microsoft\\DirectPlay\\Applications\\Wyrmhold";
    const std::wstring registered = L"C:\\Spiele\\\u0141\u00f3d\u017a";
    HKEY handle = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_SET_VALUE | KEY_WOW64_32KEY,
                              nullptr, &handle, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(handle, L"Path", 0, REG_SZ, reinterpret_cast<const BYTE*>(registered.c_str()),
                   DWORD((registered.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(handle);
    FakeHome home;
    const EditorSettings editor(home.path() + "/.config");

    CliResult r = gamePath(home);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "C:\\Spiele\\\xC5\x81\xC3\xB3\x64\xC5\xBA\nfrom the registry\n");
    r = gamePath(home, {"--json"});
    EXPECT_EQ(text(json(r), "source"), "registry");

    const std::string sample = printed(home.outside("sample"));
    ASSERT_EQ(runCli({"sample", sample, "--store-game-path"}).code, 0);
    r = gamePath(home);
    EXPECT_EQ(r.out, sample + "\nfrom the settings\n");
    RegDeleteKeyExW(HKEY_LOCAL_MACHINE, key, KEY_WOW64_32KEY, 0);
}
#endif

TEST(CliGamePath, FindsTheGameInASteamPrefix) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no launchers' Wine prefixes: the registry is where the game is found";
#endif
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
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no Wine prefixes to order (TheSettingsComeBeforeTheGamesRegistration)";
#endif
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
    const EditorSettings editor(home.path() + "/.config");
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

#ifndef _WIN32
    // $WINEPREFIX set: that prefix alone, though a launcher's holds the game.
    home.prefix(".local/share/bottles/bottles/Wyrmhold");
    EXPECT_EQ(gamePath(home).code, 0);
    home.prefix(home.outside("chosen"), std::nullopt);
    EXPECT_EQ(gamePath(home, {}, home.outside("chosen")).code, 1);
#endif

    // A blank setting is what the editor uses; its pickers refuse it.
    editor.store("   ");
    r = gamePath(home, {"--json"});
    EXPECT_EQ(r.code, 1);
    EXPECT_FALSE(json(r)[QLatin1String("found")].toBool());
    EXPECT_EQ(text(json(r), "source"), "settings");
    EXPECT_NE(r.err.find("blank"), std::string::npos) << r.err;
}

// A value that is no text (QSettings' @Variant form, which the editor never
// writes) is no setting: the search goes on, and nothing else is said.
TEST(CliGamePath, AValueThatIsNoTextIsNoSetting) {
#ifdef _WIN32
    GTEST_SKIP() << "the settings file and Wine prefixes are Linux's; on Windows the registry's values that "
                    "are no text are held to Qt's reading in qt_parity_test";
#endif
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
