// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/PathCase.h"
#include "files/SavedGameList.h"

#include <string>
#include <vector>

namespace wh::cli {

class JsonWriter;

// What saves prints: [{"name", "number", "path"}], each path without
// doubled separators.
void writeSaves(JsonWriter& w, const std::vector<SaveFolderEntry>& rows, const SavedGamePaths& paths);

// tidyPath on the bytes of a path: every run of separators made one.
inline std::string tidiedPath(const std::string& path) {
    return wh::tidiedPath(path);
}

} // namespace wh::cli
