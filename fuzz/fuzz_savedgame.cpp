// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes opened as a saved game, every party member decoded, edited,
// rebuilt, and the file written to memory.
#include "FuzzCommon.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wh::fuzz::openEditAndSave(data, size, false);
    return 0;
}
