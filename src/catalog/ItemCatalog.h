// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wh {

// Same field order as InventorySlot, so a row copies into a slot whole.
struct ItemCatalogEntry {
    int32_t category;
    char resPrefix[11];
    char resSuffix[5];
    char displayName[101];
    uint16_t quantity;
    int32_t hasQuantity;
    int32_t identified;
};

constexpr int kItemCatalogRows = 550;
constexpr int32_t kItemCategoryEnd = 1000;
constexpr int32_t kItemCategoryUnknown = 16;
constexpr int32_t kItemCategoryPotion = 11;

// kItemCatalogRows rows followed by the end row (category 1000).
extern const ItemCatalogEntry ItemCatalog[kItemCatalogRows + 1];

// Indexed by category code 0..16; 16 is "???".
extern const char* const ItemCategoryNames[17];

// First row, in table order, whose prefix and suffix match exactly.
std::optional<int> findItem(std::string_view prefix, std::string_view suffix);

// Row by index; the end row for an index outside the table.
const ItemCatalogEntry& itemRow(int index);

// A row's prefix and suffix as text, without the padding.
std::string_view itemPrefix(const ItemCatalogEntry& e);
std::string_view itemSuffix(const ItemCatalogEntry& e);

// Full resource name of a row (prefix followed by suffix), e.g. HELM01.
std::string itemResourceName(const ItemCatalogEntry& e);

} // namespace wh
