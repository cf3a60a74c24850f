// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "files/DiskFileStore.h"
#include "files/PathCase.h"
#include "files/System.h"
#include "files/UserSettings.h"
#include "sample/SampleFolder.h"

#include <cerrno>

namespace wh::cli {

namespace {

constexpr const char* kUsage = "Usage: saveforge-cli sample DIR\n";

constexpr Option kStoreGamePathOption{"store-game-path"};

// path and every missing folder above it, as mkdir -p makes them. False,
// with the errno value in why, when one cannot be made.
bool makeFolders(const std::string& path, int& why) {
    sys::FileStatus st;
    if (sys::status(path, st)) {
        why = ENOTDIR;
        return st.kind == sys::Kind::Directory;
    }
    const std::string parent = folderOf(path);
    if (parent != path && !makeFolders(parent, why)) return false;
    if (sys::makeFolder(path, 0777) || errno == EEXIST) return true;
    why = errno;
    return false;
}

// Writes every sample file that is not in folder yet. False at the first
// file that cannot be written (failedPath); written lists the files made.
// Paths are joined with the system's separator: on Windows the sample's '/'
// prints as '\\'.
bool writeSampleFolder(const std::string& folder, std::vector<std::string>& written, std::string& failedPath,
                       std::string& reason) {
    DiskFileStore files;
    for (const sample::SampleFile& f : sample::sampleGameFolder()) {
        std::string path = folder, parent;
        for (size_t at = 0;;) {
            const size_t slash = f.path.find('/', at);
            parent = path;
            path = joinPath(path, f.path.substr(at, slash == std::string::npos ? slash : slash - at));
            if (slash == std::string::npos) break;
            at = slash + 1;
        }
        if (sys::exists(path)) continue;
        int why = 0;
        const bool folderMade = makeFolders(parent, why);
        if (!folderMade || !files.replaceFile(path, f.bytes)) {
            failedPath = path;
            reason = folderMade ? files.lastFailure().reason : sys::errorText(why);
            return false;
        }
        written.push_back(path);
    }
    return true;
}

std::string sampleHelp() {
    return std::string(kUsage) +
           ("\nWrites a small sample game folder of synthetic games into DIR to try the editor\n"
            "on: saves in save/ (a full party of six, and a short party led by the player's own\n"
            "character), a multiplayer save in mpsave/ and three exported characters in\n"
            "Characters/. Files already there are kept as they are, so a sample that was\n"
            "edited keeps its edits; remove DIR for a fresh one. Point the editor's Settings >\n"
            "Game Location at DIR.\n");
}

int runSample(const Arguments& parsed) {
    // settings folder, never the user's.
    if (parsed.positional.size() != 1) return usageError("sample takes one DIR.", kUsage);

    // From the bytes: a folder name need not be UTF-8 (on Windows it is).
    std::string dir = sys::absolutePath(parsed.positional[0]);
    if (dir.empty()) dir = parsed.positional[0];
    std::vector<std::string> written;
    std::string failed, reason;
    const bool ok = writeSampleFolder(dir, written, failed, reason);
    for (const std::string& path : written)
        out(path + '\n');
    if (!ok) {
        complainAbout(failed, withReason("Unable to write the file.", reason));
        return kExitFailed;
    }
    // As the editor's exit does, a failed write is not reported.
    std::string unused;
    if (parsed.isSet(kStoreGamePathOption)) storeGamePath(dir, unused);
    return kExitDone;
}

} // namespace

const Command& sampleCommand() {
    static const Command command{
        .name = "sample",
        .summary = "write a sample game folder to try the editor on",
        .usage = kUsage,
        .help = sampleHelp,
        .options = {kStoreGamePathOption},
        .run = runSample,
    };
    return command;
}

} // namespace wh::cli
