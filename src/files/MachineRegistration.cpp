// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/MachineRegistration.h"

#include "files/GamePath.h"
#include "files/WineRegistry.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace wh {

std::optional<FoundGame> machineGameLocation() {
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
    return FoundGame{std::string(buffer), GameSource::Registry, {}};
#else
    return findGameInStartupPrefixes(searchPlacesFromEnvironment());
#endif
}

std::optional<std::string> machineGameRegistration() {
    auto found = machineGameLocation();
    if (!found) return std::nullopt;
    return found->folder;
}

std::optional<FoundGame> launcherGameLocation() {
#ifdef _WIN32
    return std::nullopt;
#else
    return findGameInLauncherPrefixes(searchPlacesFromEnvironment());
#endif
}

} // namespace wh
