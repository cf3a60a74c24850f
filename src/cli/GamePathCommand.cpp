// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Commands.h"
#include "cli/Output.h"
#include "files/GamePath.h"
#include "settings/Settings.h"

#include <QJsonObject>

namespace wh::cli {

namespace {

constexpr const char* kUsage = "Usage: saveforge-cli game-path [--json]\n";

QString gamePathHelp() {
    return QLatin1String(kUsage) +
           QStringLiteral(
               "\nPrints the game folder the editor would use and where it came from: the settings,\n"
               "else the game's registration in $WINEPREFIX (and nowhere else when it is set),\n"
               "~/.wine, Steam's Proton prefixes (also in every Steam library folder), Lutris,\n"
               "Bottles and PlayOnLinux prefixes, in that order. Exit 0 when found, 1 when not.\n\n"
               "Options:\n"
               "  --json  as JSON: found, gamePath, source and, for a Wine prefix, prefix\n");
}

int runGamePath(const Arguments& parsed) {
    if (!parsed.positional.isEmpty())
        return usageError(QStringLiteral("game-path takes no arguments."), QLatin1String(kUsage));

    const auto found = locateGamePath();
    // A blank setting is what the editor would use, and the pickers refuse it.
    const bool usable = found && !gameFolderPrefix(found->folder).empty();
    if (parsed.isSet(kJsonOption)) {
        QJsonObject o;
        o[QStringLiteral("found")] = usable;
        if (found) {
            o[QStringLiteral("gamePath")] = fromPath(found->folder);
            o[QStringLiteral("source")] = QLatin1String(gameSourceName(found->source));
            if (!found->prefix.empty()) o[QStringLiteral("prefix")] = fromPath(found->prefix);
        }
        printJson(QJsonDocument(o));
    } else if (usable) {
        QString from = QStringLiteral("from ") + QLatin1String(gameSourceText(found->source));
        if (!found->prefix.empty()) from += QStringLiteral(": ") + fromPath(found->prefix);
        out(fromPath(found->folder) + QLatin1Char('\n') + from + QLatin1Char('\n'));
    }
    if (!found) {
        err(QStringLiteral("saveforge-cli: no game folder: the settings hold none and no Wine prefix "
                           "holds the game's registration.\n"));
        return kExitFailed;
    }
    if (!usable) {
        err(QStringLiteral("saveforge-cli: the game path in the settings is blank; set it under "
                           "Settings > Game Location.\n"));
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
