// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "files/System.h"

#include <cstdio>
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

std::string toolHelp() {
    std::string text = "Usage: saveforge-cli COMMAND [options] [arguments]\n"
                       "   or: saveforge-cli COMMAND --help\n"
                       "   or: saveforge-cli --version\n\n"
                       "The command-line companion of Saveforge, the editor for Wyrmhold's saved games:\n"
                       "the same document, decode, rebuild and repair as the editor's window.\n\n"
                       "Commands:\n";
    for (auto command : kCommands) {
        const Command& c = command();
        char name[32];
        std::snprintf(name, sizeof name, "  %-11s ", c.name);
        text += name;
        text += c.summary;
        text += '\n';
    }
    text += "\nExit codes: 0 done, 1 the command failed (the file is unchanged), "
            "2 bad usage or value;\nrepair --check: 3 when repair would change the file; "
            "diff: 0 equal, 1 different, 2 trouble.\n"
            "Messages about a file start with \"saveforge-cli: FILE:\"; success goes to "
            "standard output\n(--quiet leaves it out), errors to standard error. A FILE of - is "
            "standard input\nwhere a command only reads it; every command that prints JSON "
            "takes --json.\n";
    return text;
}

// False, with the reason said, when standard output lost some of what was
// written to it: a script must not take a cut-off listing for a whole one.
bool wroteOutput() {
    const std::string failure = outputFailure();
    if (failure.empty()) return true;
    err("saveforge-cli: Unable to write to standard output (" + failure + ").\n");
    return false;
}

int dispatch(const std::vector<std::string>& args) {
    if (args.empty()) return usageError("a command is missing.", toolHelp());
    const std::string& first = args.front();
    if (first == "--help" || first == "-h" || first == "help") {
        out(toolHelp());
        return wroteOutput() ? kExitDone : kExitFailed;
    }
    if (first == "--version" || first == "-v") {
        out("saveforge-cli " SAVEFORGE_VERSION "\n");
        return kExitDone;
    }
    for (auto command : kCommands) {
        const Command& c = command();
        if (first != c.name) continue;
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        if (std::count(rest.begin(), rest.end(), "--help") || std::count(rest.begin(), rest.end(), "-h")) {
            out(c.help());
            return wroteOutput() ? kExitDone : kExitFailed;
        }
        Arguments parsed;
        if (!parseArguments(rest, c.options, parsed)) return usageError({}, c.usage);
        // Only a command that lists --quiet takes it; the parser lets no other through.
        setQuiet(parsed.isSet(kQuietOption));
        const int code = c.run(parsed);
        return wroteOutput() ? code : worseExit(code, c.troubleExit);
    }
    std::vector<std::string> names;
    for (auto command : kCommands)
        names.push_back(command().name);
    err("saveforge-cli: unknown command \"" + first + "\" (saveforge-cli --help lists them).\n");
    if (const auto near = nearestName(first, names)) err("saveforge-cli: did you mean \"" + *near + "\"?\n");
    return kExitUsage;
}

} // namespace

int main(int argc, char** argv) {
    // The arguments as the system passed them (on Windows from the wide
    // command line, as UTF-8); on Linux a path need not be UTF-8.
    const std::vector<std::string> args = wh::sys::programArguments(argc, argv);
    wh::sys::useBinaryStandardStreams();
    try {
        return dispatch(args);
    } catch (const std::bad_alloc&) {
        err("saveforge-cli: out of memory.\n");
    } catch (const std::exception& e) {
        err(std::string("saveforge-cli: ") + e.what() + "\n");
    }
    return kExitFailed;
}
