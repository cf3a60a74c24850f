// SPDX-License-Identifier: GPL-3.0-or-later
#include "MaximalGame.h"

#include "catalog/ItemCatalog.h"
#include "catalog/SpellCatalog.h"
#include "support/Builders.h"

#include <string>

namespace wh::bench {

namespace {

test::RecordSpec maximalRecord(int variant) {
    test::RecordSpec r;
    r.recordName = "Max" + std::to_string(variant);
    r.seed = uint8_t(variant);
    // Every catalog spell, then names the catalog does not hold.
    for (int i = 0; i < kSpellCatalogRows; ++i)
        r.knownSpells.push_back(std::string(spellResource(SpellCatalog[i])));
    for (int i = 0; r.knownSpells.size() < 500; ++i)
        r.knownSpells.push_back("SPWI" + std::to_string(600 + i));
    r.memorized = r.knownSpells;
    for (int i = 0; i < 100; ++i) {
        test::MemRow row;
        row.spellType = uint16_t(i == 0 ? 2 : i % 2);
        row.level = uint16_t(i % 9);
        row.canMemorize = row.canMemorizeNow = 4;
        r.memRows.push_back(row);
    }
    for (int slot = 0; slot < 38; ++slot) {
        const ItemCatalogEntry& e = ItemCatalog[(slot * 13 + variant) % kItemCatalogRows];
        r.place(slot, {itemResourceName(e), uint16_t(e.hasQuantity ? 5 : 0), 1});
    }
    r.effects = 100;
    return r;
}

} // namespace

std::vector<uint8_t> maximalSavedGame() {
    test::GameSpec g;
    for (int i = 0; i < 6; ++i)
        g.party.push_back({test::buildRecord(maximalRecord(i)), "Hero" + std::to_string(i)});
    for (int i = 0; i < 100; ++i)
        g.nonParty.push_back({test::buildRecord(maximalRecord(10 + i)), "Other" + std::to_string(i)});
    g.tail.assign(1 << 20, 0x5A);
    return test::buildSavedGame(g);
}

} // namespace wh::bench
