// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/CharacterTravel.h"

#include "files/ExportedCharacterList.h"
#include "files/GamePath.h"
#include "files/PathCase.h"
#include "files/SavedGameList.h"
#include "files/Utf8.h"
#include "format/ExportedCharacter.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace wh {

namespace {

constexpr uint32_t kHighestSaveNumber = 999999999;
// A folder name holds at most this many bytes; "NNNNNNNNN-" takes ten of them.
constexpr size_t kFolderNameMax = 255;
constexpr size_t kSavePrefixChars = 10;

// The pickers build paths with a doubled separator; a trailing one names no component.
std::string trimmed(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string parentOf(const std::string& path) {
    return trimmed(folderOf(trimmed(path)));
}

std::string lastOf(const std::string& path) {
    return baseName(trimmed(path));
}

bool exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Characters the game's platform keeps out of file names, and control characters.
bool forbiddenInName(unsigned char c) {
    return c < 0x20 || c == 0x7F || std::strchr("/\\:*?\"<>|", c) != nullptr;
}

} // namespace

std::string gameFolderOf(const std::string& file) {
    const std::string folder = parentOf(file);
    std::string game;
    if (equalsIgnoringCase(lastOf(folder), kCharactersFolder)) {
        game = parentOf(folder);
    } else {
        const std::string kind = parentOf(folder);
        const std::string kindName = lastOf(kind);
        if (!equalsIgnoringCase(kindName, saveKindFolder(kSinglePlayerSaves)) &&
            !equalsIgnoringCase(kindName, saveKindFolder(kMultiplayerSaves)))
            return {};
        game = parentOf(kind);
    }
    if (game.empty() || game == ".") return {};
    return game.back() == '/' ? game : game + '/';
}

namespace {

// Why the exported character model cannot give its header; empty when it can.
std::string modelRefusal(const std::string& model, const std::vector<uint8_t>& bytes) {
    const ExportFault fault = checkExportedCharacter(bytes);
    if (fault == ExportFault::None) return {};
    return model + " cannot give its header to an export: " + describeFault(fault);
}

} // namespace

ExportModel firstExportedCharacter(FileStore& store, const std::string& folder) {
    ExportModel model;
    std::vector<DirEntry> entries;
    if (!store.listFolder(folder, "*.chr", entries)) return model;
    std::erase_if(entries, [](const DirEntry& e) { return e.isDirectory; });
    std::sort(entries.begin(), entries.end(), [](const DirEntry& a, const DirEntry& b) {
        const std::string ka = lowerAscii(a.name), kb = lowerAscii(b.name);
        return ka != kb ? ka < kb : a.name < b.name;
    });
    for (const DirEntry& e : entries) {
        const std::string path = joinPath(folder, e.name);
        std::vector<uint8_t> bytes;
        std::string refusal;
        try {
            if (!store.readFile(path, bytes)) {
                const std::string reason = store.lastFailure().reason;
                refusal = path + " cannot give its header to an export: it cannot be read" +
                          (reason.empty() ? "." : " (" + reason + ").");
            } else {
                refusal = modelRefusal(path, bytes);
            }
        } catch (const std::bad_alloc&) {
            refusal = path + " cannot give its header to an export: it is too large to read.";
        }
        if (refusal.empty()) {
            model.path = path;
            break;
        }
        model.notes.push_back(refusal + " It was passed over.");
    }
    return model;
}

std::string exportFileName(const std::string& characterName) {
    std::string name;
    for (unsigned char c : capitalizeName(characterName)) {
        // C1 controls are as invisible in a file name as C0 ones.
        if (forbiddenInName(c) || (c >= 0x80 && c < 0xA0))
            name += '_';
        else
            appendUtf8(name, char32_t(c));
    }
    if (name.empty() || name == "." || name == "..") name = "Character";
    return name + ".chr";
}

bool exportCharacter(CWHEditDoc& doc, int i, const std::string& out, const ExportModel& exportModel) {
    Messages& messages = doc.messages();
    FileStore& files = doc.files();
    if (!doc.isOpen() || i < 0 || i >= doc.characterCount() || doc.partyBuffers()[size_t(i)].empty())
        return false;
    for (const std::string& note : exportModel.notes)
        messages.warn(note);
    const std::string& model = exportModel.path;
    if (model.empty()) {
        messages.warn(kNoExportModel);
        return false;
    }
    std::vector<uint8_t> header;
    try {
        if (!files.readFile(model, header)) {
            messages.warnWithDetail("Unable to read the exported character to take the header from.",
                                    failureDetail(model, files.lastFailure()));
            return false;
        }
        if (const std::string refusal = modelRefusal(model, header); !refusal.empty()) {
            messages.warn(refusal);
            return false;
        }
        const std::vector<uint8_t> bytes =
            writeExportFromModel(header, doc.characterName(i), doc.partyBuffers()[size_t(i)].data);
        if (exists(out) && messages.show(out + " already exists. Overwrite it?", kAppTitle,
                                         MsgButtons::YesNoDefaultNo, MsgIcon::Warning) != MsgAnswer::Yes)
            return false;
        if (!files.replaceFile(out, bytes)) {
            // A refusal of the backup step speaks for itself.
            const FileFailure failure = files.lastFailure();
            if (failure.fault == FileFault::HookRefused)
                messages.warn(failure.hookText);
            else
                messages.warnWithDetail("Unable to write the exported character.",
                                        failureDetail(out, files.lastFailure()));
            return false;
        }
    } catch (const std::bad_alloc&) {
        messages.warn("Unable to allocate memory.");
        return false;
    }
    messages.inform("Character Exported.");
    return true;
}

std::string saveNameRefusal(const std::string& name) {
    if (name.find_first_not_of(' ') == std::string::npos) return "A save needs a name.";
    for (unsigned char c : name)
        if (forbiddenInName(c)) return "A save's name cannot hold / \\ : * ? \" < > | or control characters.";
    if (name.back() == '.' || name.back() == ' ') return "A save's name cannot end in a dot or a space.";
    if (name.size() > kFolderNameMax - kSavePrefixChars)
        return "A save's name can be at most " + std::to_string(kFolderNameMax - kSavePrefixChars) +
               " bytes long.";
    return {};
}

std::optional<uint32_t> nextSaveNumber(FileStore& store, const std::string& kindFolder) {
    std::vector<DirEntry> entries;
    uint32_t highest = 0;
    if (store.listFolder(kindFolder, "*.*", entries)) {
        for (const DirEntry& e : entries) {
            const auto row = saveFolderEntry(e.name);
            // A number that is not nine digits (a sign read as wrapping) names no save of ours.
            if (row && row->saveNumber <= kHighestSaveNumber) highest = std::max(highest, row->saveNumber);
        }
    }
    if (highest >= kHighestSaveNumber) return std::nullopt;
    return highest + 1;
}

bool saveAsNewGame(CWHEditDoc& doc, const std::string& name, std::string& newPath) {
    Messages& messages = doc.messages();
    FileStore& files = doc.files();
    if (!doc.isOpen()) return false;
    if (doc.isExportedCharacter()) {
        messages.warn("Save As New Game makes a new saved game; an exported character is saved with Save.");
        return false;
    }
    if (const std::string refusal = saveNameRefusal(name); !refusal.empty()) {
        messages.warn(refusal);
        return false;
    }
    const std::string source = parentOf(doc.path());
    const std::string kind = parentOf(source);
    if (gameFolderOf(doc.path()).empty()) {
        messages.warn(
            "Save As New Game needs a saved game that lies in a save or mpsave folder of the game.");
        return false;
    }
    const auto number = nextSaveNumber(files, kind);
    if (!number) {
        messages.warn("There is no save number left in " + kind + ".");
        return false;
    }
    char digits[16];
    std::snprintf(digits, sizeof digits, "%09u", unsigned(*number));
    const std::string folder = joinPath(kind, digits + ("-" + name));
    if (::mkdir(folder.c_str(), 0777) != 0) {
        messages.warnWithDetail("Unable to make the folder of the new save.",
                                failureDetail(folder, {FileFault::WriteFailed, std::strerror(errno)}));
        return false;
    }

    // Whatever fails, the new folder goes again with what was put in it.
    std::vector<std::string> made;
    auto undo = [&] {
        for (const std::string& f : made)
            ::unlink(f.c_str());
        ::rmdir(folder.c_str());
    };
    const std::string gameFile = lastOf(doc.path());
    std::vector<DirEntry> entries;
    if (!files.listFolder(source, "*", entries)) {
        messages.warnWithDetail("Unable to list the files of the save.", source);
        undo();
        return false;
    }
    try {
        for (const DirEntry& e : entries) {
            // A save under way in the source leaves its temporary there; it is nobody's file to copy.
            if (e.isDirectory || e.name == gameFile || e.name.find(".saveforge-tmp-") != std::string::npos)
                continue;
            const std::string from = joinPath(source, e.name), to = joinPath(folder, e.name);
            std::vector<uint8_t> bytes;
            if (!files.readFile(from, bytes)) {
                messages.warnWithDetail("Unable to copy the save's files.",
                                        failureDetail(from, files.lastFailure()));
                undo();
                return false;
            }
            if (!files.replaceFile(to, bytes)) {
                messages.warnWithDetail("Unable to copy the save's files.",
                                        failureDetail(to, files.lastFailure()));
                undo();
                return false;
            }
            made.push_back(to);
        }
    } catch (const std::bad_alloc&) {
        messages.warn("Unable to allocate memory.");
        undo();
        return false;
    }
    const std::string target = joinPath(folder, gameFile);
    if (!doc.saveAs(target, name)) {
        undo();
        return false;
    }
    newPath = target;
    return true;
}

} // namespace wh
