// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/DiskFileStore.h"

#include <string>

namespace wh {

// Files ending in ".chr" (any letter case) are exported characters;
// everything else is read as a saved game.
bool isExportedCharacterFile(const std::string& path);

// The name the pickers would have shown for a file opened by its path: a
// saved game's save name from its folder ("000000002-Thornwick Road"), an
// exported character's own name. When there is none, the file's name.
// In UTF-8, as file names are inside the editor.
std::string pickerNameOf(DiskFileStore& store, const std::string& path, bool exported);

} // namespace wh
