// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/ItemCatalog.h"
#include "model/Inventory.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace wh;

namespace {

int rowOf(const char* prefix, const char* suffix) {
    return *findItem(prefix, suffix);
}

TEST(Inventory, PutCatalogItemKeepsTheLow16BitsAndMarksItIdentified) {
    InventorySlot slot;
    slot.identified = 4;
    putCatalogItem(slot, rowOf("POTN", "08"), 0x12345);
    EXPECT_STREQ(slot.displayName, "Potion of Healing");
    EXPECT_EQ(slot.resource(), "POTN08");
    EXPECT_EQ(slot.category, kItemCategoryPotion);
    EXPECT_EQ(slot.quantity, 0x2345);
    EXPECT_EQ(slot.catalogValue, 1);
    EXPECT_EQ(slot.identified, 1);
}

TEST(Inventory, SetAllQuantitiesTouchesOnlyItemsWithACount) {
    CharacterEditState s;
    struct Case {
        int position;
        const char* prefix;
        const char* suffix;
        uint16_t before, after;
    } cases[] = {
        {0, "HELM", "01", 0, 0},       // no count: left alone
        {13, "AROW", "01", 40, 10000}, // a missile
        {18, "POTN", "08", 3, 20},     // potions stop at 20
        {21, "WAND", "05", 7, 10000},  // charges
    };
    for (const Case& c : cases)
        putCatalogItem(s.inventory[size_t(c.position)], rowOf(c.prefix, c.suffix), c.before);
    s.inventory[30].category = 4; // an unknown item keeps its count
    std::memcpy(s.inventory[30].resPrefix, "XXX", 4);
    s.inventory[30].quantity = 9;

    EXPECT_EQ(setAllQuantities(s), (std::vector<int>{13, 18, 21}));
    for (const Case& c : cases)
        EXPECT_EQ(s.inventory[size_t(c.position)].quantity, c.after) << c.position;
    EXPECT_EQ(s.inventory[30].quantity, 9);
    EXPECT_TRUE(s.inventory[1].empty());
}

} // namespace
