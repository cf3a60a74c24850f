// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/FileAccess.h"
#include "cli/JsonWriter.h"
#include "cli/ListingJson.h"
#include "cli/Output.h"
#include "files/DiskFileStore.h"
#include "files/ExportedCharacterList.h"
#include "files/GamePath.h"
#include "files/TimeText.h"

namespace wh::cli {

namespace {

constexpr const char* kUsage = "Usage: saveforge-cli characters GAMEFOLDER\n";

std::string charactersHelp() {
    return std::string(kUsage) +
           ("\nLists the exported characters in GAMEFOLDER's Characters folder as the Open\n"
            "Exported Character dialog does, in its order, as JSON: [{\"file\", \"characterName\",\n"
            "\"lastModified\", \"lastModifiedUtc\", \"path\"}], each file (lower-cased), the\n"
            "character name stored in it, its last-modified time as the dialog shows it (UTC)\n"
            "and in ISO 8601, and its path.\n\n"
            "Options:\n"
            "  --json  accepted; the output is JSON already\n");
}

int runCharacters(const Arguments& parsed) {
    if (parsed.positional.size() != 1) return usageError("characters takes one GAMEFOLDER.", kUsage);

    const std::string& folder = parsed.positional[0];
    // A blank path is the picker's to refuse, in its own words.
    if (!gameFolderPrefix(folder).empty() && !checkFolder(folder)) return kExitFailed;
    DiskFileStore files;
    CliMessages messages(std::string(), CliMessages::YesNo::AnswerNo, false);
    ExportedCharacterPicker picker(files, messages, folder);
    if (!picker.open()) return kExitFailed;
    JsonWriter w;
    w.beginArray();
    for (const ExportedCharacterRow& row : picker.rows()) {
        w.beginObject();
        w.latin1("characterName", row.characterName);
        w.path("file", row.fileName);
        // Both times are digits and signs: the same as text and as bytes.
        w.path("lastModified", row.lastModified);
        w.latin1("lastModifiedUtc", isoDateTimeUtc(row.lastWriteUtc));
        w.path("path", tidyPath(picker.folder() + row.diskName));
        w.endObject();
    }
    w.endArray();
    w.print();
    return kExitDone;
}

} // namespace

const Command& charactersCommand() {
    static const Command command{
        .name = "characters",
        .summary = "the exported characters of a game folder (JSON)",
        .usage = kUsage,
        .help = charactersHelp,
        .options = {kJsonOption},
        .run = runCharacters,
    };
    return command;
}

} // namespace wh::cli
