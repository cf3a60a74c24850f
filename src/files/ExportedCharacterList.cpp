// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ExportedCharacterList.h"

#include "files/GamePath.h"
#include "files/PathCase.h"
#include "files/TimeText.h"
#include "format/ExportedCharacter.h"

#include <algorithm>
#include <cstdio>

namespace wh {

std::string formatLastModified(int64_t utcSeconds) {
    UtcTime t;
    if (!utcTimeOf(utcSeconds, t)) return {};
    char text[64];
    std::snprintf(text, sizeof text, "%02d/%02d/%lld at %02d:%02d", t.month, t.day,
                  static_cast<long long>(t.year), t.hour, t.minute);
    return text;
}

std::string lowerAscii(std::string name) {
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return name;
}

std::string charactersFolder(const std::string& prefix) {
    return prefix + nameOnDisk(prefix, kCharactersFolder) + kPathSeparator;
}

bool readExportName(DiskFileStore& store, const std::string& path, std::string& name) {
    std::vector<uint8_t> field;
    name.clear();
    if (!store.readRange(path, kExportNameOffset, kExportNameWidth, field)) return false;
    name = rdText(field, 0, kExportNameWidth);
    return true;
}

bool listExportedCharacters(DiskFileStore& store, const std::string& folder,
                            std::vector<ExportedCharacterRow>& rows, std::string& failedName) {
    rows.clear();
    failedName.clear();
    std::vector<DirEntry> entries;
    if (!store.listFolder(folder, "*.chr", entries)) return true;
    for (const DirEntry& e : entries) {
        ExportedCharacterRow row;
        row.fileName = lowerAscii(e.name);
        row.diskName = e.name;
        if (!readExportName(store, joinPath(folder, e.name), row.characterName)) {
            failedName = row.fileName;
            return false;
        }
        row.lastModified = formatLastModified(e.lastWriteUtc);
        row.lastWriteUtc = e.lastWriteUtc;
        rows.push_back(std::move(row));
    }
    std::sort(rows.begin(), rows.end(), [](const ExportedCharacterRow& a, const ExportedCharacterRow& b) {
        return a.fileName != b.fileName ? a.fileName < b.fileName : a.diskName < b.diskName;
    });
    return true;
}

ExportedCharacterPicker::ExportedCharacterPicker(DiskFileStore& store, Messages& messages,
                                                 std::string gamePath)
    : store_(store), messages_(messages), gamePath_(std::move(gamePath)) {}

bool ExportedCharacterPicker::open() {
    rows_.clear();
    selected_ = -1;
    const std::string prefix = gameFolderPrefix(gamePath_);
    if (prefix.empty()) {
        messages_.warn(kMsgCharactersNoGamePath);
        return false;
    }
    folder_ = charactersFolder(prefix);
    std::string failed;
    if (!listExportedCharacters(store_, folder_, rows_, failed)) {
        rows_.clear();
        messages_.warn(fillText(kMsgUnableToOpenFile, {failed}), kTitleFileError);
        return false;
    }
    if (!rows_.empty()) selected_ = 0;
    return true;
}

void ExportedCharacterPicker::selectRow(int row) {
    selected_ = (row >= 0 && size_t(row) < rows_.size()) ? row : -1;
}

bool ExportedCharacterPicker::accept() {
    if (selected_ < 0) return false;
    const ExportedCharacterRow& row = rows_[size_t(selected_)];
    selectedPath_ = folder_ + row.diskName;
    selectedName_ = row.characterName;
    return true;
}

} // namespace wh
