// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/System.h"

#include <functional>
#include <optional>
#include <string>

namespace wh {

inline constexpr char kPathSeparator = sys::kSeparator;

// Where the game's registration keeps its folder, below the machine-wide
// branch, and the value that holds it.
inline constexpr const char* kRegistrationKey = "Software\\Microsoft\\DirectPlay\\Applications\\Wyrmhold";
inline constexpr const char* kRegistrationValue = "Path";
// The value is read into a buffer of this many characters (on Windows UTF-16
// units), terminating NUL included; a longer one counts as not found.
inline constexpr size_t kRegistrationBufferSize = 260;

// The game path trimmed of white space with one trailing separator (one
// already there, on Windows '/' too, is kept); empty when nothing but white
// space is left. Callers report the empty case.
std::string gameFolderPrefix(const std::string& gamePath);

// The game's registered folder, or nothing when it is not registered.
using RegistrationLookup = std::function<std::optional<std::string>()>;

// The start-up value of the game path: the stored setting when it is not
// empty (blanks count as a value and are kept), else the registration, else
// empty. The registration is consulted only in the second case.
std::string startupGamePath(const std::string& storedSetting, const RegistrationLookup& registration);

} // namespace wh
