// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/SavedGameList.h"

#include <vector>

namespace wh::cli {

class JsonWriter;

// What saves prints: [{"name", "number", "path"}], each path without
// doubled separators.
void writeSaves(JsonWriter& w, const std::vector<SaveFolderEntry>& rows, const SavedGamePaths& paths);

} // namespace wh::cli
