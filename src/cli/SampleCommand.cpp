// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "files/DiskFileStore.h"
#include "files/UserSettings.h"
#include "sample/SampleFolder.h"

#include <filesystem>
#include <system_error>

namespace wh::cli {

namespace {

constexpr const char* kUsage = "Usage: saveforge-cli sample DIR\n";

constexpr Option kStoreGamePathOption{"store-game-path"};

// Writes every sample file that is not in folder yet. False at the first
// file that cannot be written (failedPath); written lists the files made.
bool writeSampleFolder(const std::string& folder, std::vector<std::string>& written, std::string& failedPath,
                       std::string& reason) {
    namespace fs = std::filesystem;
    DiskFileStore files;
    for (const sample::SampleFile& f : sample::sampleGameFolder()) {
        const fs::path path = fs::path(folder) / f.path;
        std::error_code ec;
        if (fs::exists(path, ec)) continue;
        fs::create_directories(path.parent_path(), ec);
        if (ec || !files.replaceFile(path.string(), f.bytes)) {
            failedPath = path.string();
            reason = ec ? ec.message() : files.lastFailure().reason;
            return false;
        }
        written.push_back(path.string());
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

    // From the bytes: a folder name need not be UTF-8.
    std::error_code ec;
    std::string dir = std::filesystem::absolute(parsed.positional[0], ec).lexically_normal().string();
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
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
