// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Commands.h"
#include "cli/JsonWriter.h"
#include "cli/Output.h"
#include "files/GamePath.h"
#include "files/UserSettings.h"

namespace wh::cli {

namespace {

constexpr const char* kUsage = "Usage: saveforge-cli game-path [--json]\n";

std::string gamePathHelp() {
    return std::string(kUsage) +
           ("\nPrints the game folder the editor would use and where it came from: the settings,\n"
            "else the game's registration in $WINEPREFIX (and nowhere else when it is set),\n"
            "~/.wine, Steam's Proton prefixes (also in every Steam library folder), Lutris,\n"
            "Bottles and PlayOnLinux prefixes, in that order. Exit 0 when found, 1 when not.\n\n"
            "Options:\n"
            "  --json  as JSON: found, gamePath, source and, for a Wine prefix, prefix\n");
}

int runGamePath(const Arguments& parsed) {
    if (!parsed.positional.empty()) return usageError("game-path takes no arguments.", kUsage);

    const auto found = locateGame(storedGamePath(), true);
    // A blank setting is what the editor would use, and the pickers refuse it.
    const bool usable = found && !gameFolderPrefix(found->folder).empty();
    if (parsed.isSet(kJsonOption)) {
        JsonWriter w;
        w.beginObject();
        w.boolean("found", usable);
        if (found) {
            w.path("gamePath", shown(found->folder));
            if (!found->prefix.empty()) w.path("prefix", shown(found->prefix));
            w.latin1("source", gameSourceName(found->source));
        }
        w.endObject();
        w.print();
    } else if (usable) {
        std::string from = std::string("from ") + gameSourceText(found->source);
        if (!found->prefix.empty()) from += ": " + shown(found->prefix);
        out(shown(found->folder) + '\n' + from + '\n');
    }
    if (!found) {
        err("saveforge-cli: no game folder: the settings hold none and no Wine prefix "
            "holds the game's registration.\n");
        return kExitFailed;
    }
    if (!usable) {
        err("saveforge-cli: the game path in the settings is blank; set it under "
            "Settings > Game Location.\n");
        return kExitFailed;
    }
    return kExitDone;
}

} // namespace

const Command& gamePathCommand() {
    static const Command command{
        .name = "game-path",
        .summary = "the game folder the editor would use, and where it came from",
        .usage = kUsage,
        .help = gamePathHelp,
        .options = {kJsonOption},
        .run = runGamePath,
    };
    return command;
}

} // namespace wh::cli
