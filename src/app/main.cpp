// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CWHEditApp.h"
#include "app/EditorArguments.h"

#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();

    // Before the application object: --help, --version and bad usage need
    // no display.
    using Action = wh::EditorArguments::Action;
    const wh::EditorArguments early = wh::parseEditorArguments(argc, argv);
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
    app.setStartupFile(args.file);

    // For the start-up benchmark: time until the form is first on screen.
    const char* timing = std::getenv("SAVEFORGE_STARTUP_TIMING");
    if (timing && std::strcmp(timing, "1") == 0)
        app.setFirstPaintHook([&clock] {
            std::fprintf(stderr, "startup-ms %.2f\n", double(clock.nsecsElapsed()) / 1e6);
            std::fflush(stderr);
        });
    return app.run();
}
