// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/SavedGameList.h"

#include "files/GamePath.h"
#include "files/PathCase.h"

#include <algorithm>
#include <charconv>

namespace wh {

namespace {

unsigned char foldAscii(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
}

int compareIgnoringCase(const std::string& a, const std::string& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = foldAscii((unsigned char)a[i]), y = foldAscii((unsigned char)b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// One string that orders as saveRowBefore does, compared with memcmp: the
// text folded, the text, the folder name, each ended by a NUL, which no
// file name holds (so a shorter text still comes first).
std::string sortKey(const SaveFolderEntry& e) {
    std::string key;
    key.reserve(2 * e.saveName.size() + e.folderName.size() + 3);
    for (char c : e.saveName)
        key += char(foldAscii((unsigned char)c));
    key += '\0';
    key += e.saveName;
    key += '\0';
    key += e.folderName;
    key += '\0';
    return key;
}

bool isCSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

const char* saveKindFolder(int saveKind) {
    return saveKind == kMultiplayerSaves ? "mpsave" : "save";
}

uint32_t parseSaveNumber(const std::string& folderName) {
    const std::string s = folderName.substr(0, 9);
    size_t i = 0;
    while (i < s.size() && isCSpace(s[i]))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    // At most nine digits, so no overflow is possible.
    uint32_t value = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        value = value * 10 + uint32_t(s[i] - '0');
    return negative ? uint32_t(0) - value : value;
}

std::optional<SaveFolderEntry> saveFolderEntry(const std::string& folderName) {
    if (folderName.find('-') == std::string::npos) return std::nullopt;
    SaveFolderEntry e;
    e.saveNumber = parseSaveNumber(folderName);
    e.saveName = folderName.size() > 10 ? folderName.substr(10) : std::string();
    e.folderName = folderName;
    return e;
}

bool saveRowBefore(const SaveFolderEntry& a, const SaveFolderEntry& b) {
    if (int c = compareIgnoringCase(a.saveName, b.saveName)) return c < 0;
    if (a.saveName != b.saveName) return a.saveName < b.saveName;
    return a.folderName < b.folderName;
}

std::vector<SaveFolderEntry> listSaveFolders(FileStore& store, const std::string& prefix, int saveKind,
                                             std::vector<std::string>* listed) {
    std::vector<SaveFolderEntry> rows;
    std::vector<DirEntry> entries;
    if (listed) listed->clear();
    const std::string folder = pathOnDisk(prefix, {saveKindFolder(saveKind)});
    if (!store.listFolder(folder, "*.*", entries)) return rows;
    std::vector<std::string> keys;
    keys.reserve(entries.size());
    for (DirEntry& e : entries) {
        if (auto row = saveFolderEntry(e.name)) {
            keys.push_back(sortKey(*row));
            rows.push_back(std::move(*row));
        }
        if (listed) listed->push_back(std::move(e.name));
    }
    std::vector<uint32_t> order(rows.size());
    for (uint32_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return keys[a] < keys[b]; });
    std::vector<SaveFolderEntry> sorted;
    sorted.reserve(rows.size());
    for (uint32_t i : order)
        sorted.push_back(std::move(rows[i]));
    return sorted;
}

std::string savedGamePath(const std::string& prefix, int saveKind, const SaveFolderEntry& row) {
    return SavedGamePaths(prefix, saveKind).path(row);
}

SavedGamePaths::SavedGamePaths(const std::string& prefix, int saveKind)
    : kindPath_(prefix + nameOnDisk(prefix, saveKindFolder(saveKind))), saves_(kindPath_) {}

SavedGamePaths::SavedGamePaths(const std::string& prefix, int saveKind, FolderNames saves)
    : kindPath_(prefix + nameOnDisk(prefix, saveKindFolder(saveKind))), saves_(std::move(saves)) {}

std::string SavedGamePaths::path(const SaveFolderEntry& row) const {
    // "%09u-NAME", by hand: this runs for every row of a listing.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, row.saveNumber).ptr;
    const size_t length = size_t(end - digits);
    std::string name;
    name.reserve(10 + row.saveName.size());
    if (length < 9) name.append(9 - length, '0');
    name.append(digits, length);
    name += '-';
    name += row.saveName;
    const std::string saveFolder = saves_.onDisk(name);
    const std::string gameFile = nameOnDisk(joinPath(kindPath_, saveFolder), kGameFileName);
    std::string path;
    path.reserve(kindPath_.size() + saveFolder.size() + gameFile.size() + 3);
    path += kindPath_;
    path += kPathSeparator;
    path += kPathSeparator;
    path += saveFolder;
    path += kPathSeparator;
    path += gameFile;
    return path;
}

SavedGamePicker::SavedGamePicker(FileStore& store, Messages& messages, std::string gamePath)
    : store_(store), messages_(messages), gamePath_(std::move(gamePath)) {}

bool SavedGamePicker::fill(int saveKind) {
    saveKind_ = saveKind;
    const std::string prefix = gameFolderPrefix(gamePath_);
    if (prefix.empty()) {
        messages_.warn(kMsgSavesNoGamePath);
        return false;
    }
    rows_ = listSaveFolders(store_, prefix, saveKind_, &listed_);
    selected_ = rows_.empty() ? -1 : 0;
    return true;
}

SavedGamePaths SavedGamePicker::paths() const {
    const std::string prefix = gameFolderPrefix(gamePath_);
    // Not listed: the folder is missing, and so is every row.
    if (listed_.empty()) return SavedGamePaths(prefix, saveKind_);
    return SavedGamePaths(prefix, saveKind_, FolderNames(listed_));
}

void SavedGamePicker::selectRow(int row) {
    selected_ = (row >= 0 && size_t(row) < rows_.size()) ? row : -1;
}

bool SavedGamePicker::buildSelectedPath() {
    if (selected_ < 0) return false;
    selectedPath_ = savedGamePath(gameFolderPrefix(gamePath_), saveKind_, rows_[size_t(selected_)]);
    return true;
}

bool SavedGamePicker::accept() {
    if (!buildSelectedPath()) return false;
    selectedName_ = rows_[size_t(selected_)].saveName;
    return true;
}

} // namespace wh
