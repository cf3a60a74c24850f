// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/GamePath.h"
#include "files/MachineRegistration.h"
#include "files/WindowsText.h"

namespace wh {

std::optional<FoundGame> machineGameLocation() {
    const std::wstring key = win::wide(kRegistrationKey), value = win::wide(kRegistrationValue);
    // The game's installer was a 32-bit program: its registration may be in
    // the 32-bit view of the registry. Read access only: more fails for
    // ordinary users.
    for (REGSAM view : {KEY_WOW64_64KEY, KEY_WOW64_32KEY}) {
        HKEY handle = nullptr;
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_QUERY_VALUE | view, &handle) !=
            ERROR_SUCCESS)
            continue;
        // A longer value than the buffer holds counts as not found.
        wchar_t buffer[kRegistrationBufferSize] = {};
        DWORD size = sizeof buffer;
        const LSTATUS rc =
            RegGetValueW(handle, nullptr, value.c_str(), RRF_RT_REG_SZ, nullptr, buffer, &size);
        RegCloseKey(handle);
        if (rc == ERROR_SUCCESS) return FoundGame{win::narrow(buffer), GameSource::Registry, {}};
        if (rc == ERROR_MORE_DATA) return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> machineGameRegistration() {
    auto found = machineGameLocation();
    if (!found) return std::nullopt;
    return found->folder;
}

std::optional<FoundGame> launcherGameLocation() {
    return std::nullopt;
}

} // namespace wh
