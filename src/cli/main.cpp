// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "files/System.h"
#include "settings/Version.h"

#include <QCoreApplication>

#include <exception>
#include <new>

using namespace wh::cli;

namespace {

// In the order the tool's help lists them.
const Command& (*const kCommands[])() = {
    infoCommand,    showCommand,    setCommand,        repairCommand, fieldsCommand,
    diffCommand,    savesCommand,   charactersCommand, sampleCommand, gamePathCommand,
    backupsCommand, restoreCommand, exportCommand,     importCommand, saveAsCommand,
};

QString toolHelp() {
    QString text =
        QStringLiteral("Usage: saveforge-cli COMMAND [options] [arguments]\n"
                       "   or: saveforge-cli COMMAND --help\n"
                       "   or: saveforge-cli --version\n\n"
                       "The command-line companion of Saveforge, the editor for Wyrmhold's saved games:\n"
                       "the same document, decode, rebuild and repair as the editor's window.\n\n"
                       "Commands:\n");
    for (auto command : kCommands) {
        const Command& c = command();
        text += QStringLiteral("  %1 %2\n").arg(QLatin1String(c.name), -11).arg(QLatin1String(c.summary));
    }
    text +=
        QStringLiteral("\nExit codes: 0 done, 1 the command failed (the file is unchanged), "
                       "2 bad usage or value;\nrepair --check: 3 when repair would change the file; "
                       "diff: 0 equal, 1 different, 2 trouble.\n"
                       "Messages about a file start with \"saveforge-cli: FILE:\"; success goes to "
                       "standard output\n(--quiet leaves it out), errors to standard error. A FILE of - is "
                       "standard input\nwhere a command only reads it; every command that prints JSON "
                       "takes --json.\n");
    return text;
}

// False, with the reason said, when standard output lost some of what was
// written to it: a script must not take a cut-off listing for a whole one.
bool wroteOutput() {
    const std::string failure = outputFailure();
    if (failure.empty()) return true;
    err(QStringLiteral("saveforge-cli: Unable to write to standard output (%1).\n").arg(fromPath(failure)));
    return false;
}

int dispatch(const QStringList& args) {
    if (args.isEmpty()) return usageError(QStringLiteral("a command is missing."), toolHelp());
    const QString& first = args.first();
    if (first == QLatin1String("--help") || first == QLatin1String("-h") || first == QLatin1String("help")) {
        out(toolHelp());
        return wroteOutput() ? kExitDone : kExitFailed;
    }
    if (first == QLatin1String("--version") || first == QLatin1String("-v")) {
        out(QStringLiteral("saveforge-cli %1\n").arg(QLatin1String(wh::saveforgeVersion())));
        return kExitDone;
    }
    for (auto command : kCommands) {
        const Command& c = command();
        if (first != QLatin1String(c.name)) continue;
        const QStringList rest = args.mid(1);
        if (rest.contains(QLatin1String("--help")) || rest.contains(QLatin1String("-h"))) {
            out(c.help());
            return wroteOutput() ? kExitDone : kExitFailed;
        }
        Arguments parsed;
        if (!parseArguments(rest, c.options, parsed)) return usageError(QString(), QLatin1String(c.usage));
        // Only a command that lists --quiet takes it; the parser lets no other through.
        setQuiet(parsed.isSet(kQuietOption));
        const int code = c.run(parsed);
        return wroteOutput() ? code : worseExit(code, c.troubleExit);
    }
    QStringList names;
    for (auto command : kCommands)
        names << QLatin1String(command().name);
    err(QStringLiteral("saveforge-cli: unknown command \"%1\" (saveforge-cli --help lists them).\n")
            .arg(first));
    if (const auto near = nearestName(first, names))
        err(QStringLiteral("saveforge-cli: did you mean \"%1\"?\n").arg(*near));
    return kExitUsage;
}

} // namespace

int main(int argc, char** argv) {
    // The arguments as the shell passed them: a path need not be UTF-8.
    QStringList args;
    for (const std::string& arg : wh::sys::programArguments(argc, argv))
        args.append(fromPath(arg));
    wh::sys::useBinaryStandardStreams();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("saveforge-cli"));
    try {
        return dispatch(args);
    } catch (const std::bad_alloc&) {
        err(QStringLiteral("saveforge-cli: out of memory.\n"));
    } catch (const std::exception& e) {
        err(QStringLiteral("saveforge-cli: %1\n").arg(QString::fromLocal8Bit(e.what())));
    }
    return kExitFailed;
}
