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

} // namespace

// Paths are kept as the 8-bit names the file system calls take.
std::string loadGamePath() {
    QSettings settings = userSettings();
    settings.beginGroup(kGroup);
    const QString stored = settings.value(kKey, QString()).toString();
    return startupGamePath(QFile::encodeName(stored).toStdString(), machineGameRegistration);
}

void saveGamePath(const std::string& gamePath) {
    QSettings settings = userSettings();
    settings.beginGroup(kGroup);
    settings.setValue(kKey, QFile::decodeName(QByteArray::fromStdString(gamePath)));
    settings.sync();
}

} // namespace wh
