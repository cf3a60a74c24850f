// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/FileAccess.h"
#include "cli/JsonWriter.h"
#include "cli/ListingJson.h"
#include "cli/Output.h"
#include "files/DiskFileStore.h"
#include "files/GamePath.h"
#include "files/SavedGameList.h"

namespace wh::cli {

void writeSaves(JsonWriter& w, const std::vector<SaveFolderEntry>& rows, const SavedGamePaths& paths) {
    w.beginArray();
    for (const SaveFolderEntry& row : rows) {
        w.beginObject();
        // Folder names are file-system names, not game text.
        w.path("name", row.saveName);
        w.number("number", int64_t(row.saveNumber));
        w.path("path", tidyPath(paths.path(row)));
        w.endObject();
    }
    w.endArray();
}

namespace {

constexpr const char* kUsage = "Usage: saveforge-cli saves GAMEFOLDER [--multiplayer]\n";

constexpr Option kMultiplayerOption{"multiplayer"};

std::string savesHelp() {
    return std::string(kUsage) +
           ("\nLists the saved games below GAMEFOLDER as the Open Saved Game dialog does, in its\n"
            "order, as JSON: [{\"name\", \"number\", \"path\"}], each row's name, save number and\n"
            "the path of its game file (printed without doubled separators).\n\n"
            "Options:\n"
            "  --multiplayer  the multiplayer saves (mpsave) instead of the single-player ones\n"
            "  --json         accepted; the output is JSON already\n");
}

int runSaves(const Arguments& parsed) {
    if (parsed.positional.size() != 1) return usageError("saves takes one GAMEFOLDER.", kUsage);

    // An empty game folder has no saves; a missing one is a mistake.
    const std::string& folder = parsed.positional[0];
    // A blank path is the picker's to refuse, in its own words.
    if (!gameFolderPrefix(folder).empty() && !checkFolder(folder)) return kExitFailed;
    DiskFileStore files;
    CliMessages messages(std::string(), CliMessages::YesNo::AnswerNo, false);
    SavedGamePicker picker(files, messages, folder);
    const int kind = parsed.isSet(kMultiplayerOption) ? kMultiplayerSaves : kSinglePlayerSaves;
    if (!picker.fill(kind)) return kExitFailed;
    JsonWriter w;
    writeSaves(w, picker.rows(), picker.paths());
    w.print();
    return kExitDone;
}

} // namespace

const Command& savesCommand() {
    static const Command command{
        .name = "saves",
        .summary = "the saved games of a game folder (JSON)",
        .usage = kUsage,
        .help = savesHelp,
        .options = {kMultiplayerOption, kJsonOption},
        .run = runSaves,
    };
    return command;
}

} // namespace wh::cli
