// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/CWHEditDoc.h"
#include "model/CharacterEditState.h"

#include <string>

namespace wh::cli {

class JsonWriter;

// The members of the edit state as `show` prints them, which `diff`
// compares and `set --from` reads back, written into the open object of w.
void writeState(JsonWriter& w, const CharacterEditState& state, bool savedGame);

// What show prints for member of the open document doc, decoded as state;
// path is the file as given. Notes each record-length disagreement on
// standard error.
void writeShow(JsonWriter& w, const std::string& path, int member, CWHEditDoc& doc,
               const CharacterEditState& state);

} // namespace wh::cli
