// SPDX-License-Identifier: GPL-3.0-or-later
/* Times whole processes started fresh, as a user meets them: exec to exit.
 *
 *   proc_timer RUNS PRISTINE TARGET -- PROGRAM... -- FLOOR...
 *
 * Runs the program and its floor RUNS times each, interleaved (the order
 * swapped every pair), and prints "program-ms floor-ms ratio least most": the
 * medians, then the median, least and greatest of the paired ratios. Before every run PRISTINE is copied
 * to TARGET (untimed), so each run meets the same file; "-" skips that.
 * Any run that fails stops the measurement. */
#define _GNU_SOURCE
#include "paired.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static void copyFile(const char* from, const char* to) {
    int in = open(from, O_RDONLY), out = open(to, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0) {
        perror("copy");
        exit(1);
    }
    char buf[1 << 16];
    ssize_t n;
    while ((n = read(in, buf, sizeof buf)) > 0)
        if (write(out, buf, (size_t)n) != n) {
            perror("copy");
            exit(1);
        }
    close(in);
    close(out);
}

static double runOnce(char** argv) {
    const double start = nowMs();
    pid_t pid = spawnQuiet(argv);
    int status = 0;
    waitpid(pid, &status, 0);
    const double ms = nowMs() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fprintf(stderr, "proc_timer: %s failed (status %d)\n", argv[0], status);
        exit(1);
    }
    return ms;
}

struct Files {
    const char* pristine; /* "-": nothing to lay down before a run */
    const char* target;
};

/* Each run starts from the pristine file, so every edit is the first. */
static double timedRun(char** command, void* context) {
    const struct Files* f = context;
    if (strcmp(f->pristine, "-") != 0) copyFile(f->pristine, f->target);
    return runOnce(command);
}

int main(int argc, char** argv) {
    if (argc < 7 || strcmp(argv[4], "--") != 0) {
        fprintf(stderr, "usage: proc_timer RUNS PRISTINE TARGET -- PROGRAM... -- FLOOR...\n");
        return 2;
    }
    const int runs = atoi(argv[1]);
    const char* pristine = argv[2];
    const char* target = argv[3];
    char** program = argv + 5;
    char** floor = splitAtFloor(argc, argv, 5);
    if (runs < 1 || !floor) return 2;

    struct Files files = {pristine, target};
    pairedRuns(runs, timedRun, &files, program, floor);
    return 0;
}
