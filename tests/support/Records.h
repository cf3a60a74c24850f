// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a test reads back out of a file it wrote: a member's record, copied.

#include "format/ExportedCharacter.h"
#include "format/SavedGame.h"

#include <cstdint>
#include <vector>

namespace wh::test {

// The record party member member of a saved game points at.
inline std::vector<uint8_t> recordOf(const std::vector<uint8_t>& game, int member) {
    PartyEntryView e(partyEntryBytes(Bytes(game), member));
    return {game.begin() + e.recordOffset(), game.begin() + e.recordOffset() + e.recordSize()};
}

// The record of an exported character.
inline std::vector<uint8_t> recordOfExport(const std::vector<uint8_t>& chr) {
    ExportedCharacterFileView f{Bytes(chr)};
    return {chr.begin() + f.exportRecordOffset(),
            chr.begin() + f.exportRecordOffset() + f.exportRecordSize()};
}

} // namespace wh::test
