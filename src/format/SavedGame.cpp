// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/SavedGame.h"

#include "catalog/CoreText.h"
#include "format/CharacterRecord.h"

namespace wh {

namespace {

template <typename Span> Span entryBytes(Span image, int i, bool nonParty) {
    GameHeaderView h{Bytes(image.data(), image.size())};
    uint64_t base = nonParty ? h.nonPartyOffset() : h.partyOffset();
    uint64_t count = nonParty ? h.nonPartyCount() : h.partyCount();
    if (i < 0 || uint64_t(i) >= count) return {};
    uint64_t at = base + uint64_t(i) * kPartyEntrySize;
    if (!fits(image.size(), at, kPartyEntrySize)) return {};
    return image.subspan(size_t(at), kPartyEntrySize);
}

} // namespace

Bytes partyEntryBytes(Bytes image, int i, bool nonParty) {
    return entryBytes(image, i, nonParty);
}
MutableBytes partyEntryBytes(MutableBytes image, int i, bool nonParty) {
    return entryBytes(image, i, nonParty);
}

SavedGameCheck checkSavedGame(Bytes image) {
    SavedGameCheck c;
    auto fail = [&](SavedGameFault f, int entry = -1, bool nonParty = false) {
        c.fault = f;
        c.entry = entry;
        c.nonParty = nonParty;
        return c;
    };
    if (image.size() < kGameHeaderSize) return fail(SavedGameFault::TooShort);
    GameHeaderView h(image);
    if (h.partyOffset() != kPartyListOffset) return fail(SavedGameFault::PartyListMoved);
    if (h.partyCount() > kMaxPartyEntries) return fail(SavedGameFault::TooManyParty);
    if (h.nonPartyCount() > kMaxNonPartyEntries) return fail(SavedGameFault::TooManyNonParty);

    const uint64_t partyEnd = kPartyListOffset + uint64_t(h.partyCount()) * kPartyEntrySize;
    if (partyEnd > image.size()) return fail(SavedGameFault::ListOutsideFile);
    if (h.nonPartyOffset() < partyEnd) return fail(SavedGameFault::NonPartyListMisplaced);
    const uint64_t nonPartyEnd = uint64_t(h.nonPartyOffset()) + uint64_t(h.nonPartyCount()) * kPartyEntrySize;
    if (nonPartyEnd > image.size()) return fail(SavedGameFault::ListOutsideFile);
    if (h.tailOffset() > image.size()) return fail(SavedGameFault::TailOutsideFile);

    // Party records lie between the party list and the non-party list, so the
    // writer's re-packing cannot run into the lists or the tail.
    for (uint32_t i = 0; i < h.partyCount(); ++i) {
        PartyEntryView e(partyEntryBytes(image, int(i)));
        uint64_t start = e.recordOffset(), end = start + e.recordSize();
        if (start < partyEnd || end > h.nonPartyOffset())
            return fail(SavedGameFault::RecordOutsideFile, int(i));
        if (e.recordSize() < kRecordHeaderSize) return fail(SavedGameFault::RecordTooShort, int(i));
    }

    // The header's tail offset only stays true after re-packing when the
    // non-party list and its records fill the space up to the tail exactly.
    uint64_t nonPartyBytes = uint64_t(h.nonPartyCount()) * kPartyEntrySize;
    for (uint32_t i = 0; i < h.nonPartyCount(); ++i) {
        PartyEntryView e(partyEntryBytes(image, int(i), true));
        uint64_t start = e.recordOffset(), end = start + e.recordSize();
        if (start < nonPartyEnd || end > h.tailOffset())
            return fail(SavedGameFault::RecordOutsideFile, int(i), true);
        nonPartyBytes += e.recordSize();
    }
    if (uint64_t(h.nonPartyOffset()) + nonPartyBytes != h.tailOffset())
        return fail(SavedGameFault::TailMisplaced);
    return c;
}

std::string describeFault(const SavedGameCheck& check) {
    std::string who;
    if (check.entry >= 0)
        who = fillText(check.nonParty ? QT_TRANSLATE_NOOP("wh::CoreText", "non-party character %1")
                                      : QT_TRANSLATE_NOOP("wh::CoreText", "party member %1"),
                       {std::to_string(check.entry + 1)});
    switch (check.fault) {
    case SavedGameFault::None:
        return {};
    case SavedGameFault::TooShort:
        return QT_TRANSLATE_NOOP("wh::CoreText", "The file is too short to be a saved game.");
    case SavedGameFault::PartyListMoved:
        return QT_TRANSLATE_NOOP("wh::CoreText", "The party list is not where a saved game keeps it.");
    case SavedGameFault::TooManyParty:
        return fillText(QT_TRANSLATE_NOOP("wh::CoreText", "The file lists more than %1 party members."),
                        {std::to_string(kMaxPartyEntries)});
    case SavedGameFault::TooManyNonParty:
        return fillText(
            QT_TRANSLATE_NOOP("wh::CoreText", "The file lists more than %1 characters outside the party."),
            {std::to_string(kMaxNonPartyEntries)});
    case SavedGameFault::ListOutsideFile:
        return QT_TRANSLATE_NOOP("wh::CoreText", "A character list runs past the end of the file.");
    case SavedGameFault::RecordOutsideFile:
        return fillText(
            QT_TRANSLATE_NOOP("wh::CoreText", "The record of %1 lies outside its part of the file."), {who});
    case SavedGameFault::RecordTooShort:
        return fillText(QT_TRANSLATE_NOOP("wh::CoreText", "The record of %1 is too short to be a character."),
                        {who});
    case SavedGameFault::TailOutsideFile:
        return QT_TRANSLATE_NOOP("wh::CoreText",
                                 "The game data after the characters starts past the end of the file.");
    case SavedGameFault::TailMisplaced:
        return QT_TRANSLATE_NOOP(
            "wh::CoreText", "The game data after the characters does not follow the last character record.");
    case SavedGameFault::NonPartyListMisplaced:
        return QT_TRANSLATE_NOOP("wh::CoreText", "The non-party list overlaps the party list.");
    }
    return {};
}

uint64_t savedGameOutputSize(Bytes image, const std::vector<Bytes>& party,
                             const std::vector<Bytes>& nonParty) {
    GameHeaderView h(image);
    uint64_t n = kGameHeaderSize + uint64_t(h.partyCount()) * kPartyEntrySize;
    for (auto r : party)
        n += r.size();
    n += uint64_t(h.nonPartyCount()) * kPartyEntrySize;
    for (auto r : nonParty)
        n += r.size();
    if (h.tailOffset() < image.size()) n += image.size() - h.tailOffset();
    return n;
}

std::vector<uint8_t> writeSavedGame(Bytes image, const std::vector<Bytes>& party,
                                    const std::vector<Bytes>& nonParty) {
    GameHeaderView in(image);
    const uint32_t p = in.partyCount(), n = in.nonPartyCount();
    std::vector<uint8_t> out(size_t(savedGameOutputSize(image, party, nonParty)));
    MutableBytes o(out);

    size_t pos = kGameHeaderSize + size_t(p) * kPartyEntrySize;
    copyBytes(o, 0, image, 0, pos);
    for (uint32_t i = 0; i < p && i < party.size(); ++i) {
        PartyEntry e(o.subspan(kGameHeaderSize + i * kPartyEntrySize, kPartyEntrySize));
        e.setRecordOffset(uint32_t(pos));
        e.setRecordSize(uint32_t(party[i].size()));
        copyBytes(o, pos, party[i], 0, party[i].size());
        pos += party[i].size();
    }

    const int64_t delta = int64_t(pos) - int64_t(in.nonPartyOffset());
    GameHeader out_h(o);
    if (delta != 0) {
        out_h.setNonPartyOffset(uint32_t(int64_t(in.nonPartyOffset()) + delta));
        out_h.setTailOffset(uint32_t(int64_t(in.tailOffset()) + delta));
        out_h.setTailInnerOffset(uint32_t(int64_t(in.tailInnerOffset()) + delta));
    }

    const size_t listAt = pos;
    copyBytes(o, pos, image, in.nonPartyOffset(), size_t(n) * kPartyEntrySize);
    pos += size_t(n) * kPartyEntrySize;
    for (uint32_t i = 0; i < n && i < nonParty.size(); ++i) {
        PartyEntry e(o.subspan(listAt + i * kPartyEntrySize, kPartyEntrySize));
        e.setRecordOffset(uint32_t(pos));
        e.setRecordSize(uint32_t(nonParty[i].size()));
        copyBytes(o, pos, nonParty[i], 0, nonParty[i].size());
        pos += nonParty[i].size();
    }

    if (in.tailOffset() < image.size())
        copyBytes(o, pos, image, in.tailOffset(), image.size() - in.tailOffset());
    return out;
}

SavedGameLayout layoutSavedGame(Bytes image, const std::vector<Bytes>& party,
                                const std::vector<Bytes>& nonParty) {
    GameHeaderView in(image);
    const uint32_t p = in.partyCount(), n = in.nonPartyCount();
    const size_t headBytes = kGameHeaderSize + size_t(p) * kPartyEntrySize;
    const size_t listBytes = size_t(n) * kPartyEntrySize;
    SavedGameLayout out;
    out.lists.resize(headBytes + listBytes);
    const MutableBytes head(out.lists.data(), headBytes), list(out.lists.data() + headBytes, listBytes);
    out.pieces.reserve(3 + party.size() + nonParty.size());

    copyBytes(head, 0, image, 0, headBytes);
    out.pieces.push_back(head);
    size_t pos = headBytes;
    for (uint32_t i = 0; i < p && i < party.size(); ++i) {
        PartyEntry e(head.subspan(kGameHeaderSize + i * kPartyEntrySize, kPartyEntrySize));
        e.setRecordOffset(uint32_t(pos));
        e.setRecordSize(uint32_t(party[i].size()));
        out.pieces.push_back(party[i]);
        pos += party[i].size();
    }

    const int64_t delta = int64_t(pos) - int64_t(in.nonPartyOffset());
    if (delta != 0) {
        GameHeader h(head);
        h.setNonPartyOffset(uint32_t(int64_t(in.nonPartyOffset()) + delta));
        h.setTailOffset(uint32_t(int64_t(in.tailOffset()) + delta));
        h.setTailInnerOffset(uint32_t(int64_t(in.tailInnerOffset()) + delta));
    }

    copyBytes(list, 0, image, in.nonPartyOffset(), listBytes);
    out.pieces.push_back(list);
    pos += listBytes;
    for (uint32_t i = 0; i < n && i < nonParty.size(); ++i) {
        PartyEntry e(list.subspan(i * kPartyEntrySize, kPartyEntrySize));
        e.setRecordOffset(uint32_t(pos));
        e.setRecordSize(uint32_t(nonParty[i].size()));
        out.pieces.push_back(nonParty[i]);
        pos += nonParty[i].size();
    }

    if (in.tailOffset() < image.size()) out.pieces.push_back(image.subspan(in.tailOffset()));
    return out;
}

namespace {
// The party stands in rows of three, this far apart, around the point moved to.
constexpr int kFormationColumns = 3;
constexpr int kFormationSpacing = 40;
// The view is centred on the point: half of a 640 x 480 screen to each side.
constexpr int kHalfViewWidth = 320;
constexpr int kHalfViewHeight = 240;
} // namespace

void moveParty(MutableBytes image, std::string_view areaName, uint16_t x, uint16_t y) {
    GameHeaderView h{Bytes(image)};
    for (uint32_t i = 0; i < h.partyCount() && i < uint32_t(kMaxPartyEntries); ++i) {
        MutableBytes b = partyEntryBytes(image, int(i));
        if (b.empty()) continue;
        PartyEntry e(b);
        e.setAreaName(areaName);
        e.setPositionX(uint16_t(x + (i % kFormationColumns) * kFormationSpacing));
        e.setPositionY(uint16_t(y + (i / kFormationColumns) * kFormationSpacing));
        e.setViewX(uint16_t(x - kHalfViewWidth));
        e.setViewY(uint16_t(y - kHalfViewHeight));
    }
}

} // namespace wh
