// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalog/CoreText.h"
#include "files/PathCase.h"
#include "model/FileStore.h"
#include "model/Messages.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wh {

inline constexpr const char* kMsgSavesNoGamePath = QT_TRANSLATE_NOOP(
    "wh::CoreText", "Unable to find Wyrmhold. Set the path under the Settings menu option.");
inline constexpr const char* kGameFileName = "Wyrmhold.gam";

// saveKind: 0 "&Single Player Games", 1 "&Multiplayer Games".
inline constexpr int kSinglePlayerSaves = 0;
inline constexpr int kMultiplayerSaves = 1;

// One row of the picker: the text is saveName, the row's data saveNumber.
struct SaveFolderEntry {
    uint32_t saveNumber = 0;
    std::string saveName;
    std::string folderName; // the entry as listed; only breaks ties in the order
};

// "save" or "mpsave", the folder of that kind below the game folder.
const char* saveKindFolder(int saveKind);

// The first nine characters of a folder name as the C runtime's decimal
// conversion reads them: leading white space, one optional sign, the digits
// up to the first non-digit, 0 without digits. A negative value wraps as an
// unsigned 32-bit number.
uint32_t parseSaveNumber(const std::string& folderName);

// The row for a folder entry, or nothing for a name without a hyphen.
std::optional<SaveFolderEntry> saveFolderEntry(const std::string& folderName);

// Row order: by text ignoring ASCII letter case; texts equal that way by
// their bytes (so "Alpha" before "alpha"); equal texts by folder name, which
// for nine-digit names is by save number. Deterministic whatever order the
// file system lists in.
bool saveRowBefore(const SaveFolderEntry& a, const SaveFolderEntry& b);

// The sorted rows of the kind's folder below prefix (a gameFolderPrefix).
// Files with a hyphen are rows too. A missing folder gives none.
// listed, when given, gets every entry of the folder (none when it could
// not be listed).
std::vector<SaveFolderEntry> listSaveFolders(FileStore& store, const std::string& prefix, int saveKind,
                                             std::vector<std::string>* listed = nullptr);

// prefix + "<kind>/" + "/%09u-<name>/Wyrmhold.gam": the doubled separator is
// harmless and kept. Each component is spelled as it is on disk when it
// exists only in another letter case.
std::string savedGamePath(const std::string& prefix, int saveKind, const SaveFolderEntry& row);

// savedGamePath for many rows of one kind: the kind's folder is listed once.
class SavedGamePaths {
public:
    SavedGamePaths(const std::string& prefix, int saveKind);
    // With the kind's folder as already listed.
    SavedGamePaths(const std::string& prefix, int saveKind, FolderNames saves);
    std::string path(const SaveFolderEntry& row) const;

private:
    std::string kindPath_;
    FolderNames saves_;
};

// The logic of the Open Saved Game dialog; the dialog shows rows() and
// mirrors the list's selection with selectRow().
class SavedGamePicker {
public:
    SavedGamePicker(FileStore& store, Messages& messages, std::string gamePath);

    // On opening and on each radio click: rebuilds the rows from disk and
    // selects the first. False when the game path is empty: the message has
    // been shown and the dialog closes as cancelled.
    bool fill(int saveKind);

    int saveKind() const { return saveKind_; }
    const std::vector<SaveFolderEntry>& rows() const { return rows_; }
    // The paths of the rows, from the listing fill made.
    SavedGamePaths paths() const;
    int selectedRow() const { return selected_; }
    void selectRow(int row); // out of range: no selection

    // OK and Repair. False when no row is selected; selectedPath is then unchanged.
    bool buildSelectedPath();
    // OK and double-click: builds the path and takes the row's text as the
    // name. False means the dialog stays open.
    bool accept();

    const std::string& selectedPath() const { return selectedPath_; }
    const std::string& selectedName() const { return selectedName_; }

private:
    FileStore& store_;
    Messages& messages_;
    std::string gamePath_;
    int saveKind_ = kSinglePlayerSaves;
    std::vector<SaveFolderEntry> rows_;
    std::vector<std::string> listed_;
    int selected_ = -1;
    std::string selectedPath_;
    std::string selectedName_;
};

} // namespace wh
