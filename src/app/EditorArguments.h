// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace wh {

// The editor's own command line: one optional FILE, --help and --version.
// Qt's options (-platform, -style, ...) are taken out by the application
// object before the second look.
struct EditorArguments {
    enum class Action { Run, Help, Version, BadUsage };
    Action action = Action::Run;
    std::string file;      // the bytes the shell passed; empty: none
    std::string complaint; // for BadUsage
};

// argv[0] is the program. --help and --version win wherever they stand
// before "--", so they answer even next to Qt's options. Qt's own options
// (and their values) are passed over, so the arguments can be judged before
// the application object, which needs a display, is made.
EditorArguments parseEditorArguments(int argc, const char* const* argv);

std::string editorHelp();
std::string editorVersion();

} // namespace wh
