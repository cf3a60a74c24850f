#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/FileAccess.h"
#include "cli/Output.h"

#include "files/DiskFileStore.h"
#include "files/ExportedCharacterList.h"
#include "files/GamePath.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

namespace wh::cli {

namespace {

constexpr const char* kUsage = "Usage: saveforge-cli characters GAMEFOLDER\n";

QString charactersHelp() {
    return QLatin1String(kUsage) +
           QStringLiteral(
               "\nLists the exported characters in GAMEFOLDER's Characters folder as the Open\n"
               "Exported Character dialog does, in its order, as JSON: [{\"file\", \"characterName\",\n"
               "\"lastModified\", \"lastModifiedUtc\", \"path\"}], each file (lower-cased), the\n"
               "character name stored in it, its last-modified time as the dialog shows it (UTC)\n"
               "and in ISO 8601, and its path.\n\n"
               "Options:\n"
               "  --json  accepted; the output is JSON already\n");
}

int runCharacters(const Arguments& parsed) {
    if (parsed.positional.size() != 1)
        return usageError(QStringLiteral("characters takes one GAMEFOLDER."), QLatin1String(kUsage));

    const std::string folder = pathArg(parsed.positional[0]);
    // A blank path is the picker's to refuse, in its own words.
    if (!gameFolderPrefix(folder).empty() && !checkFolder(folder)) return kExitFailed;
    DiskFileStore files;
    CliMessages messages(std::string(), CliMessages::YesNo::AnswerNo, false);
    ExportedCharacterPicker picker(files, messages, pathArg(parsed.positional[0]));
    if (!picker.open()) return kExitFailed;
    QJsonArray rows;
    for (const ExportedCharacterRow& row : picker.rows()) {
        QJsonObject o;
        o[QStringLiteral("file")] = fromPath(row.fileName);
        o[QStringLiteral("characterName")] = fromGame(row.characterName);
        o[QStringLiteral("lastModified")] = QString::fromStdString(row.lastModified);
        o[QStringLiteral("lastModifiedUtc")] =
            QDateTime::fromSecsSinceEpoch(row.lastWriteUtc, Qt::UTC).toString(Qt::ISODate);
        o[QStringLiteral("path")] = tidyPath(fromPath(picker.folder() + row.diskName));
        rows.append(o);
    }
    printJson(QJsonDocument(rows));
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
