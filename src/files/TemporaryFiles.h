// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace wh {

// Files and folders this program writes under a hidden name before it
// renames them into place carry an advisory lock (flock) for as long as they
// are written. One that can be locked has no writer left, whatever its age:
// its writer was killed. One that cannot is someone's work in progress,
// however old a clock that is off makes it look. Only where the file system
// has no locks does the age decide.

// Locks fd, just made at path, as its writer's. False when path no longer
// names it (a cleaner took it before the lock): make another. True without
// a lock where the file system has none.
bool lockAsWriter(int fd, const std::string& path);

// Removes the temporary at path (a file, or a folder and the files in it)
// when nobody writes it. True when it went.
bool removeIfAbandoned(const std::string& path);

} // namespace wh
