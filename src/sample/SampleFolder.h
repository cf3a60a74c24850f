// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small game folder as the game leaves one: a full party of six with
// spells, items and effects, a short party led by the player's own
// character (empty entryName), a multiplayer save and three exported
// characters. Every file is well-formed and every value lies in the
// editor's ranges, so each opens without a warning. Every name is invented.

#include <cstdint>
#include <string>
#include <vector>

namespace wh::sample {

struct SampleFile {
    std::string path; // relative to the game folder, '/'-separated
    std::vector<uint8_t> bytes;
};
std::vector<SampleFile> sampleGameFolder();

} // namespace wh::sample
