// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/WinePrefixSearch.h"

#include <optional>
#include <string>

namespace wh {

// The game's registration: read-only registry on Windows, the Wine prefix
// ($WINEPREFIX, else ~/.wine) elsewhere. Cheap enough for start-up.
std::optional<FoundGame> machineGameLocation();
std::optional<std::string> machineGameRegistration();

// The launchers' Wine prefixes, searched only when the above found nothing
// and a picker needs the folder. Nothing on Windows.
std::optional<FoundGame> launcherGameLocation();

} // namespace wh
