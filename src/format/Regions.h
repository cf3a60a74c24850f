// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every byte of each fixed layout, once: the fields the editor reads or
// writes, and the stretches it carries as they came. diff and the layout
// test read these tables; the named offsets next to each view are the
// fields' positions.

#include "format/CharacterRecord.h"
#include "format/ExportedCharacter.h"
#include "format/SavedGame.h"

#include <span>
#include <string_view>

namespace wh {

struct FieldRegion {
    std::string_view name; // stable; the name show and info use where they have one
    size_t offset = 0;     // from the start of the layout
    size_t size = 0;
    bool interpreted = false; // read or written by its meaning; otherwise carried unchanged
    bool structural = false;  // a count, offset or size the writer keeps true
    bool text = false;        // NUL-terminated text; otherwise a little-endian number or raw bytes
    bool padded = false;      // text: a NUL-padded resource name, which may fill its field
};

struct Layout {
    std::string_view name;
    size_t size = 0;
    std::span<const FieldRegion> regions; // in offset order
};

const Layout& gameHeaderLayout();
const Layout& partyEntryLayout(); // the party and the non-party list alike
const Layout& recordHeaderLayout();
const Layout& exportHeaderLayout();
const Layout& knownSpellLayout();
const Layout& memorizationInfoLayout();
const Layout& memorizedSpellLayout();
const Layout& itemSlotTableLayout();
const Layout& itemEntryLayout();
const Layout& effectEntryLayout();

// All of the above.
std::span<const Layout* const> layouts();

} // namespace wh
