// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/SpellCatalog.h"

#include <cstring>
#include <unordered_map>

namespace wh {

// Innate, priest, wizard; within a type by resource name. Row indices are stored in the known-spell
// slots, so rows must never be reordered.
// clang-format off
constexpr SpellCatalogEntry SpellCatalog[kSpellCatalogRows + 1] = {
    {kSpellInnate, "SPIN101", "Cure Light Wounds"},
    {kSpellInnate, "SPIN102", "Slow Poison"},
    {kSpellInnate, "SPIN103", "Draw Upon Holy Might"},
    {kSpellInnate, "SPIN104", "Cure Disease"},
    {kSpellInnate, "SPIN105", "Ghoul Touch"},
    {kSpellInnate, "SPIN106", "Vampiric Touch"},
    {kSpellInnate, "SPIN107", "Shapeshift Brown Bear"},
    {kSpellInnate, "SPIN108", "Charm Animal"},
    {kSpellInnate, "SPIN109", "Lay on Hands"},
    {kSpellInnate, "SPIN110", "Shapeshift Wolf"},
    {kSpellInnate, "SPIN111", "Shapeshift Black Bear"},
    {kSpellInnate, "SPIN112", "Dispel Magic"},
    {kSpellInnate, "SPIN113", "Spiritual Hammer"},
    {kSpellInnate, "SPIN114", "Summon Dread Wolf"},
    {kSpellInnate, "SPIN115", "Summon Ghast"},
    {kSpellInnate, "SPIN116", "Create Poisoned Arrows"},
    {kSpellInnate, "SPIN117", "Berserk"},
    {kSpellInnate, "SPIN118", "Invisibility"},
    {kSpellInnate, "SPIN119", "Charm Person"},
    {kSpellInnate, "SPIN120", "Detect Evil"},
    {kSpellInnate, "SPIN121", "Protection from Evil"},
    {kSpellInnate, "SPIN122", "Shapeshift Natural Form"},
    {kSpellInnate, "SPIN123", "Shapeshift Natural Form"},
    {kSpellInnate, "SPIN124", "Shapeshift Natural Form"},
    {kSpellPriest, "SPPR101", "Bless"},
    {kSpellPriest, "SPPR102", "Command Word: Die"},
    {kSpellPriest, "SPPR103", "Cure Light Wounds"},
    {kSpellPriest, "SPPR104", "Detect Evil"},
    {kSpellPriest, "SPPR105", "Entangle"},
    {kSpellPriest, "SPPR106", "Magic Stone"},
    {kSpellPriest, "SPPR107", "Protection from Evil"},
    {kSpellPriest, "SPPR108", "Remove Fear"},
    {kSpellPriest, "SPPR109", "Sanctuary"},
    {kSpellPriest, "SPPR110", "Shillelagh"},
    {kSpellPriest, "SPPR201", "Aid"},
    {kSpellPriest, "SPPR202", "Barkskin"},
    {kSpellPriest, "SPPR203", "Chant"},
    {kSpellPriest, "SPPR204", "Charm Person or Mammal"},
    {kSpellPriest, "SPPR205", "Find Traps"},
    {kSpellPriest, "SPPR206", "Flame Blade"},
    {kSpellPriest, "SPPR207", "Good Berries"},
    {kSpellPriest, "SPPR208", "Hold Person"},
    {kSpellPriest, "SPPR209", "Know Alignment"},
    {kSpellPriest, "SPPR210", "Resist Fire/Cold"},
    {kSpellPriest, "SPPR211", "Silence 15' Radius"},
    {kSpellPriest, "SPPR212", "Slow Poison"},
    {kSpellPriest, "SPPR213", "Spiritual Hammer"},
    {kSpellPriest, "SPPR214", "Draw Upon Holy Might"},
    {kSpellPriest, "SPPR301", "Animate Dead"},
    {kSpellPriest, "SPPR302", "Call Lightning"},
    {kSpellPriest, "SPPR303", "Dispel Magic"},
    {kSpellPriest, "SPPR304", "Glyph of Warding"},
    {kSpellPriest, "SPPR305", "Hold Animal"},
    {kSpellPriest, "SPPR306", "Protection From Fire"},
    {kSpellPriest, "SPPR307", "Remove Curse"},
    {kSpellPriest, "SPPR308", "Remove Paralysis"},
    {kSpellPriest, "SPPR309", "Invisibility Purge"},
    {kSpellPriest, "SPPR310", "Miscast Magic"},
    {kSpellPriest, "SPPR311", "Rigid Thinking"},
    {kSpellPriest, "SPPR312", "Strength of One"},
    {kSpellPriest, "SPPR401", "Cure Serious Wounds"},
    {kSpellPriest, "SPPR402", "Animal Summoning 1"},
    {kSpellPriest, "SPPR403", "Free Action"},
    {kSpellPriest, "SPPR404", "Neutralize Poison"},
    {kSpellPriest, "SPPR501", "Animal Summoning 2"},
    {kSpellPriest, "SPPR502", "Cure Critical Wounds"},
    {kSpellPriest, "SPPR503", "Flame Strike"},
    {kSpellPriest, "SPPR504", "Raise Dead"},
    {kSpellWizard, "SPWI101", "Grease"},
    {kSpellWizard, "SPWI102", "Armor"},
    {kSpellWizard, "SPWI103", "Burning Hands"},
    {kSpellWizard, "SPWI104", "Charm Person"},
    {kSpellWizard, "SPWI105", "Color Spray"},
    {kSpellWizard, "SPWI106", "Blindness"},
    {kSpellWizard, "SPWI107", "Friends"},
    {kSpellWizard, "SPWI108", "Protection from Petrification"},
    {kSpellWizard, "SPWI110", "Identify"},
    {kSpellWizard, "SPWI111", "Infravision"},
    {kSpellWizard, "SPWI112", "Magic Missile"},
    {kSpellWizard, "SPWI113", "Protection from Evil"},
    {kSpellWizard, "SPWI114", "Shield"},
    {kSpellWizard, "SPWI115", "Shocking Grasp"},
    {kSpellWizard, "SPWI116", "Sleep"},
    {kSpellWizard, "SPWI117", "Chill Touch"},
    {kSpellWizard, "SPWI118", "Chromatic Orb"},
    {kSpellWizard, "SPWI119", "Minor Drain"},
    {kSpellWizard, "SPWI201", "Blur"},
    {kSpellWizard, "SPWI202", "Detect Evil"},
    {kSpellWizard, "SPWI203", "Detect Invisibility"},
    {kSpellWizard, "SPWI205", "Horror"},
    {kSpellWizard, "SPWI206", "Invisibility"},
    {kSpellWizard, "SPWI207", "Knock"},
    {kSpellWizard, "SPWI208", "Know Alignment"},
    {kSpellWizard, "SPWI209", "Luck"},
    {kSpellWizard, "SPWI210", "Resist Fear"},
    {kSpellWizard, "SPWI211", "Acid Arrow"},
    {kSpellWizard, "SPWI212", "Mirror Image"},
    {kSpellWizard, "SPWI213", "Stinking Cloud"},
    {kSpellWizard, "SPWI214", "Strength"},
    {kSpellWizard, "SPWI215", "Web"},
    {kSpellWizard, "SPWI217", "Scorcher"},
    {kSpellWizard, "SPWI218", "Ghoul Touch"},
    {kSpellWizard, "SPWI219", "Vocalize"},
    {kSpellWizard, "SPWI299", "Summon Cow"},
    {kSpellWizard, "SPWI301", "Clairvoyance"},
    {kSpellWizard, "SPWI302", "Dispel Magic"},
    {kSpellWizard, "SPWI303", "Flame Arrow"},
    {kSpellWizard, "SPWI304", "Fireball"},
    {kSpellWizard, "SPWI305", "Haste"},
    {kSpellWizard, "SPWI306", "Hold Person"},
    {kSpellWizard, "SPWI308", "Lightning Bolt"},
    {kSpellWizard, "SPWI309", "Monster Summoning 1"},
    {kSpellWizard, "SPWI310", "Non-Detection"},
    {kSpellWizard, "SPWI311", "Protection from Normal Missiles"},
    {kSpellWizard, "SPWI312", "Slow"},
    {kSpellWizard, "SPWI313", "Skull Trap"},
    {kSpellWizard, "SPWI314", "Vampiric Touch"},
    {kSpellWizard, "SPWI315", "Wraith Form"},
    {kSpellWizard, "SPWI316", "Dire Charm"},
    {kSpellWizard, "SPWI318", "Ghost Armor"},
    {kSpellWizard, "SPWI401", "Confusion"},
    {kSpellWizard, "SPWI402", "Dimension Door"},
    {kSpellWizard, "SPWI405", "Improved Invisibility"},
    {kSpellWizard, "SPWI406", "Minor Globe of Invulnerability"},
    {kSpellWizard, "SPWI407", "Monster Summoning 2"},
    {kSpellWizard, "SPWI501", "Animate Dead"},
    {kSpellWizard, "SPWI502", "Cloud Kill"},
    {kSpellWizard, "SPWI503", "Cone of Cold"},
    {kSpellWizard, "SPWI504", "Monster Summoning 3"},
    {kSpellWizard, "SPWI505", "Shadow Door"},
    {kSpellEnd, "", "Unknown"},
};
// clang-format on

static_assert(SpellCatalog[kSpellCatalogRows].type == kSpellEnd);
static_assert(SpellCatalog[kSpellCatalogRows - 1].resource[0] != '\0');

int SpellLevelOf(std::string_view resource) {
    if (resource == "SPWI108") return 1;
    // A name too short to carry a level digit gets -1 rather than a read past its end.
    if (resource.size() < 5) return -1;
    return resource[4] - '1';
}

std::string_view spellResource(const SpellCatalogEntry& e) {
    return std::string_view(e.resource, strnlen(e.resource, sizeof e.resource));
}

int findSpell(std::string_view resource) {
    // Decoding looks up every known and memorized spell; an index of the
    // first row of each name gives the same answer as scanning in order.
    static const std::unordered_map<std::string_view, int> firstRow = [] {
        std::unordered_map<std::string_view, int> m;
        for (int i = 0; SpellCatalog[i].type != kSpellEnd; ++i)
            m.emplace(spellResource(SpellCatalog[i]), i);
        return m;
    }();
    auto it = firstRow.find(resource);
    return it == firstRow.end() ? kSpellCatalogRows : it->second;
}

const SpellCatalogEntry& spellRow(int index) {
    if (index < 0 || index > kSpellCatalogRows) return SpellCatalog[kSpellCatalogRows];
    return SpellCatalog[index];
}

std::vector<int> spellRowsOf(int type, int levelField) {
    std::vector<int> rows;
    for (int i = 0; SpellCatalog[i].type != kSpellEnd; ++i) {
        const SpellCatalogEntry& e = SpellCatalog[i];
        if (e.type == type && SpellLevelOf(spellResource(e)) == levelField) rows.push_back(i);
    }
    return rows;
}

} // namespace wh
