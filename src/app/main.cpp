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
            std::fprintf(stderr, "startup-ms %lld\n", static_cast<long long>(clock.elapsed()));
            std::fflush(stderr);
        });
    return app.run();
}
