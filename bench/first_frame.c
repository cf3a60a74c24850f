// SPDX-License-Identifier: GPL-3.0-or-later
/* Start-up as a user meets it: from exec to the first frame the program
 * puts on the screen of the X server in $DISPLAY (the first damage reported
 * on a top-level window it maps).
 *
 *   first_frame RUNS -- PROGRAM... -- FLOOR...
 *
 * Runs both RUNS times, interleaved, each in a fresh process that is ended
 * once its frame is seen, and prints "program-ms floor-ms ratio least most"
 * (medians, then the median, least and greatest of the paired ratios). */
#include "paired.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static const double kTimeoutMs = 20000;

static int damageEvent;

static double firstFrame(Display* d, char** argv) {
    Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, True); /* drop what earlier runs left */

    const double start = nowMs();
    pid_t pid = spawnQuiet(argv);
    double frame = -1;
    struct pollfd p = {ConnectionNumber(d), POLLIN, 0};
    while (frame < 0 && nowMs() - start < kTimeoutMs) {
        if (!XPending(d)) {
            poll(&p, 1, 50);
            if (waitpid(pid, NULL, WNOHANG) == pid) {
                fprintf(stderr, "first_frame: %s exited before its first frame\n", argv[0]);
                exit(1);
            }
            continue;
        }
        XEvent e;
        XNextEvent(d, &e);
        /* Watch each new top-level window from its creation, so no paint
         * can slip in before the watch is set. */
        if (e.type == CreateNotify && e.xcreatewindow.parent == root)
            XDamageCreate(d, e.xcreatewindow.window, XDamageReportNonEmpty);
        else if (e.type == damageEvent + XDamageNotify)
            frame = nowMs() - start;
    }
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    if (frame < 0) {
        fprintf(stderr, "first_frame: no frame from %s\n", argv[0]);
        exit(1);
    }
    return frame;
}

static double frameOf(char** command, void* display) {
    return firstFrame((Display*)display, command);
}

int main(int argc, char** argv) {
    if (argc < 5 || strcmp(argv[2], "--") != 0) {
        fprintf(stderr, "usage: first_frame RUNS -- PROGRAM... -- FLOOR...\n");
        return 2;
    }
    const int runs = atoi(argv[1]);
    char** program = argv + 3;
    char** floor = splitAtFloor(argc, argv, 3);
    if (runs < 1 || !floor) return 2;
    Display* d = XOpenDisplay(NULL);
    int error;
    if (!d || !XDamageQueryExtension(d, &damageEvent, &error)) {
        fprintf(stderr, "first_frame: no X server with the damage extension\n");
        return 1;
    }
    pairedRuns(runs, frameOf, d, program, floor);
    XCloseDisplay(d);
    return 0;
}
