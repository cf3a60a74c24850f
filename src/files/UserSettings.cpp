// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/UserSettings.h"

#include "files/DiskFileStore.h"
#include "files/MachineRegistration.h"
#include "files/SettingsStore.h"
#include "files/System.h"
#include "files/UserFolders.h"

namespace wh {

std::string storedGamePath() {
    DiskFileStore files;
    return readUserSetting(files, kSettingsOrganisation, kSettingsApplication, kSettingsGroup, kGamePathKey);
}

bool storeGamePath(const std::string& gamePath, std::string& why) {
    DiskFileStore files;
    return writeUserSetting(files, kSettingsOrganisation, kSettingsApplication, kSettingsGroup, kGamePathKey,
                            gamePath, why);
}

std::optional<FoundGame> locateGame(const std::string& storedSetting, bool searchLaunchers) {
    if (!storedSetting.empty()) return FoundGame{storedSetting, GameSource::Settings, {}};
    if (auto found = machineGameLocation()) return found;
    if (!searchLaunchers) return std::nullopt;
    return launcherGameLocation();
}

std::string backupFolder() {
    return appDataFolder(kSettingsOrganisation, kSettingsApplication) + sys::kSeparator + "backups";
}

} // namespace wh
