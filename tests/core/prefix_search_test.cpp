// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the game in the Wine prefixes of a player's launchers: each kind,
// the order between them, the Steam library list, what is skipped, and what
// is read when.

#ifdef _WIN32
#include <gtest/gtest.h>

// The launchers' Wine prefixes are where a Linux player's game is
// registered; Windows has the registry itself (platform_test reads it).
TEST(PrefixSearch, IsHowLinuxFindsTheGame) {
    GTEST_SKIP() << "no Wine prefixes on Windows: the game's registration is read from the registry";
}
#else
#include "files/WinePrefixSearch.h"
#include "files/WineRegistry.h"
#include "support/FakeHome.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace wh;
using wh::test::FakeHome;

namespace {

SearchPlaces placesOf(const FakeHome& home, const std::string& winePrefix = {}) {
    return SearchPlaces{home.path(), winePrefix, {}};
}

// Every path the search reads, in order.
struct ReadLog {
    std::vector<std::string> paths;
    SearchReader reader() {
        return [this](const std::string& path, uint64_t maxSize, std::vector<uint8_t>& out) {
            paths.push_back(path);
            return readRegularFile(path, maxSize, out);
        };
    }
};

std::string where(const std::optional<FoundGame>& f) {
    return f ? std::string(gameSourceName(f->source)) + " " + f->prefix : "nothing";
}

// ---------------------------------------------------------------- each kind

TEST(PrefixSearch, EachLauncherKindIsFound) {
    struct Case {
        const char* prefix;
        const char* lutrisFile; // the .yml naming the prefix, for Lutris
        GameSource source;
    };
    const Case cases[] = {
        {".steam/steam/steamapps/compatdata/2210/pfx", nullptr, GameSource::Steam},
        {".local/share/Steam/steamapps/compatdata/2210/pfx", nullptr, GameSource::Steam},
        {".var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/compatdata/2210/pfx", nullptr,
         GameSource::Steam},
        {"Games/wyrmhold", ".config/lutris/games/wyrmhold-1700000000.yml", GameSource::Lutris},
        {"Games/wyrmhold", ".var/app/net.lutris.Lutris/config/lutris/games/wyrmhold.yml", GameSource::Lutris},
        {".local/share/bottles/bottles/Wyrmhold", nullptr, GameSource::Bottles},
        {".var/app/com.usebottles.bottles/data/bottles/bottles/Wyrmhold", nullptr, GameSource::Bottles},
        {".PlayOnLinux/wineprefix/Wyrmhold", nullptr, GameSource::PlayOnLinux},
    };
    for (const Case& c : cases) {
        FakeHome home;
        const std::string game = home.prefix(c.prefix);
        if (c.lutrisFile) home.lutrisGame(c.lutrisFile, c.prefix);
        const auto found = findGameInLauncherPrefixes(placesOf(home));
        ASSERT_TRUE(found) << c.prefix;
        EXPECT_EQ(found->folder, game) << c.prefix;
        EXPECT_EQ(found->source, c.source) << c.prefix;
        EXPECT_EQ(found->prefix, home.at(c.prefix)) << c.prefix;
        EXPECT_EQ(findGameInStartupPrefixes(placesOf(home)), std::nullopt) << c.prefix;
    }
}

TEST(PrefixSearch, StartupFindsWinePrefixThenHomeWine) {
    FakeHome home;
    const std::string inHomeWine = home.prefix(".wine", "InHome");
    const std::string inVariable = home.prefix(home.outside("chosen"), "Chosen");

    auto found = findGameInStartupPrefixes(placesOf(home));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->folder, inHomeWine);
    EXPECT_EQ(found->source, GameSource::HomeWine);

    found = findGameInStartupPrefixes(placesOf(home, home.outside("chosen")));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->folder, inVariable);
    EXPECT_EQ(found->source, GameSource::WinePrefixEnv);
}

// ---------------------------------------------------------------- order

// Every kind registers the game in a folder of its own; taking the winner's
// registration away each time walks down the order.
TEST(PrefixSearch, TheOrderDecidesBetweenSeveral) {
    FakeHome home;
    const std::vector<std::pair<std::string, GameSource>> kinds = {
        {".local/share/Steam/steamapps/compatdata/2210/pfx", GameSource::Steam},
        {"Games/lutris-wyrmhold", GameSource::Lutris},
        {".local/share/bottles/bottles/Wyrmhold", GameSource::Bottles},
        {".PlayOnLinux/wineprefix/Wyrmhold", GameSource::PlayOnLinux},
    };
    // Made last to first, so the directory order is not the search order.
    for (auto k = kinds.rbegin(); k != kinds.rend(); ++k)
        home.prefix(k->first, std::string("By") + gameSourceName(k->second));
    home.lutrisGame(".config/lutris/games/wyrmhold.yml", kinds[1].first);

    for (const auto& [prefix, source] : kinds) {
        const auto found = findGameInLauncherPrefixes(placesOf(home));
        ASSERT_TRUE(found) << prefix;
        EXPECT_EQ(found->source, source) << where(found);
        EXPECT_EQ(found->prefix, home.at(prefix));
        home.prefix(prefix, std::nullopt); // unregister
    }
    EXPECT_EQ(findGameInLauncherPrefixes(placesOf(home)), std::nullopt);
}

TEST(PrefixSearch, WithinOneKindNameOrderDecides) {
    FakeHome home;
    // Made in reverse order; the search must not follow the directory order.
    for (const char* name : {"zeta", "Mid", "beta", "alpha"})
        home.prefix(std::string(".local/share/bottles/bottles/") + name, std::string("Game-") + name);
    home.prefix(".steam/steam/steamapps/compatdata/900/pfx", "Nine");
    home.prefix(".steam/steam/steamapps/compatdata/1000/pfx", "Thousand");
    home.lutrisGame(".config/lutris/games/b.yml", "Games/b");
    home.lutrisGame(".config/lutris/games/a.yml", "Games/a");

    const std::vector<std::string> bottles = launcherPrefixes(placesOf(home), GameSource::Bottles);
    const std::string base = home.at(".local/share/bottles/bottles/");
    EXPECT_EQ(bottles,
              (std::vector<std::string>{base + "Mid", base + "alpha", base + "beta", base + "zeta"}));
    EXPECT_EQ(launcherPrefixes(placesOf(home), GameSource::Lutris),
              (std::vector<std::string>{home.at("Games/a"), home.at("Games/b")}));

    const auto found = findGameInLauncherPrefixes(placesOf(home));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->prefix, home.at(".steam/steam/steamapps/compatdata/1000/pfx"));
}

// ~/.steam/steam is usually a link to ~/.local/share/Steam: one folder, listed once.
TEST(PrefixSearch, ALinkedSteamFolderIsSearchedOnce) {
    FakeHome home;
    home.prefix(".local/share/Steam/steamapps/compatdata/1/pfx", std::nullopt);
    home.prefix(".local/share/Steam/steamapps/compatdata/2/pfx", std::nullopt);
    fs::create_directories(home.at(".steam"));
    fs::create_directory_symlink(home.at(".local/share/Steam"), home.at(".steam/steam"));
    home.file(".local/share/Steam/steamapps/libraryfolders.vdf",
              "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + home.at(".local/share/Steam") +
                  "\"\n\t}\n}\n");
    EXPECT_EQ(launcherPrefixes(placesOf(home), GameSource::Steam).size(), 2u);
}

// ---------------------------------------------------------------- Steam's library list

TEST(PrefixSearch, ASteamLibraryListedOnlyInTheListIsFound) {
    FakeHome home;
    home.prefix(".local/share/Steam/steamapps/compatdata/228980/pfx", std::nullopt);
    const std::string library = home.outside("mnt/games/SteamLibrary");
    const std::string game = home.prefix(library + "/steamapps/compatdata/2210/pfx");
    home.file(".local/share/Steam/steamapps/libraryfolders.vdf",
              "\"libraryfolders\"\n{\n"
              "\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" +
                  home.at(".local/share/Steam") +
                  "\"\n\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"1\"\n\t\t}\n\t}\n"
                  "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" +
                  library + "\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"2210\"\t\t\"3000000000\"\n\t\t}\n\t}\n}\n");
    const auto found = findGameInLauncherPrefixes(placesOf(home));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->folder, game);
    EXPECT_EQ(found->source, GameSource::Steam);
    EXPECT_EQ(found->prefix, library + "/steamapps/compatdata/2210/pfx");
}

TEST(PrefixSearch, SteamLibraryListIsParsedAndMalformedOnesGiveNothing) {
    using V = std::vector<std::string>;
    const std::pair<std::string, V> cases[] = {
        {"\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/a\"\n\t}\n\t\"1\"\n\t{\n\t\t\"PATH\" "
         "\"/b\"\n"
         "\t\t\"apps\" { \"1\" \"2\" }\n\t}\n}\n",
         V{"/a", "/b"}},
        // The older form: the folders as numbered values beside other values.
        {"\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1700000000\"\n\t\"ContentStatsID\"\t\t\"-"
         "1\"\n"
         "\t\"1\"\t\t\"/mnt/steam\"\n}\n",
         V{"/mnt/steam"}},
        {"// written by Steam\n\"libraryfolders\" { \"0\" { \"path\" \"/with \\\"quote\\\" and \\\\\" } }",
         V{"/with \"quote\" and \\"}},
        {"\"libraryfolders\" { \"0\" { \"path\" \"relative/lib\" } \"1\" { \"path\" \"\" } \"x\" "
         "\"/not-numbered\" }",
         V{}},
        {"\"libraryfolders\" { \"0\" { \"path\" \"/a\" [$LINUX] } }", V{"/a"}},
        {"\"other\" { \"0\" { \"path\" \"/a\" } }", V{}},
        // Malformed: nothing from it, not half of it.
        {"\"libraryfolders\" { \"0\" { \"path\" \"/a\" } \"1\" { \"path\" \"/b", V{}},
        {"\"libraryfolders\" { \"0\" { \"path\" \"/a\" }", V{}},
        {"\"libraryfolders\" { \"0\" { \"path\" \"/a\" } } }", V{}},
        {"\"libraryfolders\" { \"0\" { \"path\" } }", V{}},
        {std::string("\"libraryfolders\" {") + std::string(200, '{'), V{}},
        {std::string("\x7f"
                     "ELF\0\0\x01{{\"",
                     10),
         V{}},
        {"", V{}},
    };
    for (const auto& [text, folders] : cases)
        EXPECT_EQ(steamLibraryFolders(text), folders) << text;
}

TEST(PrefixSearch, LutrisGameFileNamesItsPrefix) {
    using O = std::optional<std::string>;
    const std::pair<std::string, O> cases[] = {
        {"game:\n  exe: /g/x.exe\n  prefix: /home/u/Games/wyrmhold\nname: Wyrmhold\n",
         "/home/u/Games/wyrmhold"},
        {"game:\r\n  prefix: '/home/u/It''s here'\r\n", "/home/u/It's here"},
        {"game:\n  prefix: \"/home/u/quoted \\\" dir\"\n", "/home/u/quoted \" dir"},
        {"game:\n  prefix: /home/u/g # the prefix\n", "/home/u/g"},
        {"game:\n  prefix: ~/Games/w\n", "/home/u/Games/w"},
        {"game:\n  prefix:\n  exe: x\nwine:\n  prefix: /second\n", "/second"},
        {"game:\n  prefix: Games/relative\n", std::nullopt},
        {"game:\n  prefix: '/unterminated\n", std::nullopt},
        {"game:\n  exe: /g/x.exe\n", std::nullopt},
        {std::string("\0\0prefix\xff", 9), std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, prefix] : cases)
        EXPECT_EQ(lutrisGamePrefix(text, "/home/u"), prefix) << text;
}

// ---------------------------------------------------------------- what is skipped

// Each broken prefix comes before the good one in name order; none of them
// stops the search or is taken for the game.
TEST(PrefixSearch, UnreadableAndMalformedPrefixesAreSkipped) {
    FakeHome home;
    const std::string base = ".local/share/bottles/bottles/";
    const std::string game = home.prefix(base + "z-good");

    home.prefix(base + "a-folder-for-system-reg", std::nullopt);
    fs::remove(home.at(base + "a-folder-for-system-reg/system.reg"));
    fs::create_directories(home.at(base + "a-folder-for-system-reg/system.reg"));

    home.prefix(base + "b-fifo", std::nullopt);
    fs::remove(home.at(base + "b-fifo/system.reg"));
    ASSERT_EQ(::mkfifo(home.at(base + "b-fifo/system.reg").c_str(), 0600), 0); // would block a plain open

    home.prefix(base + "c-dangling-link", std::nullopt);
    fs::remove(home.at(base + "c-dangling-link/system.reg"));
    fs::create_symlink("nowhere.reg", home.at(base + "c-dangling-link/system.reg"));

    home.prefix(base + "d-too-large", "Huge");
    fs::resize_file(home.at(base + "d-too-large/system.reg"), kSystemRegMaxSize + 1); // sparse

    home.prefix(base + "e-other-drive", std::nullopt);
    home.file(base + "e-other-drive/system.reg", wh::test::systemRegText("D:\\Games\\Wyrmhold"));

    home.prefix(base + "f-garbage", std::nullopt);
    home.file(base + "f-garbage/system.reg", std::string("\0\xff[\\\"Path\"=\"C:", 14));

    home.prefix(base + "g-no-drive-link", "NoLink");
    fs::remove(home.at(base + "g-no-drive-link/dosdevices/c:"));

    home.file(base + "h-a-file", "not a prefix");
    fs::create_directories(home.at(base + "i-empty"));
    fs::create_symlink(home.outside("gone"), home.at(base + "j-dangling"));

    const auto found = findGameInLauncherPrefixes(placesOf(home));
    ASSERT_TRUE(found) << "a broken prefix stopped the search";
    EXPECT_EQ(found->folder, game) << where(found);
}

TEST(PrefixSearch, UnreadableAndMalformedLauncherFilesAreSkipped) {
    FakeHome home;
    const std::string games = ".config/lutris/games/";
    const std::string game = home.prefix("Games/good");
    home.prefix("Games/other", "Other");
    home.file(games + "a-unterminated.yml", "game:\n  prefix: \"" + home.at("Games/other") + "\n");
    home.file(games + "b-binary.yml", std::string("\0\x01\x02prefix\0", 10));
    home.file(games + "c-relative.yml", "game:\n  prefix: Games/other\n");
    fs::create_directories(home.at(games + "d-folder.yml"));
    ASSERT_EQ(::mkfifo(home.at(games + "e-fifo.yml").c_str(), 0600), 0);
    home.file(games + "f-too-large.yml", "");
    fs::resize_file(home.at(games + "f-too-large.yml"), kLutrisGameMaxSize + 1);
    home.file(games + "g-missing-prefix.yml", "game:\n  prefix: " + home.at("Games/none") + "\n");
    home.lutrisGame(games + "h-good.yml", "Games/good");
    home.lutrisGame(games + "a0-not-yml.txt", "Games/other");

    // A malformed library list costs Steam its libraries, not its own folder.
    home.file(".local/share/Steam/steamapps/libraryfolders.vdf", "\"libraryfolders\" { \"0\" { \"path\" \"");

    auto found = findGameInLauncherPrefixes(placesOf(home));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->folder, game) << where(found);
    EXPECT_EQ(found->source, GameSource::Lutris);

    home.prefix(".local/share/Steam/steamapps/compatdata/1/pfx", "InSteam");
    found = findGameInLauncherPrefixes(placesOf(home));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->source, GameSource::Steam) << where(found);
}

// ---------------------------------------------------------------- $WINEPREFIX and what is read

TEST(PrefixSearch, WinePrefixSetStopsTheSearch) {
    FakeHome home;
    home.prefix(".wine", "InHome");
    home.prefix(".local/share/Steam/steamapps/compatdata/2210/pfx", "InSteam");
    home.prefix(".PlayOnLinux/wineprefix/Wyrmhold", "InPlayOnLinux");
    home.prefix(home.outside("chosen"), std::nullopt);

    ReadLog log;
    SearchPlaces places = placesOf(home, home.outside("chosen"));
    places.read = log.reader();
    EXPECT_EQ(findGameInStartupPrefixes(places), std::nullopt);
    EXPECT_EQ(findGameInLauncherPrefixes(places), std::nullopt);
    EXPECT_EQ(log.paths, std::vector<std::string>{home.outside("chosen") + "/system.reg"});
}

// Start-up reads ~/.wine's registry and nothing else, however many
// launcher prefixes hold the game.
TEST(PrefixSearch, StartupReadsNoPrefixBeyondTheFirstTwo) {
    FakeHome home;
    home.prefix(".wine", std::nullopt);
    home.prefix(".steam/steam/steamapps/compatdata/2210/pfx");
    home.prefix("Games/lutris");
    home.lutrisGame(".config/lutris/games/wyrmhold.yml", "Games/lutris");
    home.prefix(".local/share/bottles/bottles/Wyrmhold");
    home.prefix(".PlayOnLinux/wineprefix/Wyrmhold");

    ReadLog log;
    SearchPlaces places = placesOf(home);
    places.read = log.reader();
    EXPECT_EQ(findGameInStartupPrefixes(places), std::nullopt);
    EXPECT_EQ(log.paths, std::vector<std::string>{home.at(".wine/system.reg")});
}

// Every file the launcher search reads lies in one of the launchers'
// folders or a listed Steam library, and a prefix named twice is read once.
TEST(PrefixSearch, NothingOutsideTheLaunchersFoldersIsRead) {
    FakeHome home;
    const std::string library = home.outside("lib");
    home.prefix(".wine", "InHome");
    home.prefix(home.outside("lib/steamapps/compatdata/5/pfx"), std::nullopt);
    home.prefix(".steam/steam/steamapps/compatdata/5/pfx", std::nullopt);
    home.file(".steam/steam/steamapps/libraryfolders.vdf",
              "\"libraryfolders\" { \"1\" { \"path\" \"" + library + "\" } }");
    home.prefix("Games/lutris", std::nullopt);
    home.lutrisGame(".config/lutris/games/w.yml", "Games/lutris");
    home.lutrisGame(".config/lutris/games/w2.yml", "Games/lutris"); // read once all the same
    home.file(".config/lutris/system.yml", "prefix: /elsewhere\n");
    home.prefix(".local/share/bottles/bottles/B", std::nullopt);
    home.prefix(".PlayOnLinux/wineprefix/P", std::nullopt);
    home.file(".PlayOnLinux/playonlinux.cfg", "x");

    ReadLog log;
    SearchPlaces places = placesOf(home);
    places.read = log.reader();
    EXPECT_EQ(findGameInLauncherPrefixes(places), std::nullopt);
    const std::vector<std::string> expected = {
        home.at(".steam/steam/steamapps/libraryfolders.vdf"),
        home.at(".steam/steam/steamapps/compatdata/5/pfx/system.reg"),
        library + "/steamapps/compatdata/5/pfx/system.reg",
        home.at(".config/lutris/games/w.yml"),
        home.at(".config/lutris/games/w2.yml"),
        home.at("Games/lutris/system.reg"),
        home.at(".local/share/bottles/bottles/B/system.reg"),
        home.at(".PlayOnLinux/wineprefix/P/system.reg"),
    };
    EXPECT_EQ(log.paths, expected);
}

TEST(PrefixSearch, NoHomeSearchesNothing) {
    ReadLog log;
    SearchPlaces places{"", "", log.reader()};
    EXPECT_EQ(findGameInStartupPrefixes(places), std::nullopt);
    EXPECT_EQ(findGameInLauncherPrefixes(places), std::nullopt);
    EXPECT_TRUE(log.paths.empty());
}

// ---------------------------------------------------------------- time

#if defined(__SANITIZE_ADDRESS__)
#define SAVEFORGE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SAVEFORGE_SANITIZED 1
#endif
#endif

// The second is the product build's; the sanitizers check every access and
// run alongside the other suites, several times slower.
#ifdef SAVEFORGE_SANITIZED
constexpr double kSearchSeconds = 4.0;
#else
constexpr double kSearchSeconds = 1.0;
#endif

// Real prefixes hold system.reg files of megabytes. A player with fifty of
// them and no game must not wait for the picker.
TEST(PrefixSearch, FiftyLargePrefixesWithoutTheGameTakeUnderASecond) {
    FakeHome home;
    constexpr size_t kRegBytes = 3u << 20;
    home.file(home.outside("system.reg"), wh::test::systemRegText(std::nullopt, kRegBytes));
    // Links to one file: the search reads each in full all the same, and the
    // test does not write 150 MB first.
    const auto make = [&](const std::string& rel) {
        home.prefix(rel, std::nullopt);
        fs::remove(home.at(rel + "/system.reg"));
        fs::create_hard_link(home.outside("system.reg"), home.at(rel + "/system.reg"));
    };
    for (int i = 0; i < 20; ++i)
        make(".local/share/Steam/steamapps/compatdata/" + std::to_string(1000 + i) + "/pfx");
    for (int i = 0; i < 10; ++i) {
        make("Games/lutris-" + std::to_string(i));
        home.lutrisGame(".config/lutris/games/g" + std::to_string(i) + ".yml",
                        "Games/lutris-" + std::to_string(i));
    }
    for (int i = 0; i < 10; ++i)
        make(".local/share/bottles/bottles/b" + std::to_string(i));
    for (int i = 0; i < 10; ++i)
        make(".PlayOnLinux/wineprefix/p" + std::to_string(i));

    ReadLog log;
    SearchPlaces places = placesOf(home);
    places.read = log.reader();
    const auto start = std::chrono::steady_clock::now();
    const auto found = findGameInLauncherPrefixes(places);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(found, std::nullopt);
    EXPECT_EQ(std::count_if(log.paths.begin(), log.paths.end(),
                            [](const std::string& p) { return p.ends_with("/system.reg"); }),
              50);
    EXPECT_LT(std::chrono::duration<double>(elapsed).count(), kSearchSeconds);
    RecordProperty("seconds", std::to_string(std::chrono::duration<double>(elapsed).count()));
}

} // namespace
#endif
