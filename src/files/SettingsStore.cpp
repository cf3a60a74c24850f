// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/SettingsStore.h"

#include "files/IniSettings.h"
#include "files/UserFolders.h"

namespace wh {

std::string readUserSetting(FileStore& files, std::string_view organisation, std::string_view application,
                            std::string_view group, std::string_view key) {
    return readSettingText(files, settingsFiles(organisation, application), group, key);
}

bool writeUserSetting(DiskFileStore& store, std::string_view organisation, std::string_view application,
                      std::string_view group, std::string_view key, std::string_view value,
                      std::string& why) {
    return writeSettingText(store, userSettingsFile(organisation, application), group, key, value, why);
}

} // namespace wh
