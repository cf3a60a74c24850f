// SPDX-License-Identifier: GPL-3.0-or-later
/* The floor of any tool that rewrites a file: read it once into a buffer
 * sized by fstat, write a temporary beside it, fsync, rename over it, fsync
 * the folder. With a second path, the bytes are first written there the same
 * way (the repair's backup), so the floor makes two durable writes.
 * With --read it only reads the file and prints its size (info, show). */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static void die(const char* what) {
    perror(what);
    exit(1);
}

static unsigned char* readWhole(const char* path, size_t* size) {
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0) die(path);
    unsigned char* buf = malloc((size_t)st.st_size + 1);
    size_t done = 0;
    while (done < (size_t)st.st_size) {
        ssize_t n = read(fd, buf + done, (size_t)st.st_size - done);
        if (n <= 0) die("read");
        done += (size_t)n;
    }
    close(fd);
    *size = done;
    return buf;
}

static void replaceDurably(const char* path, const unsigned char* data, size_t size) {
    char folder[4096], temp[4200];
    snprintf(folder, sizeof folder, "%s", path);
    char* slash = strrchr(folder, '/');
    if (slash)
        *slash = 0;
    else
        strcpy(folder, ".");
    snprintf(temp, sizeof temp, "%s/.floor-XXXXXX", folder);
    int fd = mkstemp(temp);
    if (fd < 0) die("mkstemp");
    for (size_t done = 0; done < size;) {
        ssize_t n = write(fd, data + done, size - done);
        if (n <= 0) die("write");
        done += (size_t)n;
    }
    if (fsync(fd) != 0 || close(fd) != 0) die("fsync");
    if (rename(temp, path) != 0) die("rename");
    int dir = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || fsync(dir) != 0) die("fsync folder");
    close(dir);
}

int main(int argc, char** argv) {
    if (argc == 3 && strcmp(argv[1], "--read") == 0) {
        size_t size;
        unsigned char* data = readWhole(argv[2], &size);
        printf("%zu\n", size);
        free(data);
        return 0;
    }
    if (argc != 2 && argc != 3) {
        fprintf(stderr, "usage: floor_rewrite FILE [BACKUP] | --read FILE\n");
        return 2;
    }
    size_t size;
    unsigned char* data = readWhole(argv[1], &size);
    if (argc == 3) replaceDurably(argv[2], data, size);
    replaceDurably(argv[1], data, size);
    free(data);
    return 0;
}
