// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Synthetic saved games, character records and exported characters, built
// from the layouts so that every suite can make exactly the file it needs.

#include "sample/FileSpec.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace wh::test {

using sample::EntrySpec;
using sample::GameSpec;
using sample::Item;
using sample::MemRow;
using sample::RecordSpec;

// A record laid out without gaps: header, known spells, memorization rows,
// memorized spells, item slots, items, effects.
std::vector<uint8_t> buildRecord(const RecordSpec& layout);

std::vector<uint8_t> buildSavedGame(const GameSpec& layout);

// A plain party of n members with a few spells and items each.
GameSpec typicalGame(int partySize = 6, int nonPartySize = 3);
RecordSpec typicalRecord(int variant = 0);

// A typical game that the repair leaves byte for byte: its members carry no
// effects (the repair drops them) and a memorization table with a row for
// every level, each counting the memorized spells that belong to it.
std::vector<uint8_t> stableGame();
// The same with effects[i] effect entries for party member i, which then are
// all the repair changes, and the first member's entry name.
std::vector<uint8_t> stableGameWithEffects(const std::vector<int>& effects,
                                           const std::string& firstEntryName);

// Records the editor refuses to edit, as a stranger's exported character may
// hold them: the header's counts and offsets put a table outside the record,
// there are more spells or spell levels than the editor has room for, or a
// spell of no type it knows. reason is the decode's clause ("its item table
// lies outside the record."), or its whole text where decodeFails.
struct HostileRecord {
    const char* what;
    std::vector<uint8_t> record;
    std::string reason;
    bool decodeFails = false;
};
std::vector<HostileRecord> hostileRecords();

std::vector<uint8_t> buildExportedCharacter(const std::vector<uint8_t>& record, const std::string& name,
                                            const std::vector<uint8_t>& trailing = {});

} // namespace wh::test
