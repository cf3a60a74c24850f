#include "app/CWHEditApp.h"

#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();

    wh::CWHEditApp app(argc, argv);
    // For the start-up benchmark: time until the form is first on screen.
    const char* timing = std::getenv("SAVEFORGE_STARTUP_TIMING");
    if (timing && std::strcmp(timing, "1") == 0)
        app.setFirstPaintHook([&clock] {
            std::fprintf(stderr, "startup-ms %.2f\n", double(clock.nsecsElapsed()) / 1e6);
            std::fflush(stderr);
        });
    return app.run();
}
