#include "settings/Settings.h"

#include "files/GamePath.h"
#include "files/MachineRegistration.h"

#include <QFile>
#include <QSettings>
#include <QString>

namespace wh {

namespace {

constexpr const char* kOrganisation = "Quillon";
constexpr const char* kApplication = "Saveforge";
constexpr const char* kGroup = "Settings";
constexpr const char* kKey = "Game Path";

QSettings userSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kApplication);
}

// Paths are kept as the 8-bit names the file system calls take.
std::string storedGamePath() {
    QSettings settings = userSettings();
    settings.beginGroup(kGroup);
    return QFile::encodeName(settings.value(kKey, QString()).toString()).toStdString();
}

} // namespace

std::string loadGamePath() {
    return startupGamePath(storedGamePath(), machineGameRegistration);
}

std::string findGamePathInLaunchers() {
    const auto found = launcherGameLocation();
    return found ? found->folder : std::string();
}

std::optional<FoundGame> locateGamePath() {
    const std::string stored = storedGamePath();
    if (!stored.empty()) return FoundGame{stored, GameSource::Settings, {}};
    if (auto found = machineGameLocation()) return found;
    return launcherGameLocation();
}

void saveGamePath(const std::string& gamePath) {
    QSettings settings = userSettings();
    settings.beginGroup(kGroup);
    settings.setValue(kKey, QFile::decodeName(QByteArray::fromStdString(gamePath)));
    settings.sync();
}

} // namespace wh
