// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One text value of the editor's per-user settings, read and written without
// Qt where the editor's QSettings (native format, user scope) keeps it: on
// Linux the settings files (IniSettings.h, UserFolders.h); on Windows the
// registry, HKEY_CURRENT_USER\Software\ORGANISATION\APPLICATION, the group a
// key below it and the key a string value of that.

#include <string>
#include <string_view>

namespace wh {

class DiskFileStore;
class FileStore;

// The value as the editor would read it: the user's own, else the
// organisation's defaults, else the machine-wide ones; empty when none
// holds it or it is no text. files reads the settings files (unused on Windows).
std::string readUserSetting(FileStore& files, std::string_view organisation, std::string_view application,
                            std::string_view group, std::string_view key);

// Sets the user's own value, as the editor would write it. False, with the
// system's reason in why, when it could not be written.
bool writeUserSetting(DiskFileStore& store, std::string_view organisation, std::string_view application,
                      std::string_view group, std::string_view key, std::string_view value, std::string& why);

} // namespace wh
