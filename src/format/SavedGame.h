// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "format/Bytes.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace wh {

constexpr size_t kGameHeaderSize = 0xB4;
constexpr size_t kPartyEntrySize = 0x160;
// The party list follows the header.
constexpr uint32_t kPartyListOffset = uint32_t(kGameHeaderSize);
constexpr int kMaxPartyEntries = 6;
constexpr int kMaxNonPartyEntries = 100;
constexpr size_t kEntryNameWidth = kNameChars + 1;
constexpr size_t kAreaNameWidth = 8;

// Fields of the game header, by offset from the start of the file.
namespace gameHeader {
constexpr size_t partyGold = 0x18, partyOffset = 0x20, partyCount = 0x24, nonPartyOffset = 0x30,
                 nonPartyCount = 0x34, tailOffset = 0x38, tailInnerOffset = 0x50;
} // namespace gameHeader

// Fields of a party or non-party entry, by offset from the start of the entry.
namespace partyEntry {
constexpr size_t recordOffset = 0x04, recordSize = 0x08, areaName = 0x18, positionX = 0x20, positionY = 0x22,
                 viewX = 0x24, viewY = 0x26, entryName = 0xC0;
} // namespace partyEntry

// Views over the bytes of a loaded saved game. Instantiated over Bytes they
// only read; over MutableBytes they also write in place.
template <typename Span> class GameHeaderT {
public:
    explicit GameHeaderT(Span b) : b_(b) {}
    uint32_t partyGold() const { return rd32(b_, gameHeader::partyGold); }
    uint32_t partyOffset() const { return rd32(b_, gameHeader::partyOffset); }
    uint32_t partyCount() const { return rd32(b_, gameHeader::partyCount); }
    uint32_t nonPartyOffset() const { return rd32(b_, gameHeader::nonPartyOffset); }
    uint32_t nonPartyCount() const { return rd32(b_, gameHeader::nonPartyCount); }
    uint32_t tailOffset() const { return rd32(b_, gameHeader::tailOffset); }
    uint32_t tailInnerOffset() const { return rd32(b_, gameHeader::tailInnerOffset); }

    void setPartyGold(uint32_t v) { wr32(b_, gameHeader::partyGold, v); }
    void setPartyOffset(uint32_t v) { wr32(b_, gameHeader::partyOffset, v); }
    void setPartyCount(uint32_t v) { wr32(b_, gameHeader::partyCount, v); }
    void setNonPartyOffset(uint32_t v) { wr32(b_, gameHeader::nonPartyOffset, v); }
    void setNonPartyCount(uint32_t v) { wr32(b_, gameHeader::nonPartyCount, v); }
    void setTailOffset(uint32_t v) { wr32(b_, gameHeader::tailOffset, v); }
    void setTailInnerOffset(uint32_t v) { wr32(b_, gameHeader::tailInnerOffset, v); }

private:
    Span b_;
};
using GameHeader = GameHeaderT<MutableBytes>;
using GameHeaderView = GameHeaderT<Bytes>;

// A party or non-party entry; b starts at the entry.
template <typename Span> class PartyEntryT {
public:
    explicit PartyEntryT(Span b) : b_(b) {}
    uint32_t recordOffset() const { return rd32(b_, partyEntry::recordOffset); }
    uint32_t recordSize() const { return rd32(b_, partyEntry::recordSize); }
    std::string areaName() const { return rdText(b_, partyEntry::areaName, kAreaNameWidth); }
    uint16_t positionX() const { return rd16(b_, partyEntry::positionX); }
    uint16_t positionY() const { return rd16(b_, partyEntry::positionY); }
    uint16_t viewX() const { return rd16(b_, partyEntry::viewX); }
    uint16_t viewY() const { return rd16(b_, partyEntry::viewY); }
    std::string entryName() const { return rdText(b_, partyEntry::entryName, kEntryNameWidth); }

    void setRecordOffset(uint32_t v) { wr32(b_, partyEntry::recordOffset, v); }
    void setRecordSize(uint32_t v) { wr32(b_, partyEntry::recordSize, v); }
    void setAreaName(std::string_view v) { wrPadded(b_, partyEntry::areaName, kAreaNameWidth, v); }
    void setPositionX(uint16_t v) { wr16(b_, partyEntry::positionX, v); }
    void setPositionY(uint16_t v) { wr16(b_, partyEntry::positionY, v); }
    void setViewX(uint16_t v) { wr16(b_, partyEntry::viewX, v); }
    void setViewY(uint16_t v) { wr16(b_, partyEntry::viewY, v); }
    // At most kNameChars characters and the NUL; the rest of the field is kept.
    void setEntryName(std::string_view v) { wrNameField(b_, partyEntry::entryName, kEntryNameWidth, v); }
    // The whole field: the name, NUL-padded.
    void setPaddedEntryName(std::string_view v) { wrPadded(b_, partyEntry::entryName, kEntryNameWidth, v); }

private:
    Span b_;
};
using PartyEntry = PartyEntryT<MutableBytes>;
using PartyEntryView = PartyEntryT<Bytes>;

// Entry i of the party list (nonParty = false) or the non-party list, as a
// view of exactly kPartyEntrySize bytes, or an empty view when it lies
// outside the image.
Bytes partyEntryBytes(Bytes image, int i, bool nonParty = false);
MutableBytes partyEntryBytes(MutableBytes image, int i, bool nonParty = false);

// What is wrong with a saved-game image, checked before anything is split out.
enum class SavedGameFault {
    None,
    TooShort,              // shorter than the header
    PartyListMoved,        // party list not right after the header
    TooManyParty,          // more than 6 party entries
    TooManyNonParty,       // more than 100 non-party entries
    ListOutsideFile,       // an entry list runs past the end of the file
    RecordOutsideFile,     // a record runs past the end of the file
    RecordTooShort,        // a record smaller than the record header
    TailOutsideFile,       // tail offset past the end of the file
    TailMisplaced,         // the tail does not start right after the last non-party record
    NonPartyListMisplaced, // non-party list before the end of the party list
};

struct SavedGameCheck {
    SavedGameFault fault = SavedGameFault::None;
    int entry = -1;        // the entry the fault concerns, when one
    bool nonParty = false; // whether that entry is in the non-party list
    explicit operator bool() const { return fault == SavedGameFault::None; }
};

SavedGameCheck checkSavedGame(Bytes image);
std::string describeFault(const SavedGameCheck& check);

// The whole file written back: header and party list as loaded, party records
// packed behind them, the three offsets behind the party records moved by the
// change in size, the non-party list and records re-packed, the tail copied.
// The image must have passed checkSavedGame; party and nonParty hold exactly
// partyCount and nonPartyCount records.
std::vector<uint8_t> writeSavedGame(Bytes image, const std::vector<Bytes>& party,
                                    const std::vector<Bytes>& nonParty);

// The same file as writeSavedGame, as pieces to write in order: the patched
// header and party list, each party record, the patched non-party list, each
// non-party record, the tail. Only the two lists are new bytes; the records
// and the tail are views of the caller's, so saving copies nothing.
struct SavedGameLayout {
    std::vector<uint8_t> lists; // header and party list, then the non-party list
    std::vector<Bytes> pieces;  // some point into lists: moving keeps them, copying would not

    SavedGameLayout() = default;
    SavedGameLayout(SavedGameLayout&&) = default;
    SavedGameLayout& operator=(SavedGameLayout&&) = default;
    SavedGameLayout(const SavedGameLayout&) = delete;
    SavedGameLayout& operator=(const SavedGameLayout&) = delete;
};
SavedGameLayout layoutSavedGame(Bytes image, const std::vector<Bytes>& party,
                                const std::vector<Bytes>& nonParty);

// Size the writer will produce for these record sizes.
uint64_t savedGameOutputSize(Bytes image, const std::vector<Bytes>& party,
                             const std::vector<Bytes>& nonParty);

// Moves every party entry to the area and the position (x, y) of the selected
// character, in a 3-wide formation, with the viewport centred on (x, y).
void moveParty(MutableBytes image, std::string_view areaName, uint16_t x, uint16_t y);

} // namespace wh
