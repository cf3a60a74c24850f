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

#define FUZZ_CHECK(cond)                                                                                 \
    do {                                                                                                 \
        if (!(cond)) {                                                                                   \
            std::fprintf(stderr, "invariant broken: %s (%s:%d)\n", #cond, __FILE__, __LINE__);           \
            std::abort();                                                                                \
        }                                                                                                \
    } while (0)

// Decodes, edits a little and rebuilds every character of an open document,
// then saves; the written file must be one the editor can open again.
void editEveryCharacterAndSave(CWHEditDoc& doc, test::MemoryFileStore& store, bool exported);

} // namespace wh::fuzz
