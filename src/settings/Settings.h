// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/UserSettings.h"

#include <string>

namespace wh {

// The editor's game path in its per-user settings store (QSettings:
// organisation "Quillon", application "Saveforge", group "Settings", key
// "Game Path"). The command line finds the same value through files/.

// Start-up: the stored setting, else the machine-wide registration, else
// empty. Shows nothing.
std::string loadGamePath();

// When loadGamePath gave nothing: the game folder registered in a launcher's
// Wine prefix, or empty. It reads megabytes, so the editor calls it only once
// a picker needs the folder, not at start-up.
std::string findGamePathInLaunchers();

// Exit: writes the value, empty or not. A failed write is ignored.
void saveGamePath(const std::string& gamePath);

} // namespace wh
