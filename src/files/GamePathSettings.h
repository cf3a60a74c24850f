#pragma once

#include <optional>
#include <string>

namespace wh {

// The game path in the per-user settings store (QSettings: organisation
// "Quillon", application "Saveforge", group "Settings", key "Game Path").
// Implemented with Qt Core in GamePathQt.cpp (library platform_core).

// Start-up: the stored setting, else the machine-wide registration, else
// empty. Shows nothing.
std::string loadGamePath();

// Exit: writes the value, empty or not. A failed write is ignored.
void saveGamePath(const std::string& gamePath);

// The game's registration: read-only registry on Windows, the Wine prefix
// ($WINEPREFIX, else ~/.wine) elsewhere.
std::optional<std::string> machineGameRegistration();

} // namespace wh
