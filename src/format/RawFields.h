// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rows of Record Fields and show --raw: every byte of a part (a header,
// a party entry, one table entry) once, named where the region table names
// it. Bytes nothing interprets come one to a row, unnamed, so each of them
// can be reached.

#include "format/Bytes.h"
#include "format/Regions.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wh {

struct RawRow {
    size_t offset = 0; // within the part
    size_t size = 0;
    std::string_view name; // empty for bytes nothing interprets
    bool structural = false;
    bool text = false;
    bool padded = false; // a resource name, NUL-padded rather than NUL-ended

    // How many characters a text takes: a NUL-ended one keeps a byte for its
    // NUL, a resource name may fill its field.
    size_t textLength() const { return padded ? size : size - 1; }
    // A little-endian number of 1, 2 or 4 bytes.
    bool number() const { return !text && (size == 1 || size == 2 || size == 4); }
    // What a change may write: numbers and text, never a structural field.
    bool editable() const { return !structural && (text || number()); }
};

enum class RawPlace { File, Record };

struct RawPart {
    std::string name; // "gameHeader", "partyEntry", "recordHeader", "knownSpells.0", ...
    RawPlace place = RawPlace::File;
    size_t offset = 0; // of the part in its file or record
    size_t size = 0;
    std::vector<RawRow> rows;
};

// The rows of one layout.
std::vector<RawRow> rawRows(const Layout& layout);

// The record header and each table entry of a record, where the record's
// offsets put them; entries outside the record are left out.
std::vector<RawPart> recordParts(Bytes record);

// The part's bytes of a row: the number it holds (unsigned), its text up to
// the first NUL, and all its bytes as hex ("0x12" for a number, "41 42 00"
// otherwise).
uint32_t rowNumber(Bytes part, const RawRow& row);
std::string rowText(Bytes part, const RawRow& row);
std::string rowHex(Bytes part, const RawRow& row);

// The row of the record header that starts at offset, or why none does
// ("inside FIELD" or "past the record header").
const RawRow* recordHeaderRowAt(size_t offset, std::string* refusal = nullptr);

// The bytes a value gives a row: a number in its width (0..max, or a negative
// one down to the signed minimum), a text in Latin-1 bytes of at most its
// textLength(). Nothing, with why, when it does not fit or the row cannot be
// changed.
std::optional<std::vector<uint8_t>> rowBytes(const RawRow& row, std::string_view value, std::string& refusal);

} // namespace wh
