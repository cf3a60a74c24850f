// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "format/Bytes.h"

#include <string>

namespace wh::cli {

class JsonWriter;

// The party records (or the exported record) whose size is not the length
// their counts call for, as an array: [{"member", "name", "recordSize",
// "recordLength"}]. Each is also noted on standard error. Takes a checked image.
void writeLengthDisagreements(JsonWriter& w, const std::string& path, Bytes image, bool exported);

} // namespace wh::cli
