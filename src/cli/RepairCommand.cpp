#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/Output.h"

#include "files/DiskFileStore.h"
#include "repair/Reconstruct.h"

namespace wh::cli {

namespace {

constexpr const char* kUsage = "Usage: saveforge-cli repair FILE [--yes] [--quiet]\n"
                               "       saveforge-cli repair --check [--quiet] FILE\n"
                               "       saveforge-cli repair --check [--quiet] --files FILE...|-\n";

constexpr Option kCheckOption{"check"};

// The reconstruction in memory: its reports, and whether the file would
// come out as it is. Nothing is asked and nothing is written, not even the
// backup.
int checkOne(const std::string& path) {
    CliMessages messages(path, CliMessages::YesNo::AnswerNo, true);
    DiskFileStore files;
    std::vector<uint8_t> source;
    if (!files.readFile(path, source)) {
        messages.warn("Unable to open the save file.");
        return kExitFailed;
    }
    const auto rebuilt = reconstructImage(source, messages);
    if (!rebuilt) return kExitFailed;
    if (*rebuilt == source) {
        sayAbout(path, QStringLiteral("repair would leave the file as it is."));
        return kExitDone;
    }
    sayAbout(path, QStringLiteral("repair would change the file."));
    return kExitWouldChange;
}

QString repairHelp() {
    return QLatin1String(kUsage) +
           QStringLiteral(
               "\nRuns the saved-game reconstruction on FILE (a Wyrmhold.gam): writes the backup\n"
               "Wyrmhold.bak beside it, re-lays every party record out as the editor writes it and\n"
               "re-packs the rest. Each report is printed as saveforge-cli: FILE: TITLE: TEXT on\n"
               "its own line. The confirmation is asked on the terminal unless --yes is given.\n"
               "Exit 0 when the file was rebuilt, 1 on an error or a No (the file is unchanged),\n"
               "2 on bad usage.\n\n"
               "With --check the reconstruction runs in memory only: the reports are printed, no\n"
               "question is asked and nothing is written (no backup either). Exit 0 when the file\n"
               "would come out unchanged, 3 when repair would change it, 1 when it cannot be\n"
               "repaired. Several files may follow --files (or come from standard input, one path\n"
               "a line, with --files -); each is checked in turn and the exit code is the worst:\n"
               "2 over 1 over 3 over 0.\n\n"
               "Options:\n"
               "  --yes        answer Yes to the confirmation\n"
               "  --check      report what repair would do; write nothing\n"
               "  --files      the files to check, up to the next option or \"--\"\n"
               "  --null       with --files -: the paths end in NUL bytes (find -print0)\n"
               "  -q, --quiet  print nothing on standard output (reports, verdicts); errors stay\n");
}

int runRepair(const Arguments& parsed) {
    if (parsed.files() && !parsed.isSet(kCheckOption))
        return usageError(QStringLiteral("repair takes several files only with --check."),
                          QLatin1String(kUsage));
    if (parsed.files() ? !parsed.positional.isEmpty() : parsed.positional.size() != 1)
        return usageError(QStringLiteral("repair takes one FILE, or --check with --files."),
                          QLatin1String(kUsage));

    if (parsed.isSet(kCheckOption)) {
        const std::vector<std::string> paths =
            parsed.files() ? *parsed.files() : std::vector<std::string>{pathArg(parsed.positional[0])};
        int code = kExitDone;
        for (const std::string& path : paths)
            code = worseExit(code, checkOne(path));
        return code;
    }

    const std::string path = pathArg(parsed.positional[0]);
    DiskFileStore files;
    CliMessages messages(
        path, parsed.isSet(kYesOption) ? CliMessages::YesNo::AnswerYes : CliMessages::YesNo::AskTerminal,
        true);
    if (reconstructSavedGame(path, files, messages)) return kExitDone;
    if (messages.declined()) complainAbout(path, QStringLiteral("Nothing was changed."));
    return kExitFailed;
}

} // namespace

const Command& repairCommand() {
    static const Command command{
        .name = "repair",
        .summary = "rebuild a damaged saved game in place, after a backup (--check: only say)",
        .usage = kUsage,
        .help = repairHelp,
        .options = {kYesOption, kQuietOption, kCheckOption, kFilesOption, kNullOption},
        .run = runRepair,
    };
    return command;
}

} // namespace wh::cli
