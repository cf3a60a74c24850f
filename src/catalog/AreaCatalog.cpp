// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog/AreaCatalog.h"

namespace wh {

// Each area row is followed by the location rows of its group. A location names the map it lies in,
// which for areas of several maps (mine levels, inn floors) is not the area's own.
// clang-format off
constexpr AreaCatalogEntry AreaCatalog[kAreaCatalogRows + 1] = {
    {"AR0100", 1, 0, 0, "AR0100"},
    {"AR0200", 1, 0, 0, "AR0200"},
    {"AR0300", 1, 0, 0, "AR0300"},
    {"AR0400", 1, 0, 0, "AR0400"},
    {"AR0600", 1, 0, 0, "AR0600"},
    {"AR0700", 1, 0, 0, "AR0700"},
    {"AR0800", 1, 0, 0, "AR0800"},
    {"AR0800", 0, 3156, 1105, "AR0800 (3156, 1105)"},
    {"AR0900", 1, 0, 0, "AR0900"},
    {"AR0900", 0, 4036, 772, "AR0900 (4036, 772)"},
    {"AR1100", 1, 0, 0, "AR1100"},
    {"AR1200", 1, 0, 0, "AR1200"},
    {"AR1300", 1, 0, 0, "AR1300"},
    {"AR1400", 1, 0, 0, "The Farm"},
    {"AR1400", 0, 3969, 467, "Ankhegs"},
    {"AR1400", 0, 1395, 2404, "Entrance to Ankheg Cave"},
    {"AR1400", 0, 3606, 2343, "The Farm"},
    {"AR1600", 1, 0, 0, "AR1600"},
    {"AR1600", 0, 910, 2196, "AR1600 (910, 2196)"},
    {"AR1600", 0, 2112, 994, "Baby Wyvern Training Cave"},
    {"AR1700", 1, 0, 0, "AR1700"},
    {"AR1700", 0, 4339, 1759, "Wyvern Caves"},
    {"AR1800", 1, 0, 0, "AR1800"},
    {"AR1807", 0, 202, 289, "Mine Entrance"},
    {"AR1801", 0, 406, 277, "Mine Level 1"},
    {"AR1804", 0, 832, 149, "Mine Level 2"},
    {"AR1802", 0, 724, 1241, "Mine Level 3"},
    {"AR1803", 0, 1412, 364, "Mine Level 4"},
    {"AR1900", 1, 0, 0, "Bandit Camp"},
    {"AR1900", 0, 2160, 838, "Gnoll Cave"},
    {"AR1900", 0, 3632, 1235, "Leader's Tent"},
    {"AR2100", 1, 0, 0, "AR2100"},
    {"AR2100", 0, 1814, 1287, "Entrance to Spider Cave"},
    {"AR2200", 1, 0, 0, "AR2200"},
    {"AR2200", 0, 2816, 2182, "Hunting Lodge"},
    {"AR2300", 1, 0, 0, "AR2300"},
    {"AR2304", 0, 437, 324, "Temple of Wisdom"},
    {"AR2301", 0, 387, 720, "The Inn, First Floor"},
    {"AR2302", 0, 1036, 662, "The Inn, Second Floor"},
    {"AR2303", 0, 746, 810, "The Inn, Third Floor"},
    {"AR2400", 1, 0, 0, "AR2400"},
    {"AR2600", 1, 0, 0, "AR2600"},
    {"AR2600", 0, 1156, 632, "AR2600 (1156, 632)"},
    {"AR2600", 0, 4643, 2668, "AR2600 (4643, 2668)"},
    {"AR2700", 1, 0, 0, "AR2700"},
    {"AR2700", 0, 3089, 1447, "AR2700 (3089, 1447)"},
    {"AR2800", 1, 0, 0, "AR2800"},
    {"AR2800", 0, 1073, 1979, "At the crossroads"},
    {"AR2800", 0, 4705, 1763, "AR2800 (4705, 1763)"},
    {"AR2900", 1, 0, 0, "AR2900"},
    {"AR2900", 0, 4177, 829, "AR2900 (4177, 829)"},
    {"AR3000", 1, 0, 0, "AR3000"},
    {"AR3000", 0, 1423, 1969, "AR3000 (1423, 1969)"},
    {"AR3100", 1, 0, 0, "AR3100"},
    {"AR3100", 0, 1183, 1592, "Shipwreck"},
    {"AR3200", 1, 0, 0, "AR3200"},
    {"AR3200", 0, 1587, 1612, "House"},
    {"AR3200", 0, 2646, 2699, "The Keep"},
    {"AR3300", 1, 0, 0, "AR3300"},
    {"AR3300", 0, 1671, 2897, "AR3300 (1671, 2897)"},
    {"AR3300", 0, 2615, 2330, "AR3300 (2615, 2330)"},
    {"AR3300", 0, 3505, 2258, "AR3300 (3505, 2258)"},
    {"AR3300", 0, 4594, 3052, "AR3300 (4594, 3052)"},
    {"AR3300", 0, 3629, 3764, "AR3300 (3629, 3764)"},
    {"AR3300", 0, 2834, 3565, "Spider House"},
    {"AR3400", 1, 0, 0, "Temple"},
    {"AR3400", 0, 1189, 1124, "Temple Entrance"},
    {"AR3500", 1, 0, 0, "AR3500"},
    {"AR3600", 1, 0, 0, "AR3600"},
    {"AR3600", 0, 306, 993, "Golem Cave"},
    {"AR3600", 0, 949, 2880, "Lighthouse"},
    {"AR3700", 1, 0, 0, "AR3700"},
    {"AR3700", 0, 3627, 3081, "AR3700 (3627, 3081)"},
    {"AR3800", 1, 0, 0, "AR3800"},
    {"AR3900", 1, 0, 0, "AR3900"},
    {"AR3900", 0, 3935, 1284, "AR3900 (3935, 1284)"},
    {"AR3900", 0, 3146, 653, "Dungeon Entrance"},
    {"AR4000", 1, 0, 0, "AR4000"},
    {"AR4000", 0, 565, 656, "AR4000 (565, 656)"},
    {"AR4002", 0, 325, 295, "Dungeon Entrance"},
    {"AR4100", 1, 0, 0, "AR4100"},
    {"AR4100", 0, 2835, 1470, "Excavation Site"},
    {"AR4100", 0, 3390, 2153, "AR4100 (3390, 2153)"},
    {"AR4200", 1, 0, 0, "AR4200"},
    {"AR4300", 1, 0, 0, "AR4300"},
    {"AR4400", 1, 0, 0, "AR4400"},
    {"AR4500", 1, 0, 0, "AR4500"},
    {"AR4500", 0, 2785, 1663, "AR4500 (2785, 1663)"},
    {"AR4500", 0, 4007, 2067, "Dungeon Entrance"},
    {"AR4600", 1, 0, 0, "AR4600"},
    {"AR4700", 1, 0, 0, "AR4700"},
    {"AR4800", 1, 0, 0, "AR4800"},
    {"AR4800", 0, 2819, 2582, "AR4800 (2819, 2582)"},
    {"AR4800", 0, 3281, 1813, "Garrison"},
    {"AR4800", 0, 2671, 997, "AR4800 (2671, 997)"},
    {"AR4800", 0, 1614, 932, "AR4800 (1614, 932)"},
    {"AR4800", 0, 1233, 757, "AR4800 (1233, 757)"},
    {"AR4900", 1, 0, 0, "Carnival"},
    {"AR5000", 1, 0, 0, "AR5000"},
    {"AR5100", 1, 0, 0, "Gnoll Stronghold"},
    {"AR5100", 0, 4986, 2640, "Entry Area"},
    {"AR5100", 0, 2324, 1188, "Holding Pits"},
    {"AR5100", 0, 543, 2323, "Caves"},
    {"AR5200", 1, 0, 0, "AR5200"},
    {"AR5200", 0, 1649, 3493, "Waterfall"},
    {"AR5300", 1, 0, 0, "AR5300"},
    {"AR5400", 1, 0, 0, "AR5400"},
    {"AR5400", 0, 750, 2722, "AR5400 (750, 2722)"},
    {"AR5400", 0, 1291, 782, "Mine Entrance"},
    {"AR5401", 0, 1337, 572, "Mines, Level 1"},
    {"AR5402", 0, 2314, 2501, "Mines, Level 2"},
    {"AR5403", 0, 1562, 196, "Mines, Level 3"},
    {"AR5404", 0, 999, 1255, "Mines, Level 4"},
    {"AR5405", 0, 199, 556, "AR5405 (199, 556)"},
    {"AR5500", 1, 0, 0, "AR5500"},
    {nullptr, 0, 0, 0, nullptr},
};
// clang-format on

static_assert(AreaCatalog[0].isArea == 1);
static_assert(AreaCatalog[kAreaCatalogRows].resourceName == nullptr);
static_assert(AreaCatalog[kAreaCatalogRows - 1].resourceName != nullptr);

std::vector<int> locationRowsOf(int areaRow) {
    std::vector<int> rows;
    if (areaRow < 0 || areaRow >= kAreaCatalogRows || !AreaCatalog[areaRow].isArea) return rows;
    for (int r = areaRow + 1; AreaCatalog[r].resourceName != nullptr && !AreaCatalog[r].isArea; ++r) {
        rows.push_back(r);
    }
    return rows;
}

std::optional<int> areaRowOf(std::string_view resourceName) {
    // Groups are contiguous, so the group of the first matching row is the first area that matches.
    int area = 0;
    for (int r = 0; AreaCatalog[r].resourceName != nullptr; ++r) {
        if (AreaCatalog[r].isArea) area = r;
        if (AreaCatalog[r].resourceName == resourceName) return area;
    }
    return std::nullopt;
}

std::vector<int> areaRows() {
    std::vector<int> rows;
    for (int r = 0; AreaCatalog[r].resourceName != nullptr; ++r) {
        if (AreaCatalog[r].isArea) rows.push_back(r);
    }
    return rows;
}

} // namespace wh
