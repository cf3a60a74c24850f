// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace wh {

enum SpellType : int32_t { kSpellPriest = 0, kSpellWizard = 1, kSpellInnate = 2, kSpellEnd = 1000 };

struct SpellCatalogEntry {
    int32_t type;
    char resource[8];
    char name[51];
};

constexpr int kSpellCatalogRows = 130;

// kSpellCatalogRows rows followed by the terminating row (type 1000, "Unknown").
extern const SpellCatalogEntry SpellCatalog[kSpellCatalogRows + 1];

// Spell level minus 1 as the editor assigns it: SPWI108 is second level,
// otherwise the fifth character minus '1'. The name is given without its NUL padding;
// one shorter than five characters gives -1.
int SpellLevelOf(std::string_view resource);

// Row index of the first exact match, or kSpellCatalogRows when none.
int findSpell(std::string_view resource);

// Row by index; the terminating row for an index outside the table.
const SpellCatalogEntry& spellRow(int index);

std::string_view spellResource(const SpellCatalogEntry& e);

// Rows, in table order, of a type whose SpellLevelOf equals levelField (level minus 1).
std::vector<int> spellRowsOf(int type, int levelField);

} // namespace wh
