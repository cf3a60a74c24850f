// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a synthetic saved game or record is made of, table by table: the
// sample folder and the tests' builders describe their files with these.

#include "model/CharacterEditState.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace wh::sample {

using MemRow = MemorizationInfo;

struct Item {
    std::string resource;
    uint16_t quantity = 0;
    uint16_t itemFlags = 1;
};

struct RecordSpec {
    std::string recordName = "Builder";
    std::vector<std::string> knownSpells; // resource names
    std::vector<MemRow> memRows;
    std::vector<std::string> memorized; // resource names
    std::vector<Item> items;
    // Equipment position -> item index (kEmptyItemSlot empty); place() fills it.
    std::array<uint16_t, kItemSlotCount> slotTable = emptySlots();
    int effects = 0;
    uint8_t seed = 0x40; // fills uninterpreted header bytes with a pattern

    static std::array<uint16_t, kItemSlotCount> emptySlots() {
        std::array<uint16_t, kItemSlotCount> a{};
        a.fill(kEmptyItemSlot);
        return a;
    }
    // Puts item k into equipment position pos.
    RecordSpec& place(int pos, Item item) {
        slotTable[size_t(pos)] = uint16_t(items.size());
        items.push_back(std::move(item));
        return *this;
    }
};

struct EntrySpec {
    std::vector<uint8_t> record;
    std::string entryName; // empty for the player's own character
    std::string areaName = "AR2600";
    uint16_t x = 1000, y = 800;
};

struct GameSpec {
    std::vector<EntrySpec> party;
    std::vector<EntrySpec> nonParty;
    uint32_t partyGold = 1234;
    std::vector<uint8_t> tail = std::vector<uint8_t>(64, 0x5A);
    uint32_t tailInnerDistance = 16; // tailInnerOffset = tailOffset + this
    uint8_t seed = 0x20;
};

} // namespace wh::sample
