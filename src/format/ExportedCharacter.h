#pragma once

#include "format/Bytes.h"

#include <string>
#include <vector>

namespace wh {

constexpr size_t kExportHeaderSize = 100;
constexpr size_t kExportNameOffset = 0x08;
constexpr size_t kExportNameWidth = kNameChars + 1;

template <typename Span> class ExportedCharacterFileT {
public:
    explicit ExportedCharacterFileT(Span b) : b_(b) {}
    std::string exportName() const { return rdText(b_, kExportNameOffset, kExportNameWidth); }
    uint32_t exportRecordOffset() const { return rd32(b_, 0x28); }
    uint32_t exportRecordSize() const { return rd32(b_, 0x2C); }

    void setExportRecordSize(uint32_t v) { wr32(b_, 0x2C, v); }
    // At most kNameChars characters and the NUL; the rest of the field is kept.
    void setExportName(std::string_view v) {
        if (!fits(b_.size(), kExportNameOffset, kExportNameWidth)) return;
        size_t n = std::min<size_t>(v.size(), kNameChars);
        std::memcpy(b_.data() + kExportNameOffset, v.data(), n);
        b_[kExportNameOffset + n] = 0;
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

} // namespace wh
