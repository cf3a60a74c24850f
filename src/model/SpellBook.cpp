// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/SpellBook.h"

#include "catalog/SpellCatalog.h"

#include <algorithm>
#include <cstring>

namespace wh {

namespace {

std::string nameOf(int catalogIndex) {
    const SpellCatalogEntry& e = spellRow(catalogIndex);
    return std::string(e.name, strnlen(e.name, sizeof e.name));
}

} // namespace

SpellBook::SpellBook(const CharacterEditState& state)
    : rowCount_(std::clamp(state.memorizationRowCount, 0, kMemorizationRows)), spells_(state.knownSpells) {
    std::copy_n(state.memorizationRows.begin(), rowCount_, rows_.begin());
    selectType(kSpellInnate);
}

void SpellBook::applyTo(CharacterEditState& state) const {
    std::copy_n(rows_.begin(), rowCount_, state.memorizationRows.begin());
    state.knownSpells = spells_;
}

void SpellBook::selectType(int type) {
    type_ = type;
    levels_.clear();
    for (int i = 0; i < rowCount_; ++i)
        if (rows_[size_t(i)].spellType == type)
            levels_.push_back({std::to_string(rows_[size_t(i)].level + 1), i});
    entry_ = levels_.empty() ? -1 : 0;
}

void SpellBook::selectLevelEntry(int entry) {
    entry_ = entry >= 0 && entry < int(levels_.size()) ? entry : -1;
}

int SpellBook::selectedRow() const {
    return entry_ < 0 ? -1 : levels_[size_t(entry_)].row;
}

bool SpellBook::selectFor(int catalogIndex) {
    if (catalogIndex < 0 || catalogIndex >= kSpellCatalogRows) return false;
    const SpellCatalogEntry& e = spellRow(catalogIndex);
    const int level = SpellLevelOf(spellResource(e));
    for (int i = 0; i < rowCount_; ++i) {
        const MemorizationInfo& row = rows_[size_t(i)];
        if (row.spellType != e.type || row.level != level) continue;
        selectType(e.type);
        for (size_t k = 0; k < levels_.size(); ++k)
            if (levels_[k].row == i) entry_ = int(k);
        return true;
    }
    return false;
}

std::vector<SpellBook::AvailableSpell> SpellBook::availableSpells() const {
    std::vector<AvailableSpell> out;
    int row = selectedRow();
    if (row < 0) return out;
    for (int i : spellRowsOf(type_, rows_[size_t(row)].level))
        out.push_back({nameOf(i), i});
    return out;
}

bool SpellBook::listed(int slot) const {
    int row = selectedRow();
    if (row < 0 || slot < 0 || slot >= kKnownSpellSlots) return false;
    const KnownSpellSlot& s = spells_[size_t(slot)];
    if (!s.used()) return false;
    // The terminating row's type matches no type, so spells the catalog does
    // not hold are never listed and never touched here.
    const SpellCatalogEntry& e = spellRow(s.catalogIndex);
    return e.type == type_ && SpellLevelOf(spellResource(e)) == rows_[size_t(row)].level;
}

std::vector<SpellBook::KnownSpell> SpellBook::knownSpells() const {
    std::vector<KnownSpell> out;
    for (int i = 0; i < kKnownSpellSlots; ++i)
        if (listed(i))
            out.push_back({nameOf(spells_[size_t(i)].catalogIndex),
                           std::to_string(spells_[size_t(i)].timesMemorized), i});
    return out;
}

int SpellBook::canMemorizeValue() const {
    int row = selectedRow();
    return row < 0 ? 0 : int16_t(rows_[size_t(row)].canMemorize);
}

void SpellBook::setCanMemorize(int value) {
    int row = selectedRow();
    if (row < 0) return;
    rows_[size_t(row)].canMemorize = rows_[size_t(row)].canMemorizeNow = uint16_t(value);
}

int SpellBook::memorizedTotal() const {
    int n = 0;
    for (int i = 0; i < kKnownSpellSlots; ++i)
        if (listed(i)) n += spells_[size_t(i)].timesMemorized;
    return n;
}

int SpellBook::addSpell(int catalogIndex) {
    auto offered = availableSpells();
    if (std::none_of(offered.begin(), offered.end(), [&](auto& a) { return a.catalogIndex == catalogIndex; }))
        return -1;
    for (int i = 0; i < kKnownSpellSlots; ++i)
        if (listed(i) && spells_[size_t(i)].catalogIndex == catalogIndex) return -1;
    auto free = std::find_if(spells_.begin(), spells_.end(), [](auto& s) { return !s.used(); });
    if (free == spells_.end()) return -1;

    const SpellCatalogEntry& e = spellRow(catalogIndex);
    free->catalogIndex = catalogIndex;
    free->timesMemorized = 0;
    free->spellType = e.type;
    std::string_view res = spellResource(e);
    std::fill(std::begin(free->resource), std::end(free->resource), '\0');
    std::copy_n(res.begin(), std::min(res.size(), sizeof free->resource - 1), free->resource);
    return int(free - spells_.begin());
}

bool SpellBook::removeSpell(int slot) {
    if (!listed(slot)) return false;
    spells_[size_t(slot)].catalogIndex = -1;
    return true;
}

bool SpellBook::setTimesMemorized(int slot, int count) {
    if (!listed(slot)) return false;
    spells_[size_t(slot)].timesMemorized = count;
    return true;
}

void SpellBook::memorizeAll(int count) {
    for (int i = 0; i < kKnownSpellSlots; ++i)
        if (listed(i)) spells_[size_t(i)].timesMemorized = count;
}

} // namespace wh
