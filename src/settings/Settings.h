// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/WinePrefixSearch.h"

#include <optional>
#include <string>

namespace wh {

// The game path in the per-user settings store (QSettings: organisation
// "Quillon", application "Saveforge", group "Settings", key "Game Path").

// Start-up: the stored setting, else the machine-wide registration, else
// empty. Shows nothing.
std::string loadGamePath();

// When loadGamePath gave nothing: the game folder registered in a launcher's
// Wine prefix, or empty. It reads megabytes, so the editor calls it only once
// a picker needs the folder, not at start-up.
std::string findGamePathInLaunchers();

// Every place the editor would try, in its order, and where the folder came
// from; nothing when none has it. A blank setting is returned as it is.
std::optional<FoundGame> locateGamePath();

// Exit: writes the value, empty or not. A failed write is ignored.
void saveGamePath(const std::string& gamePath);

// Where the editor keeps its copies of the player's files: "backups" in its
// data folder (QStandardPaths::AppDataLocation of "Quillon"/"Saveforge", so
// $XDG_DATA_HOME/Quillon/Saveforge/backups on Linux; on Windows below the
// local application data, %LOCALAPPDATA% when set), whichever program asks.
std::string backupFolder();

} // namespace wh
