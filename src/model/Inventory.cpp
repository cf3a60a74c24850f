// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Inventory.h"

#include <cstring>

namespace wh {

uint32_t defaultItemQuantity(int32_t category) {
    return category == kItemCategoryPotion ? 20 : 10000;
}

namespace {
template <size_t N> void copyField(char (&dst)[N], const char (&src)[N]) {
    std::memcpy(dst, src, N);
}
} // namespace

void putCatalogItem(InventorySlot& slot, int row, uint32_t quantity) {
    const ItemCatalogEntry& e = itemRow(row);
    slot.category = e.category;
    copyField(slot.resPrefix, e.resPrefix);
    copyField(slot.resSuffix, e.resSuffix);
    copyField(slot.displayName, e.displayName);
    slot.catalogValue = e.hasQuantity;
    slot.identified = 1;
    slot.quantity = uint16_t(quantity);
}

std::vector<int> setAllQuantities(CharacterEditState& state) {
    std::vector<int> changed;
    for (int p = 0; p < kItemSlotCount; ++p) {
        InventorySlot& s = state.inventory[size_t(p)];
        if (s.empty() || s.catalogValue == 0) continue;
        s.quantity = uint16_t(defaultItemQuantity(s.category));
        changed.push_back(p);
    }
    return changed;
}

} // namespace wh
