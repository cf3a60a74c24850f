// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The editor's per-user settings and data folder as both programs find
// them: the names its QSettings use, the game path the settings hold, where
// the game folder is looked for, and where the kept copies go. The editor
// reads and writes the settings through QSettings; the command line through
// the functions here, which find the same value in the same place.

#include "files/WinePrefixSearch.h"

#include <optional>
#include <string>

namespace wh {

// QSettings' organisation and application, and the game path's group and key.
inline constexpr const char* kSettingsOrganisation = "Quillon";
inline constexpr const char* kSettingsApplication = "Saveforge";
inline constexpr const char* kSettingsGroup = "Settings";
inline constexpr const char* kGamePathKey = "Game Path";

// The game path the settings hold, as the editor's QSettings reads it: on
// Linux from ~/.config/Quillon/Saveforge.conf (and the files QSettings looks
// through after it), on Windows from the registry key
// HKEY_CURRENT_USER\Software\Quillon\Saveforge\Settings (and the keys after
// it); empty when none holds it or it cannot be read.
std::string storedGamePath();

// Writes the game path where the editor's QSettings keep it. False, with
// the system's reason in why, when it could not be written.
bool storeGamePath(const std::string& gamePath, std::string& why);

// Where the game folder is, in the order the editor looks: the stored
// setting when it is not empty (blanks count and are kept), else the game's
// registration, else, only with searchLaunchers (it reads megabytes), the
// launchers' Wine prefixes. Nothing when none has it.
std::optional<FoundGame> locateGame(const std::string& storedSetting, bool searchLaunchers);

// Where the editor and the command line keep their copies of the player's
// files: "backups" in the editor's data folder
// ($XDG_DATA_HOME/Quillon/Saveforge/backups on Linux,
// %LOCALAPPDATA%\Quillon\Saveforge\backups on Windows).
std::string backupFolder();

} // namespace wh
