// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/ExportedCharacter.h"

#include "catalog/CoreText.h"
#include "format/CharacterRecord.h"

namespace wh {

ExportFault checkExportedCharacter(Bytes image) {
    if (image.size() < kExportHeaderSize) return ExportFault::TooShort;
    ExportedCharacterFileView f(image);
    // The writer always puts the record at 100 and keeps the stored offset,
    // so a record elsewhere would be saved under a wrong offset.
    if (f.exportRecordOffset() != kExportHeaderSize) return ExportFault::RecordMisplaced;
    if (!fits(image.size(), f.exportRecordOffset(), f.exportRecordSize()))
        return ExportFault::RecordOutsideFile;
    if (f.exportRecordSize() < kRecordHeaderSize) return ExportFault::RecordTooShort;
    return ExportFault::None;
}

std::string describeFault(ExportFault fault) {
    switch (fault) {
    case ExportFault::None:
        return {};
    case ExportFault::TooShort:
        return QT_TRANSLATE_NOOP("wh::CoreText", "The file is too short to be an exported character.");
    case ExportFault::RecordMisplaced:
        return QT_TRANSLATE_NOOP("wh::CoreText",
                                 "The character record does not start where exported characters keep it.");
    case ExportFault::RecordOutsideFile:
        return QT_TRANSLATE_NOOP("wh::CoreText", "The character record runs past the end of the file.");
    case ExportFault::RecordTooShort:
        return QT_TRANSLATE_NOOP("wh::CoreText", "The character record is too short to be a character.");
    }
    return {};
}

std::vector<uint8_t> writeExportedCharacter(Bytes image, Bytes record) {
    std::vector<uint8_t> out(kExportHeaderSize + record.size());
    MutableBytes o(out);
    copyBytes(o, 0, image, 0, std::min(image.size(), kExportHeaderSize));
    ExportedCharacterFile(o).setExportRecordSize(uint32_t(record.size()));
    copyBytes(o, kExportHeaderSize, record, 0, record.size());
    return out;
}

std::vector<uint8_t> writeExportFromModel(Bytes model, std::string_view name, Bytes record) {
    std::vector<uint8_t> out(kExportHeaderSize + record.size());
    MutableBytes o(out);
    copyBytes(o, 0, model, 0, std::min(model.size(), kExportHeaderSize));
    ExportedCharacterFile f(o);
    f.setPaddedExportName(name.substr(0, kNameChars));
    f.setExportRecordOffset(uint32_t(kExportHeaderSize));
    f.setExportRecordSize(uint32_t(record.size()));
    copyBytes(o, kExportHeaderSize, record, 0, record.size());
    return out;
}

} // namespace wh
