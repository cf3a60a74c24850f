// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/MachineRegistration.h"

#include "files/WineRegistry.h"

namespace wh {

// Off Windows the registry is a Wine prefix's (MachineRegistrationWindows.cpp reads Windows' own).
std::optional<FoundGame> machineGameLocation() {
    return findGameInStartupPrefixes(searchPlacesFromEnvironment());
}

std::optional<std::string> machineGameRegistration() {
    auto found = machineGameLocation();
    if (!found) return std::nullopt;
    return found->folder;
}

std::optional<FoundGame> launcherGameLocation() {
    return findGameInLauncherPrefixes(searchPlacesFromEnvironment());
}

} // namespace wh
