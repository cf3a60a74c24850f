// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalog/CoreText.h"
#include "files/DiskFileStore.h"
#include "model/Messages.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wh {

inline constexpr const char* kMsgCharactersNoGamePath = QT_TRANSLATE_NOOP(
    "wh::CoreText", "Unable to find Wyrmhold. Use the Settings menu option to change the path.");
inline constexpr const char* kMsgUnableToOpenFile =
    QT_TRANSLATE_NOOP("wh::CoreText", "Unable to open file: %1");
inline constexpr const char* kTitleFileError = QT_TRANSLATE_NOOP("wh::CoreText", "File Error");
inline constexpr const char* kCharactersFolder = "Characters";

// One row of the picker. fileName and diskName are file-system names (show
// them with the platform's file-name decoding); characterName is the game's
// 8-bit text (Latin-1).
struct ExportedCharacterRow {
    std::string fileName;      // column "File": the name lower-cased
    std::string characterName; // column "Character Name"
    std::string lastModified;  // column "Last Modified"
    int64_t lastWriteUtc = 0;  // the time it shows, in seconds since 1970 UTC
    std::string diskName;      // the name as the file system spells it
};

// "%02d/%02d/%d at %02d:%02d" from month, day, year, hour and minute in UTC.
std::string formatLastModified(int64_t utcSeconds);

// The name with ASCII letters lower-cased; other bytes are kept so UTF-8
// names stay intact.
std::string lowerAscii(std::string name);

// prefix + "Characters" (as on disk) + separator.
std::string charactersFolder(const std::string& prefix);

// The character name of an exported file: up to 21 bytes at offset 8, cut
// at the first NUL. Reads only those bytes; a short file gives a shorter or
// empty name. False when the file cannot be opened.
bool readExportName(DiskFileStore& store, const std::string& path, std::string& name);

// Rows of folder's "*.chr" entries, sorted by fileName (ties by diskName).
// False when an entry cannot be opened; failedName is then its lower-cased
// name and rows are not to be used. A missing folder gives no rows.
bool listExportedCharacters(DiskFileStore& store, const std::string& folder,
                            std::vector<ExportedCharacterRow>& rows, std::string& failedName);

// The logic of the Open Exported Character dialog; the dialog shows rows()
// and mirrors the list's selection with selectRow().
class ExportedCharacterPicker {
public:
    ExportedCharacterPicker(DiskFileStore& store, Messages& messages, std::string gamePath);

    // On opening: fills the rows and selects the first. False when the game
    // path is empty or a file cannot be opened: the message has been shown
    // and the dialog closes as cancelled.
    bool open();

    const std::string& folder() const { return folder_; }
    const std::vector<ExportedCharacterRow>& rows() const { return rows_; }
    int selectedRow() const { return selected_; }
    void selectRow(int row); // out of range: no selection

    // OK and double-click: folder + the row's name as on disk, and its
    // character name. False (no selection) means the dialog stays open.
    bool accept();

    const std::string& selectedPath() const { return selectedPath_; }
    const std::string& selectedName() const { return selectedName_; }

private:
    DiskFileStore& store_;
    Messages& messages_;
    std::string gamePath_;
    std::string folder_;
    std::vector<ExportedCharacterRow> rows_;
    int selected_ = -1;
    std::string selectedPath_;
    std::string selectedName_;
};

} // namespace wh
