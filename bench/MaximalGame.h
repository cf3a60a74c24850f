// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace wh::bench {

// The largest saved game the editor can hold: six party and a hundred other
// characters, each with 500 known spells, 100 memorization rows (one innate),
// a memorized copy of every known spell, 38 items and 100 effects, and a
// 1 MiB tail.
std::vector<uint8_t> maximalSavedGame();

} // namespace wh::bench
