// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace wh {

// The equipment positions of a character: the slot table of a record has
// one entry per position.
constexpr int kItemSlotCount = 38;
// The form lists all but the last position.
constexpr int kListedPositions = kItemSlotCount - 1;
// A position the game does not use: it can be emptied, never filled.
constexpr int kUnusedPosition = 16;

// The form's label of each position; the unlisted last one has none.
extern const char* const InventoryPositionNames[kItemSlotCount];

} // namespace wh
