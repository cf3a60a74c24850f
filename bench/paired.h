// SPDX-License-Identifier: GPL-3.0-or-later
/* What the two timers share: a monotonic clock, the split of the command
 * line into PROGRAM... -- FLOOR..., and the interleaved paired runs whose
 * medians and spread they print. */
#pragma once

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static double nowMs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

/* Starts argv with its standard streams on /dev/null; the child's pid. */
static pid_t spawnQuiet(char** argv) {
    pid_t pid = fork();
    if (pid == 0) {
        int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        execvp(argv[0], argv);
        _exit(127);
    }
    return pid;
}

/* argv[from...] is PROGRAM... -- FLOOR...: ends PROGRAM at the "--" and
 * answers FLOOR, or NULL when there is none. */
static char** splitAtFloor(int argc, char** argv, int from) {
    for (int i = from; i < argc; ++i)
        if (strcmp(argv[i], "--") == 0) {
            argv[i] = NULL;
            return argv[i + 1] ? argv + i + 1 : NULL;
        }
    return NULL;
}

static int byValue(const void* a, const void* b) {
    double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

static double median(double* v, int n) {
    qsort(v, (size_t)n, sizeof *v, byValue);
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

/* One warm-up pair, then runs pairs whose order alternates so neither side
 * always runs on a cache the other warmed; prints the medians of the
 * program and the floor, then the median, least and greatest of the
 * paired ratios. */
static void pairedRuns(int runs, double (*measure)(char** command, void* context), void* context,
                       char** program, char** floor) {
    double *a = calloc((size_t)runs, sizeof(double)), *b = calloc((size_t)runs, sizeof(double)),
           *r = calloc((size_t)runs, sizeof(double));
    for (int i = -1; i < runs; ++i) {
        double ta = 0, tb = 0;
        for (int k = 0; k < 2; ++k) {
            const int isProgram = (k == 0) == ((i & 1) == 0);
            const double t = measure(isProgram ? program : floor, context);
            if (isProgram)
                ta = t;
            else
                tb = t;
        }
        if (i < 0) continue;
        a[i] = ta;
        b[i] = tb;
        r[i] = ta / tb;
    }
    const double ratio = median(r, runs); /* sorts r */
    printf("%.2f %.2f %.2f %.2f %.2f\n", median(a, runs), median(b, runs), ratio, r[0], r[runs - 1]);
    free(a);
    free(b);
    free(r);
}
