// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/InventoryPositions.h"

#include "catalog/CoreText.h"

namespace wh {

const char* const InventoryPositionNames[kItemSlotCount] = {
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Helm"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Armor"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Shield"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Gauntlet"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Ring"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Ring"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Amulet"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Belt"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Boots"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Weap 1"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Weap 2"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Weap 3"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Weap 4"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Quiv 1"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Quiv 2"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Quiv 3"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Unused"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Cloak"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Quick 1"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Quick 2"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Quick 3"),
    // Sixteen backpack places.
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Inv"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Inv"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Inv"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Inv"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Inv"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Inv"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Inv"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Inv"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Inv"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Inv"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Inv"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Inv"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Inv"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Inv"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Inv"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", "Inv"),
    QT_TRANSLATE_NOOP("wh::Vocabulary", ""),
};

} // namespace wh
