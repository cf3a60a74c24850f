// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EditorArguments.h"

#include "settings/Version.h"

#include <string_view>

namespace wh {

namespace {

// Qt's own options, which the application object takes out: the ones
// followed by a value, and the flags. One dash or two, as Qt takes them.
constexpr std::string_view kQtValueOptions[] = {"platform",      "platformpluginpath",
                                                "platformtheme", "plugin",
                                                "qmljsdebugger", "qwindowgeometry",
                                                "geometry",      "qwindowicon",
                                                "icon",          "qwindowtitle",
                                                "title",         "display",
                                                "name",          "visual",
                                                "session",       "style",
                                                "stylesheet"};
constexpr std::string_view kQtFlags[] = {"reverse", "nograb", "dograb", "sync", "testability", "widgetcount"};

// 0: not one of Qt's; 1: a flag or NAME=VALUE; 2: followed by its value.
int qtOptionLength(std::string_view arg) {
    if (arg.size() < 2 || arg[0] != '-') return 0;
    arg.remove_prefix(arg[1] == '-' ? 2 : 1);
    const size_t eq = arg.find('=');
    const std::string_view name = arg.substr(0, eq);
    for (std::string_view o : kQtValueOptions)
        if (name == o) return eq == std::string_view::npos ? 2 : 1;
    for (std::string_view o : kQtFlags)
        if (arg == o) return 1;
    return 0;
}

} // namespace

EditorArguments parseEditorArguments(int argc, const char* const* argv) {
    bool help = false, version = false, optionsEnded = false;
    std::string unknown;
    int files = 0;
    EditorArguments parsed;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (arg == "--help" || arg == "-h")) {
            help = true;
        } else if (!optionsEnded && (arg == "--version" || arg == "-v")) {
            version = true;
        } else if (const int qt = optionsEnded ? 0 : qtOptionLength(arg)) {
            i += qt - 1;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            if (unknown.empty()) unknown = arg;
        } else if (++files == 1) {
            parsed.file = arg;
        }
    }
    if (help) {
        parsed.action = EditorArguments::Action::Help;
    } else if (version) {
        parsed.action = EditorArguments::Action::Version;
    } else if (!unknown.empty()) {
        parsed.action = EditorArguments::Action::BadUsage;
        parsed.complaint = "unknown option \"" + unknown + "\".";
    } else if (files > 1) {
        parsed.action = EditorArguments::Action::BadUsage;
        parsed.complaint = "only one FILE can be opened.";
    }
    if (parsed.action != EditorArguments::Action::Run) parsed.file.clear();
    return parsed;
}

std::string editorHelp() {
    return "Usage: saveforge [FILE]\n"
           "   or: saveforge --help\n"
           "   or: saveforge --version\n"
           "\n"
           "Saveforge, the editor for Wyrmhold's saved games and exported characters.\n"
           "\n"
           "Without FILE the editor starts with an empty form; File > Open Saved Game... and\n"
           "Open Exported Character... pick a file from the game folder. With FILE it opens\n"
           "that file once the window is up, as those commands do: a file ending in .chr (any\n"
           "letter case) as an exported character, anything else as a saved game\n"
           "(Wyrmhold.gam).\n"
           "\n"
           "Options:\n"
           "  -h, --help     print this help and exit\n"
           "  -v, --version  print the version and exit\n"
           "  --             end of options: the next argument is FILE\n"
           "\n"
           "Qt's own options (-platform, -style, ...) are accepted too.\n"
           "\n"
           "The game folder is kept in ~/.config/Quillon/Saveforge.conf (Settings > Game\n"
           "Location...); saveforge-cli does the editor's work without a window.\n";
}

std::string editorVersion() {
    return std::string("saveforge ") + saveforgeVersion() + "\n";
}

} // namespace wh
