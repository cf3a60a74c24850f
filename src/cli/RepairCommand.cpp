#include "cli/CliCommon.h"
#include "cli/Commands.h"

#include "files/DiskFileStore.h"
#include "repair/Reconstruct.h"

namespace wh::cli {

namespace {

constexpr const char* kUsage = "Usage: saveforge-cli repair FILE [--yes]\n";

} // namespace

QString repairHelp() {
    return QLatin1String(kUsage) +
           QStringLiteral(
               "\nRuns the saved-game reconstruction on FILE (a Wyrmhold.gam): writes the backup\n"
               "Wyrmhold.bak beside it, re-lays every party record out as the editor writes it and\n"
               "re-packs the rest. Each report is printed as TITLE: TEXT on its own line. The\n"
               "confirmation is asked on the terminal unless --yes is given.\n"
               "Exit 0 when the file was rebuilt, 1 on an error or a No (the file is unchanged),\n"
               "2 on bad usage.\n\n"
               "Options:\n"
               "  --yes  answer Yes to the confirmation\n");
}

int runRepair(const QStringList& args) {
    ParsedArgs parsed;
    if (!parseArgs(args, {.yes = true}, parsed)) return usageError(QString(), QLatin1String(kUsage));
    if (parsed.positional.size() != 1)
        return usageError(QStringLiteral("repair takes one FILE."), QLatin1String(kUsage));

    DiskFileStore files;
    CliMessages messages(parsed.yes ? CliMessages::YesNo::AnswerYes : CliMessages::YesNo::AskTerminal, true);
    if (reconstructSavedGame(pathArg(parsed.positional[0]), files, messages)) return kExitDone;
    if (messages.declined()) err(QStringLiteral("Nothing was changed.\n"));
    return kExitFailed;
}

} // namespace wh::cli
