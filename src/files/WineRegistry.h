// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wh {

// Real prefixes hold system.reg files of several megabytes; past this it is
// not one.
inline constexpr uint64_t kSystemRegMaxSize = 64ull << 20;

// Off Windows the game runs in a Wine prefix, whose system.reg holds the
// machine-wide registry as text.

// $WINEPREFIX when set and not empty, else <home>/.wine, else empty.
std::string winePrefixFolder(const char* winePrefix, const char* home);

// The string value valueName of key keyPath ("Software\\Microsoft\\..."
// with single backslashes) in the text of a system.reg. Key and value names
// are matched ignoring ASCII case, as the registry does. The text is UTF-8.
std::optional<std::string> readRegistryString(std::string_view regText, const std::string& keyPath,
                                              const std::string& valueName);

// A Windows path ("C:\\Games\\Wyrmhold") as a local path through the prefix's
// dosdevices/<drive>: link, each folder below it found ignoring case.
// Nothing for paths without a drive letter or a drive the prefix lacks.
std::optional<std::string> mapWindowsPath(const std::string& prefixFolder, const std::string& windowsPath);

// The game's registered Windows path in the text of a system.reg. A 32-bit
// game on a 64-bit prefix registers under Wow6432Node, so that is tried too.
std::optional<std::string> registeredGamePath(std::string_view regText);

// The game's registered folder in the prefix, as a local path.
std::optional<std::string> wineGameRegistration(const std::string& prefixFolder);

} // namespace wh
