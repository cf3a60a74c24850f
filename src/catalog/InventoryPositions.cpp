// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/InventoryPositions.h"

namespace wh {

const char* const InventoryPositionNames[kItemSlotCount] = {
    "Helm",
    "Armor",
    "Shield",
    "Gauntlet",
    "Ring",
    "Ring",
    "Amulet",
    "Belt",
    "Boots",
    "Weap 1",
    "Weap 2",
    "Weap 3",
    "Weap 4",
    "Quiv 1",
    "Quiv 2",
    "Quiv 3",
    "Unused",
    "Cloak",
    "Quick 1",
    "Quick 2",
    "Quick 3",
    // Sixteen backpack places.
    "Inv",
    "Inv",
    "Inv",
    "Inv",
    "Inv",
    "Inv",
    "Inv",
    "Inv",
    "Inv",
    "Inv",
    "Inv",
    "Inv",
    "Inv",
    "Inv",
    "Inv",
    "Inv",
    "",
};

} // namespace wh
