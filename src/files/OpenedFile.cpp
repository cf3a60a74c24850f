// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/OpenedFile.h"

#include "files/ExportedCharacterList.h"
#include "files/GamePath.h"
#include "files/SavedGameList.h"
#include "files/Utf8.h"

namespace wh {

namespace {

// Either separator: a path typed on Windows may use both.
constexpr char kSeparators[] = {'/', kPathSeparator, '\0'};

std::string lastComponent(const std::string& path) {
    const size_t slash = path.find_last_of(kSeparators);
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string parentFolderName(const std::string& path) {
    const size_t slash = path.find_last_of(kSeparators);
    return slash == std::string::npos ? std::string() : lastComponent(path.substr(0, slash));
}

} // namespace

bool isExportedCharacterFile(const std::string& path) {
    return path.size() >= 4 && lowerAscii(path.substr(path.size() - 4)) == ".chr";
}

std::string pickerNameOf(DiskFileStore& store, const std::string& path, bool exported) {
    std::string name;
    if (exported) {
        // The game's Latin-1, made UTF-8 like the file names it stands beside.
        if (readExportName(store, path, name) && !name.empty()) {
            std::string utf8;
            for (unsigned char c : name)
                appendUtf8(utf8, c);
            return utf8;
        }
    } else if (auto row = saveFolderEntry(parentFolderName(path)); row && !row->saveName.empty()) {
        return row->saveName;
    }
    return lastComponent(path);
}

} // namespace wh
