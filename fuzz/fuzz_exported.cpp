// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes opened as an exported character, decoded, edited, rebuilt
// and written to memory.
#include "FuzzCommon.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wh::fuzz::openEditAndSave(data, size, true);
    return 0;
}
