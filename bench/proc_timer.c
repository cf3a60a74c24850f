/* Times whole processes started fresh, as a user meets them: exec to exit.
 *
 *   proc_timer RUNS PRISTINE TARGET -- PROGRAM... -- FLOOR...
 *
 * Runs the program and its floor RUNS times each, interleaved (the order
 * swapped every pair), and prints "program-ms floor-ms ratio": the medians
 * and the median of the paired ratios. Before every run PRISTINE is copied
 * to TARGET (untimed), so each run meets the same file; "-" skips that.
 * Any run that fails stops the measurement. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double nowMs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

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
    pid_t pid = fork();
    if (pid == 0) {
        int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        execvp(argv[0], argv);
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const double ms = nowMs() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fprintf(stderr, "proc_timer: %s failed (status %d)\n", argv[0], status);
        exit(1);
    }
    return ms;
}

static int byValue(const void* a, const void* b) {
    double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

static double median(double* v, int n) {
    qsort(v, (size_t)n, sizeof *v, byValue);
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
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
    char** floor = NULL;
    for (int i = 5; i < argc; ++i)
        if (strcmp(argv[i], "--") == 0) {
            argv[i] = NULL;
            floor = argv + i + 1;
            break;
        }
    if (runs < 1 || !floor || !floor[0]) return 2;

    double *a = calloc((size_t)runs, sizeof(double)), *b = calloc((size_t)runs, sizeof(double)),
           *r = calloc((size_t)runs, sizeof(double));
    const int usePristine = strcmp(pristine, "-") != 0;
    for (int i = -1; i < runs; ++i) {
        /* Run -1 warms the page cache and the dynamic linker's files for both. */
        double ta = 0, tb = 0;
        for (int k = 0; k < 2; ++k) {
            const int programFirst = (i & 1) == 0;
            const int isProgram = (k == 0) == programFirst;
            if (usePristine) copyFile(pristine, target);
            const double t = runOnce(isProgram ? program : floor);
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
    printf("%.2f %.2f %.2f\n", median(a, runs), median(b, runs), median(r, runs));
    return 0;
}
