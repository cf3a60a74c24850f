// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared by the fuzz targets: a document over one file in memory whose every
// question is answered Yes, and a check that aborts on a broken invariant so
// the fuzzer records the input.

#include "model/CWHEditDoc.h"
#include "model/CharacterEditor.h"
#include "support/Fakes.h"

#include <cstdio>
#include <cstdlib>

namespace wh::fuzz {

inline const char* kPath = "/fuzz/Wyrmhold.gam";

#define FUZZ_CHECK(cond)                                                                                     \
    do {                                                                                                     \
        if (!(cond)) {                                                                                       \
            std::fprintf(stderr, "invariant broken: %s (%s:%d)\n", #cond, __FILE__, __LINE__);               \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)

// Opens arbitrary bytes as a saved game or an exported character with every
// question answered Yes; then decodes, edits a little and rebuilds every
// character and saves. The written file must be one the editor opens again.
void openEditAndSave(const uint8_t* data, size_t size, bool exported);

} // namespace wh::fuzz
