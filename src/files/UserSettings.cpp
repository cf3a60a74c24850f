// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/UserSettings.h"

#include "files/DiskFileStore.h"
#include "files/IniSettings.h"
#include "files/MachineRegistration.h"
#include "files/UserFolders.h"

namespace wh {

// On Windows the editor's QSettings keep the value in the registry, below
// HKEY_CURRENT_USER\Software\Quillon\Saveforge, key Settings, value
// "Game Path"; reading and writing it there is the Windows build's to add.
#ifdef _WIN32
std::string storedGamePath() {
    return {};
}

bool storeGamePath(const std::string&, std::string& why) {
    why = "the settings are not written on this system yet";
    return false;
}
#else
std::string storedGamePath() {
    DiskFileStore files;
    return readSettingText(files, settingsFiles(kSettingsOrganisation, kSettingsApplication), kSettingsGroup,
                           kGamePathKey);
}

bool storeGamePath(const std::string& gamePath, std::string& why) {
    DiskFileStore files;
    return writeSettingText(files, userSettingsFile(kSettingsOrganisation, kSettingsApplication),
                            kSettingsGroup, kGamePathKey, gamePath, why);
}
#endif

std::optional<FoundGame> locateGame(const std::string& storedSetting, bool searchLaunchers) {
    if (!storedSetting.empty()) return FoundGame{storedSetting, GameSource::Settings, {}};
    if (auto found = machineGameLocation()) return found;
    if (!searchLaunchers) return std::nullopt;
    return launcherGameLocation();
}

std::string backupFolder() {
    return appDataFolder(kSettingsOrganisation, kSettingsApplication) + "/backups";
}

} // namespace wh
