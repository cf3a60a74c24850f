// SPDX-License-Identifier: GPL-3.0-or-later
/* The floor of `saves`: the same listing in plain C, with the same calls
 * per folder and the same bytes out.
 *
 *   floor_listing GAMEFOLDER
 *
 * Reads GAMEFOLDER/save once; stats every entry (as the listing does, to
 * tell folders), and for each folder name holding a '-' lstats the game
 * file the row points at. Sorts the rows as the Open Saved Game dialog does
 * (name ignoring ASCII case, then byte order, then folder name) and prints
 * the JSON `saves` prints, in one write. */
#define _GNU_SOURCE
#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

struct Row {
    char* folder;
    const char* name; /* after "NNNNNNNNN-" */
    unsigned number;
};

static void die(const char* what) {
    perror(what);
    exit(1);
}

/* The number in the first nine characters, read as strtol would. */
static unsigned saveNumber(const char* s) {
    size_t n = strnlen(s, 9), i = 0;
    while (i < n && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r')))
        ++i;
    int negative = 0;
    if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    unsigned v = 0;
    for (; i < n && s[i] >= '0' && s[i] <= '9'; ++i)
        v = v * 10 + (unsigned)(s[i] - '0');
    return negative ? 0u - v : v;
}

static int fold(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

static int byRow(const void* pa, const void* pb) {
    const struct Row *a = pa, *b = pb;
    const unsigned char *x = (const unsigned char*)a->name, *y = (const unsigned char*)b->name;
    for (; *x && *y; ++x, ++y)
        if (fold(*x) != fold(*y)) return fold(*x) - fold(*y);
    if (*x || *y) return *x ? 1 : -1;
    int c = strcmp(a->name, b->name);
    return c ? c : strcmp(a->folder, b->folder);
}

struct Out {
    char* p;
    size_t size, cap;
};

static void put(struct Out* o, const char* s, size_t n) {
    if (o->size + n > o->cap) {
        o->cap = (o->size + n) * 2;
        o->p = realloc(o->p, o->cap);
        if (!o->p) die("realloc");
    }
    memcpy(o->p + o->size, s, n);
    o->size += n;
}

static void puts0(struct Out* o, const char* s) {
    put(o, s, strlen(s));
}

/* The escape JSON gives a byte, or 0 when it has none of two characters. */
static char briefEscape(unsigned char c) {
    switch (c) {
    case '"':
        return '"';
    case '\\':
        return '\\';
    case '\b':
        return 'b';
    case '\f':
        return 'f';
    case '\n':
        return 'n';
    case '\r':
        return 'r';
    case '\t':
        return 't';
    default:
        return 0;
    }
}

static void putString(struct Out* o, const char* s) {
    put(o, "\"", 1);
    for (;;) {
        size_t plain = 0; /* a run that needs no escape, copied at once */
        while ((unsigned char)s[plain] >= 0x20 && s[plain] != '"' && s[plain] != '\\')
            ++plain;
        put(o, s, plain);
        s += plain;
        if (!*s) break;
        const unsigned char c = (unsigned char)*s++;
        char e[8] = {'\\', briefEscape(c)};
        put(o, e, e[1] ? 2 : (size_t)snprintf(e, sizeof e, "\\u%04x", c));
    }
    put(o, "\"", 1);
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: floor_listing GAMEFOLDER\n");
        return 2;
    }
    char kind[4096];
    size_t len = strlen(argv[1]);
    while (len > 1 && argv[1][len - 1] == '/')
        --len;
    snprintf(kind, sizeof kind, "%.*s/save", (int)len, argv[1]);

    DIR* dir = opendir(kind);
    if (!dir) die(kind);
    size_t count = 0, cap = 1024;
    struct Row* rows = malloc(cap * sizeof *rows);
    char path[8192];
    struct stat st;
    for (struct dirent* e; (e = readdir(dir));) {
        if (strcmp(e->d_name, ".") == 0 || strcmp(e->d_name, "..") == 0) continue;
        snprintf(path, sizeof path, "%s/%s", kind, e->d_name);
        if (stat(path, &st) != 0) lstat(path, &st);
        if (!strchr(e->d_name, '-')) continue;
        if (count == cap) rows = realloc(rows, (cap *= 2) * sizeof *rows);
        if (!rows) die("realloc");
        struct Row* r = &rows[count++];
        r->folder = strdup(e->d_name);
        r->name = strlen(r->folder) > 10 ? r->folder + 10 : "";
        r->number = saveNumber(r->folder);
    }
    closedir(dir);
    qsort(rows, count, sizeof *rows, byRow);

    struct Out o = {0};
    puts0(&o, "[\n");
    for (size_t i = 0; i < count; ++i) {
        snprintf(path, sizeof path, "%s/%09u-%s/Wyrmhold.gam", kind, rows[i].number, rows[i].name);
        lstat(path, &st);
        char number[32];
        snprintf(number, sizeof number, "%u", rows[i].number);
        puts0(&o, "    {\n        \"name\": ");
        putString(&o, rows[i].name);
        puts0(&o, ",\n        \"number\": ");
        puts0(&o, number);
        puts0(&o, ",\n        \"path\": ");
        putString(&o, path);
        puts0(&o, i + 1 < count ? "\n    },\n" : "\n    }\n");
    }
    puts0(&o, "]\n");
    for (size_t done = 0; done < o.size;) {
        ssize_t n = write(1, o.p + done, o.size - done);
        if (n <= 0) die("write");
        done += (size_t)n;
    }
    return 0;
}
