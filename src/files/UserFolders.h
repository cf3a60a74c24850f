// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The per-user folders the editor's Qt finds on Linux, found the same way
// without Qt, from the same environment variables.

#include <string>
#include <string_view>
#include <vector>

namespace wh {

// The path with each run of '/' made one, "." and a trailing '/' left out,
// and "name/.." taken away; a ".." with nothing before it to take stays.
std::string cleanPath(std::string_view path);

// $HOME cleaned; "/" when it is unset or empty.
std::string homeFolder();

// The data folder of organisation/application: below $XDG_DATA_HOME when
// that is an absolute path, else below ~/.local/share. A relative one is
// ignored, or the folder would move with the folder the program starts in.
// On Windows below the user's local application data (sys::userDataFolder).
std::string appDataFolder(std::string_view organisation, std::string_view application);

// The settings file the editor writes: $XDG_CONFIG_HOME (~/.config when
// unset or empty; a relative one from the current folder), then
// organisation/application.conf, as an absolute, cleaned path.
std::string userSettingsFile(std::string_view organisation, std::string_view application);

// Every file the editor's settings are read from, in the order it looks: the
// user's file, the user's organisation-wide file, then the same two kinds in
// each folder of $XDG_CONFIG_DIRS (/etc/xdg when unset or empty), the
// application's files first.
std::vector<std::string> settingsFiles(std::string_view organisation, std::string_view application);

} // namespace wh
