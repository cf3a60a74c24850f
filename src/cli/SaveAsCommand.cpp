// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/FileAccess.h"
#include "cli/Output.h"
#include "cli/TravelCommon.h"
#include "files/Backups.h"
#include "files/CharacterTravel.h"

namespace wh::cli {

namespace {

constexpr const char* kUsage = "Usage: saveforge-cli save-as FILE NAME [--yes] [--quiet]\n";

std::string saveAsHelp() {
    return std::string(kUsage) +
           ("\nCopies the saved game FILE into a new save of the same save or mpsave folder, as\n"
            "the editor's File > Save As New Game... does: the folder NNNNNNNNN-NAME, its number\n"
            "the highest there plus 1 (the numbers read as the editor's picker reads them),\n"
            "every other regular file of FILE's folder copied along with its permissions, and\n"
            "the game file written as Save writes it. It is built under a hidden name and\n"
            "renamed into place whole: a kill leaves no half-made save, and two at once take\n"
            "numbers of their own. FILE and its folder are not touched. NAME cannot be empty,\n"
            "hold / \\ : * ? \" < > | or control characters, end in a dot or a space, or be\n"
            "longer than 245 bytes. Subfolders of FILE's folder are not copied; links, FIFOs,\n"
            "sockets and devices are not either, and are named on standard error.\n"
            "--yes answers Yes to the editor's record-length warning when FILE opens.\n\n"
            "Output (standard output): the new game file's path, one line. No JSON.\n\n"
            "Exit codes: 0 made; 1 not made (FILE in no save folder, no number left, a write\n"
            "that failed: nothing new is left behind); 2 bad usage or a NAME that cannot be a\n"
            "save's name.\n\n"
            "Options:\n"
            "  --yes          answer Yes to the record-length warning\n"
            "  -q, --quiet    accepted; the path is the only output on success\n");
}

int runSaveAs(const Arguments& parsed) {
    if (parsed.positional.size() != 2) return usageError("save-as takes FILE and NAME.", kUsage);
    const std::string& path = parsed.positional[0];
    const std::string& name = parsed.positional[1];
    if (const std::string refusal = saveNameRefusal(name); !refusal.empty()) {
        complainAbout(path, fromGame(refusal));
        return kExitUsage;
    }

    OpenedFile opened(path, parsed.isSet(kYesOption));
    CWHEditDoc& doc = opened.doc;
    if (!opened.open(path)) return kExitFailed;
    std::string made;
    if (!saveAsNewGame(doc, name, made)) return kExitFailed;
    out(tidyPath(made) + '\n');
    return kExitDone;
}

} // namespace

const Command& saveAsCommand() {
    static const Command command{
        .name = "save-as",
        .summary = "copy a saved game into the next numbered save",
        .usage = kUsage,
        .help = saveAsHelp,
        .options = {kYesOption, kQuietOption},
        .run = runSaveAs,
    };
    return command;
}

} // namespace wh::cli
