// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Linux players keep the game in prefixes of their launchers (Steam's Proton,
// Lutris, Bottles, PlayOnLinux) more often than in ~/.wine. These find the
// game's registration in each, in a fixed order, so the choice is the same on
// every start.

#include "files/RegularFile.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wh {

// Where a game folder came from, in the order the editor asks.
enum class GameSource {
    Settings,
    Registry,      // the machine-wide registry of a Windows host
    WinePrefixEnv, // $WINEPREFIX
    HomeWine,      // ~/.wine
    Steam,
    Lutris,
    Bottles,
    PlayOnLinux,
};

// camelCase name for JSON ("winePrefixEnv", "steam"...).
const char* gameSourceName(GameSource source);
// For people: "the settings", "a Steam prefix"...
const char* gameSourceText(GameSource source);

struct FoundGame {
    std::string folder;
    GameSource source = GameSource::Settings;
    std::string prefix; // the Wine prefix it is registered in; empty for settings and registry
};

// Launcher files are a few kilobytes; the caps keep a hostile one from
// costing memory.
inline constexpr uint64_t kSteamLibraryListMaxSize = 1u << 20;
inline constexpr uint64_t kLutrisGameMaxSize = 1u << 20;

using SearchReader =
    std::function<ReadResult(const std::string& path, uint64_t maxSize, std::vector<uint8_t>& out)>;

struct SearchPlaces {
    std::string home;       // $HOME; empty: only $WINEPREFIX is searched
    std::string winePrefix; // $WINEPREFIX; empty when unset
    SearchReader read;      // every file the search reads; empty: readRegularFile
};

// From $HOME and $WINEPREFIX.
SearchPlaces searchPlacesFromEnvironment();

// $WINEPREFIX when set, else ~/.wine: cheap enough for start-up.
std::optional<FoundGame> findGameInStartupPrefixes(const SearchPlaces& places);

// The launchers' prefixes: Steam, Lutris, Bottles, PlayOnLinux, each kind in
// name order. Nothing when $WINEPREFIX is set: the user chose that prefix.
// A prefix that cannot be read is skipped.
std::optional<FoundGame> findGameInLauncherPrefixes(const SearchPlaces& places);

// The prefixes of one launcher, in the order they are tried.
std::vector<std::string> launcherPrefixes(const SearchPlaces& places, GameSource kind);

// The absolute library folders a libraryfolders.vdf lists, in its order;
// nothing for a malformed file.
std::vector<std::string> steamLibraryFolders(const std::string& vdfText);

// The prefix a Lutris game file names ("prefix: /path"), "~/" taken from
// home; nothing when it names none, a relative one, or is malformed.
std::optional<std::string> lutrisGamePrefix(const std::string& ymlText, const std::string& home);

} // namespace wh
