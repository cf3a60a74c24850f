#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "cli/JsonWriter.h"
#include "cli/ListingJson.h"

#include "files/DiskFileStore.h"
#include "files/ExportedCharacterList.h"

#include <QDateTime>

namespace wh::cli {

namespace {

constexpr const char* kUsage = "Usage: saveforge-cli characters GAMEFOLDER\n";

} // namespace

QString charactersHelp() {
    return QLatin1String(kUsage) +
           QStringLiteral(
               "\nLists the exported characters in GAMEFOLDER's Characters folder as the Open\n"
               "Exported Character dialog does, in its order, as JSON: [{\"file\", \"characterName\",\n"
               "\"lastModified\", \"lastModifiedUtc\", \"path\"}], each file (lower-cased), the\n"
               "character name stored in it, its last-modified time as the dialog shows it (UTC)\n"
               "and in ISO 8601, and its path.\n");
}

int runCharacters(const QStringList& args) {
    ParsedArgs parsed;
    if (!parseArgs(args, {}, parsed)) return usageError(QString(), QLatin1String(kUsage));
    if (parsed.positional.size() != 1)
        return usageError(QStringLiteral("characters takes one GAMEFOLDER."), QLatin1String(kUsage));

    DiskFileStore files;
    CliMessages messages(std::string(), CliMessages::YesNo::AnswerNo, false);
    ExportedCharacterPicker picker(files, messages, pathArg(parsed.positional[0]));
    if (!picker.open()) return kExitFailed;
    JsonWriter w;
    w.beginArray();
    for (const ExportedCharacterRow& row : picker.rows()) {
        w.beginObject();
        w.latin1("characterName", row.characterName);
        w.path("file", row.fileName);
        // Both times are digits and signs: the same as text and as bytes.
        w.path("lastModified", row.lastModified);
        w.latin1(
            "lastModifiedUtc",
            QDateTime::fromSecsSinceEpoch(row.lastWriteUtc, Qt::UTC).toString(Qt::ISODate).toStdString());
        w.path("path", tidiedPath(picker.folder() + row.diskName));
        w.endObject();
    }
    w.endArray();
    w.print();
    return kExitDone;
}

} // namespace wh::cli
