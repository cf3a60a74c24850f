// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "format/Bytes.h"

#include <string>
#include <vector>

namespace wh {

constexpr size_t kExportHeaderSize = 100;
constexpr size_t kExportNameWidth = kNameChars + 1;

// Fields of the exported character's header, by offset from the start of the file.
namespace exportHeader {
constexpr size_t exportName = 0x08, exportRecordOffset = 0x28, exportRecordSize = 0x2C;
} // namespace exportHeader
constexpr size_t kExportNameOffset = exportHeader::exportName;

template <typename Span> class ExportedCharacterFileT {
public:
    explicit ExportedCharacterFileT(Span b) : b_(b) {}
    std::string exportName() const { return rdText(b_, exportHeader::exportName, kExportNameWidth); }
    uint32_t exportRecordOffset() const { return rd32(b_, exportHeader::exportRecordOffset); }
    uint32_t exportRecordSize() const { return rd32(b_, exportHeader::exportRecordSize); }

    void setExportRecordOffset(uint32_t v) { wr32(b_, exportHeader::exportRecordOffset, v); }
    void setExportRecordSize(uint32_t v) { wr32(b_, exportHeader::exportRecordSize, v); }
    // At most kNameChars characters and the NUL; the rest of the field is kept.
    void setExportName(std::string_view v) { wrNameField(b_, exportHeader::exportName, kExportNameWidth, v); }
    // The whole field: the name, NUL-padded.
    void setPaddedExportName(std::string_view v) {
        wrPadded(b_, exportHeader::exportName, kExportNameWidth, v);
    }

private:
    Span b_;
};
using ExportedCharacterFile = ExportedCharacterFileT<MutableBytes>;
using ExportedCharacterFileView = ExportedCharacterFileT<Bytes>;

enum class ExportFault { None, TooShort, RecordMisplaced, RecordOutsideFile, RecordTooShort };

ExportFault checkExportedCharacter(Bytes image);
std::string describeFault(ExportFault fault);

// Header as loaded with exportRecordSize set to the record's size, then the
// record at offset 100. Bytes after the loaded record are not carried.
std::vector<uint8_t> writeExportedCharacter(Bytes image, Bytes record);

// A new exported character: the header of model (an exported character the
// game wrote, which passed checkExportedCharacter) with only its name, its
// record offset and its record size replaced, then the record. The rest of
// the header is the game's own and is never made up here.
std::vector<uint8_t> writeExportFromModel(Bytes model, std::string_view name, Bytes record);

} // namespace wh
