#include "cli/CliCommon.h"
#include "cli/Commands.h"
#include "cli/JsonWriter.h"
#include "cli/ListingJson.h"

#include "files/DiskFileStore.h"
#include "files/GamePath.h"
#include "files/SavedGameList.h"

namespace wh::cli {

namespace {

constexpr const char* kUsage = "Usage: saveforge-cli saves GAMEFOLDER [--multiplayer]\n";

} // namespace

void writeSaves(JsonWriter& w, const std::vector<SaveFolderEntry>& rows, const SavedGamePaths& paths) {
    w.beginArray();
    for (const SaveFolderEntry& row : rows) {
        w.beginObject();
        // Folder names are file-system names, not game text.
        w.path("name", row.saveName);
        w.number("number", int64_t(row.saveNumber));
        w.path("path", tidiedPath(paths.path(row)));
        w.endObject();
    }
    w.endArray();
}

QString savesHelp() {
    return QLatin1String(kUsage) +
           QStringLiteral(
               "\nLists the saved games below GAMEFOLDER as the Open Saved Game dialog does, in its\n"
               "order, as JSON: [{\"name\", \"number\", \"path\"}], each row's name, save number and\n"
               "the path of its game file (printed without doubled separators).\n\n"
               "Options:\n"
               "  --multiplayer  the multiplayer saves (mpsave) instead of the single-player ones\n");
}

int runSaves(const QStringList& args) {
    ParsedArgs parsed;
    if (!parseArgs(args, {.multiplayer = true}, parsed)) return usageError(QString(), QLatin1String(kUsage));
    if (parsed.positional.size() != 1)
        return usageError(QStringLiteral("saves takes one GAMEFOLDER."), QLatin1String(kUsage));

    DiskFileStore files;
    CliMessages messages(std::string(), CliMessages::YesNo::AnswerNo, false);
    SavedGamePicker picker(files, messages, pathArg(parsed.positional[0]));
    const int kind = parsed.multiplayer ? kMultiplayerSaves : kSinglePlayerSaves;
    if (!picker.fill(kind)) return kExitFailed;
    JsonWriter w;
    writeSaves(w, picker.rows(), picker.paths());
    w.print();
    return kExitDone;
}

} // namespace wh::cli
