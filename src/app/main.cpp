// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CWHEditApp.h"
#include "app/EditorArguments.h"
#include "files/ProgramConsole.h"
#include "files/System.h"

#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();

    // Before the application object: --help, --version and bad usage need
    // no display.
    // The arguments as UTF-8: on Windows argv holds them in the ANSI code
    // page, which cannot hold every name a folder may have.
    const std::vector<std::string> words = wh::sys::programArguments(argc, argv);
    std::vector<const char*> utf8{argc > 0 ? argv[0] : "saveforge"};
    for (const std::string& w : words)
        utf8.push_back(w.c_str());

    using Action = wh::EditorArguments::Action;
    const wh::EditorArguments early = wh::parseEditorArguments(int(utf8.size()), utf8.data());
    if (early.action != Action::Run) wh::useStartingConsole();
    if (early.action == Action::Help || early.action == Action::Version) {
        std::fputs((early.action == Action::Help ? wh::editorHelp() : wh::editorVersion()).c_str(), stdout);
        return EXIT_SUCCESS;
    }
    if (early.action == Action::BadUsage) {
        std::fprintf(stderr, "saveforge: %s\nUsage: saveforge [FILE]\n", early.complaint.c_str());
        return 2;
    }

    wh::CWHEditApp app(argc, argv);
    const wh::EditorArguments args = wh::parseEditorArguments(argc, argv);
    if (args.action == Action::BadUsage) {
        std::fprintf(stderr, "saveforge: %s\nUsage: saveforge [FILE]\n", args.complaint.c_str());
        return 2;
    }
    // Qt took its own options out of argv; the file is the one the UTF-8 words name.
    app.setStartupFile(args.file.empty() ? std::string() : early.file);

    // For the start-up benchmark: time until the form is first on screen.
    const char* timing = std::getenv("SAVEFORGE_STARTUP_TIMING");
    if (timing && std::strcmp(timing, "1") == 0)
        app.setFirstPaintHook([&clock] {
            std::fprintf(stderr, "startup-ms %.2f\n", double(clock.nsecsElapsed()) / 1e6);
            std::fflush(stderr);
        });
    return app.run();
}
