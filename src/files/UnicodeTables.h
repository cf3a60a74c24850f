// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The character tables of UnicodeText, made from Qt by
// scripts/make-unicode-tables.sh.

#include <cstddef>
#include <cstdint>

namespace wh::unicode {

struct CodeRange {
    char32_t first, last;
};

// first + k * stride, for k below count, maps to itself + delta.
struct CaseRun {
    char32_t first;
    uint16_t count;
    uint8_t stride;
    int32_t delta;
};

// A character whose mapping is more than one character (0 ends a shorter one).
struct CaseSpecial {
    char32_t from;
    char32_t to[3];
};

extern const CodeRange kLetterOrNumber[];
extern const size_t kLetterOrNumberCount;
extern const CaseRun kUpperRuns[];
extern const size_t kUpperRunsCount;
extern const CaseSpecial kUpperSpecials[];
extern const size_t kUpperSpecialsCount;
extern const CaseRun kLowerRuns[];
extern const size_t kLowerRunsCount;
extern const CaseSpecial kLowerSpecials[];
extern const size_t kLowerSpecialsCount;
extern const CaseRun kFoldRuns[];
extern const size_t kFoldRunsCount;

} // namespace wh::unicode
