// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/CharacterTravel.h"

#include "catalog/CoreText.h"
#include "files/ExportedCharacterList.h"
#include "files/GamePath.h"
#include "files/PathCase.h"
#include "files/RegularFile.h"
#include "files/SavedGameList.h"
#include "files/System.h"
#include "files/TemporaryFiles.h"
#include "files/Utf8.h"
#include "format/ExportedCharacter.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace wh {

namespace {

constexpr uint32_t kHighestSaveNumber = 999999999;
// A folder name holds at most this many bytes; "NNNNNNNNN-" takes ten of them.
constexpr size_t kFolderNameMax = 255;
constexpr size_t kSavePrefixChars = 10;

// The pickers build paths with a doubled separator; a trailing one names no component.
std::string trimmed(std::string path) {
    const size_t root = std::max<size_t>(1, sys::rootLength(path));
    while (path.size() > root && sys::isSeparator(path.back()))
        path.pop_back();
    return path;
}

std::string parentOf(const std::string& path) {
    return trimmed(folderOf(trimmed(path)));
}

std::string lastOf(const std::string& path) {
    return baseName(trimmed(path));
}

// The path from the root, "." and ".." taken away as written: where a file
// lies is judged on the path, not on where links lead. Empty when the
// working folder is unknown.
std::string absolutePath(const std::string& path) {
    return sys::absolutePath(path);
}

// The save or mpsave folder above the save folder path lies in; empty when
// it lies in neither.
std::string saveKindFolderOf(const std::string& path) {
    const std::string kind = parentOf(parentOf(path));
    const std::string name = lastOf(kind);
    if (!equalsIgnoringCase(name, saveKindFolder(kSinglePlayerSaves)) &&
        !equalsIgnoringCase(name, saveKindFolder(kMultiplayerSaves)))
        return {};
    return kind;
}

// Characters the game's platform keeps out of file names, and control characters.
bool forbiddenInName(unsigned char c) {
    return c < 0x20 || c == 0x7F || std::strchr("/\\:*?\"<>|", c) != nullptr;
}

// A space of any kind as the name's last character (UTF-8): the no-break
// space a keyboard slips in looks like the plain one.
bool endsInSpace(const std::string& name) {
    size_t start = name.size() - 1;
    while (start > 0 && (uint8_t(name[start]) & 0xC0) == 0x80)
        --start;
    const size_t length = name.size() - start;
    const uint8_t lead = uint8_t(name[start]);
    const size_t expected = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length != expected) return false;
    uint32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (size_t i = start + 1; i < name.size(); ++i)
        c = c << 6 | (uint8_t(name[i]) & 0x3F);
    return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// A save under way is built in a folder of this name beside the numbered
// ones; with no hyphen in it, no picker takes it for a save.
constexpr const char* kHiddenSavePrefix = ".saveforge.newsave.";

// Some file systems refuse to sync a folder; what is in it is there either way.
void syncFolder(const std::string& folder) {
    sys::syncFolder(folder);
}

std::vector<std::string> namesIn(const std::string& folder, bool& listed) {
    std::vector<std::string> names = sys::folderNames(folder, listed);
    std::sort(names.begin(), names.end());
    return names;
}

// The new save's folder while it is built: hidden, locked by this program
// for as long as it works in it, and gone again unless it was put in place.
class HiddenSave {
public:
    ~HiddenSave() {
        if (!path_.empty() && !placed_) {
            bool listed = false;
            for (const std::string& name : namesIn(path_, listed))
                sys::removeFile(joinPath(path_, name));
            sys::removeFolder(path_);
        }
        if (fd_ >= 0) sys::closeFile(fd_);
    }

    // False with errno set when no folder could be made in kind.
    bool make(const std::string& kind) {
        for (int attempt = 0; attempt < 8; ++attempt) {
            std::string path = joinPath(kind, std::string(kHiddenSavePrefix) + "XXXXXX");
            if (!sys::createTemporaryFolder(path)) return false;
            const int fd = sys::openFolder(path);
            // Another Save As's cleaner can take it between its making and its opening.
            if (fd < 0 && errno == ENOENT) continue;
            if (fd < 0) {
                const int error = errno;
                sys::removeFolder(path);
                errno = error;
                return false;
            }
            // A cleaner that took it before the lock has removed it: make another.
            if (lockAsWriter(fd, path)) {
                fd_ = fd;
                path_ = path;
                return true;
            }
            sys::closeFile(fd);
        }
        errno = EAGAIN;
        return false;
    }

    const std::string& path() const { return path_; }
    int fd() const { return fd_; }
    void placed() { placed_ = true; }

private:
    std::string path_;
    int fd_ = -1;
    bool placed_ = false;
};

// What a Save As killed half-way left in kind, when nobody works in it any more.
void removeAbandonedSaves(const std::string& kind) {
    bool listed = false;
    for (const std::string& name : namesIn(kind, listed))
        if (name.rfind(kHiddenSavePrefix, 0) == 0) removeIfAbandoned(joinPath(kind, name));
}

// Moves from to the name to, only if nothing has that name: two Save As
// never take one number.
bool renameNoReplace(const std::string& from, const std::string& to) {
    return sys::renameNoReplace(from, to);
}

} // namespace

std::string gameFolderOf(const std::string& file) {
    const std::string path = absolutePath(file);
    if (path.empty()) return {};
    const std::string folder = parentOf(path);
    std::string game;
    if (equalsIgnoringCase(lastOf(folder), kCharactersFolder)) {
        game = parentOf(folder);
    } else {
        const std::string kind = saveKindFolderOf(path);
        if (kind.empty()) return {};
        game = parentOf(kind);
    }
    if (game.empty() || game == ".") return {};
    return sys::isSeparator(game.back()) ? game : game + sys::kSeparator;
}

namespace {

// Why the exported character model cannot give its header; empty when it can.
std::string modelRefusal(const std::string& model, const std::vector<uint8_t>& bytes) {
    const ExportFault fault = checkExportedCharacter(bytes);
    if (fault == ExportFault::None) return {};
    return fillText(QT_TRANSLATE_NOOP("wh::CoreText", "%1 cannot give its header to an export: %2"),
                    {model, describeFault(fault)});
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
                refusal =
                    reason.empty()
                        ? fillText(
                              QT_TRANSLATE_NOOP("wh::CoreText",
                                                "%1 cannot give its header to an export: it cannot be read."),
                              {path})
                        : fillText(QT_TRANSLATE_NOOP(
                                       "wh::CoreText",
                                       "%1 cannot give its header to an export: it cannot be read (%2)."),
                                   {path, reason});
            } else {
                refusal = modelRefusal(path, bytes);
            }
        } catch (const std::bad_alloc&) {
            refusal = fillText(
                QT_TRANSLATE_NOOP("wh::CoreText",
                                  "%1 cannot give its header to an export: it is too large to read."),
                {path});
        }
        if (refusal.empty()) {
            model.path = path;
            break;
        }
        model.notes.push_back(
            fillText(QT_TRANSLATE_NOOP("wh::CoreText", "%1 It was passed over."), {refusal}));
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
            messages.warnWithDetail(
                QT_TRANSLATE_NOOP("wh::CoreText",
                                  "Unable to read the exported character to take the header from."),
                failureDetail(model, files.lastFailure()));
            return false;
        }
        if (const std::string refusal = modelRefusal(model, header); !refusal.empty()) {
            messages.warn(refusal);
            return false;
        }
        const std::vector<uint8_t> bytes =
            writeExportFromModel(header, doc.characterName(i), doc.partyBuffers()[size_t(i)].data);
        if (sys::exists(out) &&
            messages.show(
                fillText(QT_TRANSLATE_NOOP("wh::CoreText", "%1 already exists. Overwrite it?"), {out}),
                kAppTitle, MsgButtons::YesNoDefaultNo, MsgIcon::Warning) != MsgAnswer::Yes)
            return false;
        if (!files.replaceFile(out, bytes)) {
            // A refusal of the backup step speaks for itself.
            const FileFailure failure = files.lastFailure();
            if (failure.fault == FileFault::HookRefused)
                messages.warn(failure.hookText);
            else
                messages.warnWithDetail(
                    QT_TRANSLATE_NOOP("wh::CoreText", "Unable to write the exported character."),
                    failureDetail(out, files.lastFailure()));
            return false;
        }
    } catch (const std::bad_alloc&) {
        messages.warn(QT_TRANSLATE_NOOP("wh::CoreText", "Unable to allocate memory."));
        return false;
    }
    messages.inform(QT_TRANSLATE_NOOP("wh::CoreText", "Character Exported."));
    return true;
}

std::string saveNameRefusal(const std::string& name) {
    if (name.find_first_not_of(' ') == std::string::npos)
        return QT_TRANSLATE_NOOP("wh::CoreText", "A save needs a name.");
    for (unsigned char c : name)
        if (forbiddenInName(c))
            return QT_TRANSLATE_NOOP("wh::CoreText",
                                     "A save's name cannot hold / \\ : * ? \" < > | or control characters.");
    if (name.back() == '.' || endsInSpace(name))
        return QT_TRANSLATE_NOOP("wh::CoreText", "A save's name cannot end in a dot or a space.");
    if (name.size() > kFolderNameMax - kSavePrefixChars)
        return fillText(QT_TRANSLATE_NOOP("wh::CoreText", "A save's name can be at most %1 bytes long."),
                        {std::to_string(kFolderNameMax - kSavePrefixChars)});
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
        messages.warn(QT_TRANSLATE_NOOP(
            "wh::CoreText",
            "Save As New Game makes a new saved game; an exported character is saved with Save."));
        return false;
    }
    if (const std::string refusal = saveNameRefusal(name); !refusal.empty()) {
        messages.warn(refusal);
        return false;
    }
    const std::string file = absolutePath(doc.path());
    const std::string source = parentOf(file);
    const std::string kind = saveKindFolderOf(file);
    if (kind.empty() || gameFolderOf(file).empty()) {
        messages.warn(QT_TRANSLATE_NOOP(
            "wh::CoreText",
            "Save As New Game needs a saved game that lies in a save or mpsave folder of the game."));
        return false;
    }
    const auto noNumberLeft = [&] {
        messages.warn(
            fillText(QT_TRANSLATE_NOOP("wh::CoreText", "There is no save number left in %1."), {kind}));
    };
    if (!nextSaveNumber(files, kind)) {
        noNumberLeft();
        return false;
    }
    const auto cannotMake = [&](const std::string& folder) {
        messages.warnWithDetail(
            QT_TRANSLATE_NOOP("wh::CoreText", "Unable to make the folder of the new save."),
            failureDetail(folder, {FileFault::WriteFailed, sys::errorText(errno)}));
    };

    // Built where nobody looks and put in place whole at the end, so a kill
    // leaves no half-made save; what one left is cleared first.
    removeAbandonedSaves(kind);
    HiddenSave hidden;
    if (!hidden.make(kind)) {
        cannotMake(kind);
        return false;
    }
    const std::string gameFile = lastOf(file);
    bool listed = false;
    const std::vector<std::string> names = namesIn(source, listed);
    if (!listed) {
        messages.warnWithDetail(QT_TRANSLATE_NOOP("wh::CoreText", "Unable to list the files of the save."),
                                source);
        return false;
    }
    std::vector<std::string> skipped;
    try {
        for (const std::string& entry : names) {
            // A save under way in the source leaves its temporary there; it is nobody's file to copy.
            if (entry == gameFile || entry.find(".saveforge-tmp-") != std::string::npos) continue;
            const std::string from = joinPath(source, entry);
            std::string why;
            switch (copyRegularFile(from, joinPath(hidden.path(), entry), why)) {
            case Copied::Done:
            case Copied::Gone:
                break;
            case Copied::NotRegular: {
                // Subfolders are not part of a save; anything else is said.
                sys::FileStatus st;
                if (!sys::status(from, st) || st.kind != sys::Kind::Directory || !sys::linkStatus(from, st) ||
                    st.kind == sys::Kind::Link)
                    skipped.push_back(entry);
                break;
            }
            case Copied::Failed:
                messages.warnWithDetail(QT_TRANSLATE_NOOP("wh::CoreText", "Unable to copy the save's files."),
                                        failureDetail(from, {FileFault::ReadFailed, why}));
                return false;
            }
        }
    } catch (const std::bad_alloc&) {
        messages.warn(QT_TRANSLATE_NOOP("wh::CoreText", "Unable to allocate memory."));
        return false;
    }

    sys::FileStatus sourceGame, sourceFolder;
    const bool gameMode = sys::status(file, sourceGame);
    const bool folderMode = sys::status(source, sourceFolder);
    const std::string built = joinPath(hidden.path(), gameFile);
    std::string target;
    // The number is claimed by the rename itself: one taken meanwhile by
    // another Save As makes the rename fail, and the next number is tried.
    auto place = [&]() -> std::optional<std::string> {
        if (gameMode) sys::setMode(built, sourceGame.mode & 0777);
        syncFolder(hidden.path());
        if (folderMode) sys::setMode(hidden.fd(), sourceFolder.mode);
        for (;;) {
            const auto number = nextSaveNumber(files, kind);
            if (!number) {
                sys::setMode(hidden.fd(), 0700);
                noNumberLeft();
                return std::nullopt;
            }
            char digits[16];
            std::snprintf(digits, sizeof digits, "%09u", unsigned(*number));
            const std::string folder = joinPath(kind, digits + ("-" + name));
            if (renameNoReplace(hidden.path(), folder)) {
                hidden.placed();
                target = joinPath(folder, gameFile);
                break;
            }
            if (errno != EEXIST && errno != ENOTEMPTY) {
                cannotMake(folder);
                sys::setMode(hidden.fd(), 0700);
                return std::nullopt;
            }
        }
        syncFolder(kind);
        if (ReplaceHook* hook = files.replaceHook()) hook->moved(built, target);
        return target;
    };
    if (!doc.saveAs(built, name, place)) return false;
    if (!skipped.empty()) {
        std::string list;
        for (const std::string& entry : skipped)
            list += (list.empty() ? "" : ", ") + entry;
        messages.warnWithDetail(
            QT_TRANSLATE_NOOP("wh::CoreText", "What is not a regular file was left out of the new save."),
            list);
    }
    newPath = target;
    return true;
}

} // namespace wh
