// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A command of saveforge-cli lists everything the front door needs of it:
// its name, the line of the tool's help, its usage, its help and its
// options. The front door answers --help, parses the options the command
// lists and hands the result to run. A new command is a FooCommand.cpp
// with its Option constants, its help and run in an unnamed namespace, and
// fooCommand() below, added to the list in main.cpp.

#include "cli/Arguments.h"
#include "cli/Output.h"

#include <string>
#include <vector>

namespace wh::cli {

struct Command {
    const char* name;
    const char* summary;
    const char* usage; // printed after a complaint about the command line
    std::string (*help)();
    std::vector<Option> options;
    int (*run)(const Arguments& args);
    // The exit code when the output could not be written.
    int troubleExit = kExitFailed;
};

const Command& infoCommand();
const Command& showCommand();
const Command& setCommand();
const Command& repairCommand();
const Command& fieldsCommand();
const Command& diffCommand();
const Command& savesCommand();
const Command& charactersCommand();
const Command& sampleCommand();
const Command& gamePathCommand();
const Command& backupsCommand();
const Command& restoreCommand();
const Command& exportCommand();
const Command& importCommand();
const Command& saveAsCommand();

} // namespace wh::cli
