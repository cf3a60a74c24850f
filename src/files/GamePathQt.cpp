#include "GamePathSettings.h"

#include "GamePath.h"
#include "WineRegistry.h"

#include <QFile>
#include <QSettings>
#include <QString>

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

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

std::optional<std::string> machineGameRegistration() {
#ifdef _WIN32
    // Read access only: asking for more fails for ordinary users.
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kRegistrationKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return std::nullopt;
    char buffer[kRegistrationBufferSize] = {};
    DWORD size = sizeof buffer;
    DWORD type = 0;
    LONG rc =
        RegQueryValueExA(key, kRegistrationValue, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return std::nullopt;
    // Already in the ANSI code page, the encoding our paths are kept in.
    buffer[sizeof buffer - 1] = '\0';
    return std::string(buffer);
#else
    return wineGameRegistration(winePrefixFolder(std::getenv("WINEPREFIX"), std::getenv("HOME")));
#endif
}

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
