// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/RawFields.h"

#include "catalog/CoreText.h"
#include "format/CharacterRecord.h"

#include <charconv>
#include <cstdio>

namespace wh {

std::vector<RawRow> rawRows(const Layout& layout) {
    std::vector<RawRow> rows;
    rows.reserve(layout.regions.size());
    for (const FieldRegion& r : layout.regions) {
        if (r.interpreted) {
            rows.push_back({r.offset, r.size, r.name, r.structural, r.text, r.padded});
            continue;
        }
        for (size_t i = 0; i < r.size; ++i)
            rows.push_back({r.offset + i, 1, {}, r.structural, false});
    }
    return rows;
}

std::vector<RawPart> recordParts(Bytes record) {
    std::vector<RawPart> parts;
    auto add = [&](std::string name, const Layout& layout, uint64_t offset) {
        if (!fits(record.size(), offset, layout.size)) return;
        parts.push_back({std::move(name), RawPlace::Record, size_t(offset), layout.size, rawRows(layout)});
    };
    add("recordHeader", recordHeaderLayout(), 0);
    if (record.size() < kRecordHeaderSize) return parts;
    const CharacterRecordView r(record);
    auto table = [&](const char* name, const Layout& layout, uint32_t at, uint32_t count) {
        // A count no record can hold stops at the record's end.
        for (uint64_t i = 0; i < count; ++i) {
            const uint64_t offset = at + i * layout.size;
            if (!fits(record.size(), offset, layout.size)) break;
            add(std::string(name) + "." + std::to_string(i), layout, offset);
        }
    };
    table("knownSpells", knownSpellLayout(), r.knownSpellsOffset(), r.knownSpellsCount());
    table("memorizationRows", memorizationInfoLayout(), r.memorizationOffset(), r.memorizationCount());
    table("memorizedSpells", memorizedSpellLayout(), r.memorizedOffset(), r.memorizedCount());
    add("itemSlots", itemSlotTableLayout(), r.itemSlotsOffset());
    table("items", itemEntryLayout(), r.itemsOffset(), r.itemsCount());
    table("effects", effectEntryLayout(), r.effectsOffset(), r.effectsCount());
    return parts;
}

uint32_t rowNumber(Bytes part, const RawRow& row) {
    switch (row.size) {
    case 1:
        return rd8(part, row.offset);
    case 2:
        return rd16(part, row.offset);
    case 4:
        return rd32(part, row.offset);
    }
    return 0;
}

std::string rowText(Bytes part, const RawRow& row) {
    return rdText(part, row.offset, row.size);
}

std::string rowHex(Bytes part, const RawRow& row) {
    char buf[16];
    if (row.number()) {
        std::snprintf(buf, sizeof buf, "0x%0*X", int(row.size * 2), unsigned(rowNumber(part, row)));
        return buf;
    }
    std::string out;
    for (size_t i = 0; i < row.size; ++i) {
        std::snprintf(buf, sizeof buf, i ? " %02X" : "%02X", unsigned(rd8(part, row.offset + i)));
        out += buf;
    }
    return out;
}

const RawRow* recordHeaderRowAt(size_t offset, std::string* refusal) {
    static const std::vector<RawRow> rows = rawRows(recordHeaderLayout());
    for (const RawRow& row : rows) {
        if (row.offset == offset) return &row;
        if (offset > row.offset && offset < row.offset + row.size) {
            if (refusal) *refusal = fillText(QT_TRANSLATE_NOOP("wh::CoreText", "inside %1"), {row.name});
            return nullptr;
        }
    }
    if (refusal) *refusal = QT_TRANSLATE_NOOP("wh::CoreText", "past the record header");
    return nullptr;
}

namespace {

bool parseNumber(std::string_view text, int64_t& out) {
    bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    if (text.empty()) return false;
    uint64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, base);
    if (ec != std::errc() || end != text.data() + text.size() || v > (uint64_t(1) << 40)) return false;
    out = negative ? -int64_t(v) : int64_t(v);
    return true;
}

} // namespace

std::optional<std::vector<uint8_t>> rowBytes(const RawRow& row, std::string_view value,
                                             std::string& refusal) {
    if (row.structural) {
        refusal = QT_TRANSLATE_NOOP("wh::CoreText",
                                    "a count, offset or size the editor keeps true; it cannot be set.");
        return std::nullopt;
    }
    if (row.text) {
        if (value.size() > row.textLength()) {
            refusal = fillText(QT_TRANSLATE_NOOP("wh::CoreText", "at most %1 characters."),
                               {std::to_string(row.textLength())});
            return std::nullopt;
        }
        std::vector<uint8_t> out(row.size, 0);
        std::copy(value.begin(), value.end(), out.begin());
        return out;
    }
    if (!row.number()) {
        refusal = QT_TRANSLATE_NOOP("wh::CoreText", "neither a number nor a text; it cannot be set.");
        return std::nullopt;
    }
    const int bits = int(row.size * 8);
    const int64_t hi = (int64_t(1) << bits) - 1, lo = -(int64_t(1) << (bits - 1));
    int64_t v = 0;
    if (!parseNumber(value, v) || v < lo || v > hi) {
        refusal =
            fillText(row.size == 1 ? QT_TRANSLATE_NOOP("wh::CoreText", "a number from %1 to %2 (%3 byte).")
                                   : QT_TRANSLATE_NOOP("wh::CoreText", "a number from %1 to %2 (%3 bytes)."),
                     {std::to_string(lo), std::to_string(hi), std::to_string(row.size)});
        return std::nullopt;
    }
    std::vector<uint8_t> out(row.size);
    for (size_t i = 0; i < row.size; ++i)
        out[i] = uint8_t(uint64_t(v) >> (8 * i));
    return out;
}

} // namespace wh
