// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace wh {

struct AreaCatalogEntry {
    const char* resourceName; // null marks the end row
    int32_t isArea;
    int16_t x;
    int16_t y;
    const char* displayName;
};

constexpr int kAreaCatalogRows = 115;

// An area's map is a grid of 4 x 4 quadrants, each 1280 wide and 960 high.
constexpr int kQuadrantColumns = 4;
constexpr int kQuadrantRows = 4;
constexpr int kQuadrantWidth = 1280;
constexpr int kQuadrantHeight = 960;

extern const AreaCatalogEntry AreaCatalog[kAreaCatalogRows + 1];

// Location rows belonging to area row k (k+1 up to the next area row or the end).
std::vector<int> locationRowsOf(int areaRow);

// First area row whose own name, or one of whose locations' names, equals resourceName.
std::optional<int> areaRowOf(std::string_view resourceName);

// All area rows in table order.
std::vector<int> areaRows();

} // namespace wh
