#pragma once

#include <optional>
#include <string>

namespace wh {

// The game path in the per-user settings store (QSettings: organisation
// "Quillon", application "Saveforge", group "Settings", key "Game Path").

// Start-up: the stored setting, else the machine-wide registration, else
// empty. Shows nothing.
std::string loadGamePath();

// Exit: writes the value, empty or not. A failed write is ignored.
void saveGamePath(const std::string& gamePath);

} // namespace wh
