// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/CharacterEditState.h"

#include <cstdint>
#include <vector>

namespace wh {

// The quantity an item of the category starts with and gets from Set All
// Qty: 20 for a potion, 10000 for anything else that carries a count.
uint32_t defaultItemQuantity(int32_t category);

// Puts catalog row `row` into a slot as the Edit Item dialog does: the row
// whole, always identified, with its quantity flag; only the low 16 bits of
// the quantity reach the slot.
void putCatalogItem(InventorySlot& slot, int row, uint32_t quantity);

// Set All Qty: every item that carries a count gets its default quantity.
// Returns the positions that changed.
std::vector<int> setAllQuantities(CharacterEditState& state);

} // namespace wh
