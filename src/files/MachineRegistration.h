#pragma once

#include <optional>
#include <string>

namespace wh {

// The game's registration: read-only registry on Windows, the Wine prefix
// ($WINEPREFIX, else ~/.wine) elsewhere.
std::optional<std::string> machineGameRegistration();

} // namespace wh
