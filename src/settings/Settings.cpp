// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Settings.h"

#include "files/MachineRegistration.h"
#include "settings/PathText.h"

#include <QSettings>
#include <QString>

namespace wh {

namespace {

QSettings userSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, kSettingsOrganisation,
                     kSettingsApplication);
}

// Paths are kept as the 8-bit names the file system calls take.
std::string settingsGamePath() {
    QSettings settings = userSettings();
    settings.beginGroup(kSettingsGroup);
    return textPath(settings.value(kGamePathKey, QString()).toString());
}

} // namespace

std::string loadGamePath() {
    const auto found = locateGame(settingsGamePath(), false);
    return found ? found->folder : std::string();
}

std::string findGamePathInLaunchers() {
    const auto found = launcherGameLocation();
    return found ? found->folder : std::string();
}

void saveGamePath(const std::string& gamePath) {
    QSettings settings = userSettings();
    settings.beginGroup(kSettingsGroup);
    settings.setValue(kGamePathKey, pathText(gamePath));
    settings.sync();
}

} // namespace wh
