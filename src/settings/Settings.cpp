// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Settings.h"

#include "files/GamePath.h"
#include "files/MachineRegistration.h"
#include "files/UserFolders.h"
#include "settings/PathText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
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
    return textPath(settings.value(kKey, QString()).toString());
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
    settings.setValue(kKey, pathText(gamePath));
    settings.sync();
}

std::string backupFolder() {
#ifdef _WIN32
    // The local data folder: copies of saves do not roam with the profile.
    const std::string local = appDataFolder(kOrganisation, kApplication);
    return local.empty() ? std::string() : local + "\\backups";
#else
    // The data folder follows the program's names; the command line has its own.
    const QString organisation = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganisation));
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplication));
    QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCoreApplication::setOrganizationName(organisation);
    QCoreApplication::setApplicationName(application);
    // A relative XDG_DATA_HOME is to be ignored, and would put the copies
    // below whatever folder the program was started in.
    const QString xdg = QFile::decodeName(qgetenv("XDG_DATA_HOME"));
    if (!xdg.isEmpty() && QDir::isRelativePath(xdg) && !QStandardPaths::isTestModeEnabled())
        data = QDir::homePath() +
               QStringLiteral("/.local/share/%1/%2")
                   .arg(QString::fromLatin1(kOrganisation), QString::fromLatin1(kApplication));
    if (data.isEmpty()) return {};
    return textPath(data + QStringLiteral("/backups"));
#endif
}

} // namespace wh
