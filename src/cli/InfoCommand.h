// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "format/Bytes.h"

#include <string>

namespace wh::cli {

class JsonWriter;

// The layout `info` prints of an image that passed its layout check, as
// one object, less "file" and "recordLengthDisagreements": what `diff`
// compares.
void writeLayout(JsonWriter& w, Bytes image, bool exported);

// What info prints of the file at path, which holds image: the layout and
// its record-length disagreements (each also noted on standard error).
void writeInfo(JsonWriter& w, const std::string& path, Bytes image, bool exported);

} // namespace wh::cli
