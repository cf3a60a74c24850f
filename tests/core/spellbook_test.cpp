// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/SpellCatalog.h"
#include "model/CharacterEditor.h"
#include "model/SpellBook.h"

#include <gtest/gtest.h>

using namespace wh;

namespace {

using Known = std::vector<std::pair<int, std::string>>;  // slot, mem text
using Levels = std::vector<std::pair<std::string, int>>; // text, row

// A wizard with an innate ability and no priest rows.
CharacterEditState wizard() {
    CharacterEditState s;
    s.memorizationRows[0] = {0, 3, 3, kSpellWizard, 0, 0};
    s.memorizationRows[1] = {0, 0, 0, kSpellInnate, 0, 0};
    s.memorizationRows[2] = {1, 0xFFFF, 0xFFFF, kSpellWizard, 0, 0};
    s.memorizationRows[3] = {2, 1, 1, kSpellWizard, 0, 0};
    s.memorizationRows[4] = {3, 9, 9, kSpellWizard, 0, 0}; // beyond the row count: not the dialog's
    s.memorizationRowCount = 4;
    const std::pair<int, std::pair<const char*, int>> spells[] = {
        {0, {"SPWI112", 2}}, {1, {"SPWI201", 1}}, {2, {"SPIN101", 0}},
        {3, {"SPWI999", 4}}, {4, {"SPWI101", 1}}, {6, {"SPWI108", 0}},
    };
    for (auto& [slot, spell] : spells) {
        EXPECT_TRUE(AddKnownSpell(spell.first, s.knownSpells[size_t(slot)]));
        s.knownSpells[size_t(slot)].timesMemorized = spell.second;
    }
    return s;
}

Known listed(const SpellBook& b) {
    Known out;
    for (auto& k : b.knownSpells())
        out.push_back({k.slot, k.mem});
    return out;
}

Levels levels(const SpellBook& b) {
    Levels out;
    for (auto& e : b.levelEntries())
        out.push_back({e.text, e.row});
    return out;
}

bool offers(const SpellBook& b, const char* resource) {
    for (auto& a : b.availableSpells())
        if (a.catalogIndex == findSpell(resource)) return true;
    return false;
}

// Selects the wizard entry for row r.
void wizardRow(SpellBook& b, int r) {
    b.selectType(kSpellWizard);
    for (size_t e = 0; e < b.levelEntries().size(); ++e)
        if (b.levelEntries()[e].row == r) b.selectLevelEntry(int(e));
    ASSERT_EQ(b.selectedRow(), r);
}

} // namespace

TEST(SpellBook, OpensOnInnateAndItsFirstRow) {
    SpellBook b(wizard());
    EXPECT_EQ(b.selectedType(), kSpellInnate);
    EXPECT_EQ(levels(b), (Levels{{"1", 1}}));
    EXPECT_EQ(b.selectedLevelEntry(), 0);
    EXPECT_EQ(listed(b), (Known{{2, "0"}}));
    auto available = b.availableSpells();
    ASSERT_EQ(available.size(), 24u);
    EXPECT_EQ(available[0].name, "Cure Light Wounds");
    EXPECT_EQ(available[0].catalogIndex, 0);
    EXPECT_EQ(b.knownSpells()[0].name, "Cure Light Wounds");

    EXPECT_STREQ(SpellBook::kMagicTypes[0].label, "Innate");
    EXPECT_EQ(SpellBook::kMagicTypes[1].type, kSpellWizard);
    EXPECT_EQ(SpellBook::kMagicTypes[2].type, kSpellPriest);
}

TEST(SpellBook, TypeWithoutRowsShowsNothingAndChangesNothing) {
    CharacterEditState s = wizard();
    SpellBook b(s);
    b.selectType(kSpellPriest);
    EXPECT_TRUE(b.levelEntries().empty());
    EXPECT_EQ(b.selectedLevelEntry(), -1);
    EXPECT_TRUE(b.availableSpells().empty());
    EXPECT_TRUE(b.knownSpells().empty());
    EXPECT_EQ(b.canMemorizeValue(), 0);
    EXPECT_EQ(b.memorizedTotal(), 0);

    b.setCanMemorize(5);
    b.memorizeAll(15);
    EXPECT_EQ(b.addSpell(findSpell("SPPR101")), -1);
    CharacterEditState after = s;
    b.applyTo(after);
    for (int i = 0; i < kKnownSpellSlots; ++i)
        EXPECT_EQ(after.knownSpells[size_t(i)].timesMemorized, s.knownSpells[size_t(i)].timesMemorized);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(after.memorizationRows[size_t(r)].canMemorize, s.memorizationRows[size_t(r)].canMemorize);
}

TEST(SpellBook, LevelsListRowsOfTheTypeInRowOrder) {
    SpellBook b(wizard());
    b.selectType(kSpellWizard);
    EXPECT_EQ(levels(b), (Levels{{"1", 0}, {"2", 2}, {"3", 3}}));
    EXPECT_EQ(b.selectedRow(), 0);
    b.selectLevelEntry(3);
    EXPECT_EQ(b.selectedRow(), -1);
}

TEST(SpellBook, Spwi108IsASecondLevelSpell) {
    SpellBook b(wizard());
    wizardRow(b, 0);
    EXPECT_FALSE(offers(b, "SPWI108"));
    EXPECT_TRUE(offers(b, "SPWI101"));
    EXPECT_EQ(b.availableSpells().size(), 17u);
    // SPWI999 is a wizard spell the catalog does not hold: never listed.
    EXPECT_EQ(listed(b), (Known{{0, "2"}, {4, "1"}}));
    EXPECT_EQ(b.memorizedTotal(), 3);

    wizardRow(b, 2);
    EXPECT_TRUE(offers(b, "SPWI108"));
    EXPECT_EQ(b.availableSpells().size(), 19u);
    EXPECT_EQ(listed(b), (Known{{1, "1"}, {6, "0"}}));

    EXPECT_TRUE(b.selectFor(findSpell("SPWI108")));
    EXPECT_EQ(b.selectedRow(), 2);
    EXPECT_FALSE(b.selectFor(findSpell("SPPR101")));
    EXPECT_EQ(b.selectedRow(), 2);
}

TEST(SpellBook, CanMemorizeIsSigned16BitsAndKeptInBothCopies) {
    SpellBook b(wizard());
    wizardRow(b, 0);
    EXPECT_EQ(b.canMemorizeValue(), 3);
    wizardRow(b, 2);
    EXPECT_EQ(b.canMemorizeValue(), -1);

    b.setCanMemorize(70000);
    EXPECT_EQ(b.rows()[2].canMemorize, 70000 & 0xFFFF);
    EXPECT_EQ(b.rows()[2].canMemorizeNow, 70000 & 0xFFFF);
    EXPECT_EQ(b.rows()[0].canMemorize, 3);
}

TEST(SpellBook, AddGoesToTheFirstFreeSlotOnce) {
    SpellBook b(wizard());
    wizardRow(b, 0);
    ASSERT_TRUE(b.removeSpell(0));
    EXPECT_EQ(listed(b), (Known{{4, "1"}}));
    EXPECT_EQ(b.memorizedTotal(), 1);

    // Back at its old slot, with no copy memorized.
    EXPECT_EQ(b.addSpell(findSpell("SPWI112")), 0);
    EXPECT_EQ(b.spells()[0].timesMemorized, 0);
    EXPECT_STREQ(b.spells()[0].resource, "SPWI112");
    EXPECT_EQ(b.spells()[0].spellType, kSpellWizard);
    EXPECT_EQ(b.addSpell(findSpell("SPWI112")), -1); // already listed
    EXPECT_EQ(b.addSpell(findSpell("SPWI201")), -1); // not offered at this level
    EXPECT_EQ(b.addSpell(findSpell("SPWI102")), 5);
    EXPECT_EQ(b.addSpell(findSpell("SPWI103")), 7);
    EXPECT_EQ(listed(b), (Known{{0, "0"}, {4, "1"}, {5, "0"}, {7, "0"}}));

    // Spells not on screen cannot be touched from here.
    EXPECT_FALSE(b.removeSpell(1));
    EXPECT_FALSE(b.removeSpell(3));
    EXPECT_FALSE(b.setTimesMemorized(3, 0));
    EXPECT_FALSE(b.removeSpell(kKnownSpellSlots));
    EXPECT_TRUE(b.spells()[3].used());
}

TEST(SpellBook, FullTableTakesNoMoreSpells) {
    CharacterEditState s = wizard();
    for (auto& slot : s.knownSpells)
        if (!slot.used()) AddKnownSpell("SPWI201", slot);
    SpellBook b(s);
    wizardRow(b, 0);
    EXPECT_EQ(b.addSpell(findSpell("SPWI102")), -1);
    for (int i = 0; i < kKnownSpellSlots; ++i)
        EXPECT_STREQ(b.spells()[size_t(i)].resource, s.knownSpells[size_t(i)].resource);
}

TEST(SpellBook, CountsChangeOnlyForSpellsOnScreen) {
    CharacterEditState s = wizard();
    SpellBook b(s);
    wizardRow(b, 0);
    b.memorizeAll(3);
    ASSERT_TRUE(b.setTimesMemorized(4, 7));
    EXPECT_EQ(listed(b), (Known{{0, "3"}, {4, "7"}}));
    EXPECT_EQ(b.memorizedTotal(), 10);

    const int untouched[] = {1, 2, 3, 6};
    for (int slot : untouched)
        EXPECT_EQ(b.spells()[size_t(slot)].timesMemorized, s.knownSpells[size_t(slot)].timesMemorized)
            << slot;
    // Nothing reaches the state before the OK.
    EXPECT_EQ(s.knownSpells[0].timesMemorized, 2);
}

TEST(SpellBook, OkCopiesTheRowsItHoldsAndEverySlot) {
    CharacterEditState s = wizard();
    SpellBook b(s);
    wizardRow(b, 3);
    b.setCanMemorize(4);
    wizardRow(b, 2); // changing the level keeps what was edited
    ASSERT_TRUE(b.removeSpell(1));
    b.applyTo(s);
    EXPECT_EQ(s.memorizationRows[3].canMemorize, 4);
    EXPECT_EQ(s.memorizationRows[4].canMemorize, 9);
    EXPECT_EQ(s.memorizationRowCount, 4);
    EXPECT_FALSE(s.knownSpells[1].used());
    EXPECT_EQ(s.knownSpells[3].catalogIndex, kSpellCatalogRows);
}
