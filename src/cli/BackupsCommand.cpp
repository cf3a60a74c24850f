// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Commands.h"
#include "cli/JsonWriter.h"
#include "cli/Output.h"
#include "files/Backups.h"
#include "files/DiskFileStore.h"
#include "files/UnicodeText.h"
#include "files/UserSettings.h"

namespace wh::cli {

namespace {

constexpr const char* kBackupsUsage = "Usage: saveforge-cli backups FILE\n";
constexpr const char* kRestoreUsage = "Usage: saveforge-cli restore FILE [--backup N]\n";

constexpr Option kBackupOption{"backup", 0, Option::Kind::Value, "N"};

std::string prefixed(const std::string& path) {
    return "saveforge-cli: " + shown(path) + ": ";
}

std::string backupsHelp() {
    return std::string(kBackupsUsage) +
           ("\nLists the copies of FILE that the editor and saveforge-cli set kept before they\n"
            "replaced it, newest first, as JSON: each copy's index (1 is the newest), the\n"
            "time it was taken (ISO 8601, UTC), its size and its path, and \"first\": true for\n"
            "the oldest, FILE as it was before it was first replaced. They are kept in the\n"
            "editor's data folder, $XDG_DATA_HOME/Quillon/Saveforge/backups\n"
            "(~/.local/share/Quillon/Saveforge/backups when unset), 10 of each file: the first\n"
            "copy, which is never rotated away, and the newest 9 others.\n\n"
            "Options:\n"
            "  --json  accepted; the output is JSON already\n");
}

std::string restoreHelp() {
    return std::string(kRestoreUsage) +
           ("\nPuts a kept copy of FILE back over it through the same atomic replace as a\n"
            "save, after keeping the current FILE the same way (so a restore can be undone\n"
            "with another). Exit 0 done, 1 failed (FILE unchanged), 2 bad usage.\n\n"
            "Options:\n"
            "  --backup N  the copy to put back, as `backups` numbers them (default 1,\n"
            "              the newest)\n");
}

int runBackups(const Arguments& parsed) {
    if (parsed.positional.size() != 1) return usageError("backups takes one FILE.", kBackupsUsage);

    const Backups backups(backupFolder());
    JsonWriter w;
    w.beginArray();
    int index = 0;
    for (const BackupEntry& e : backups.list(parsed.positional[0])) {
        w.beginObject();
        w.boolean("first", e.first);
        w.number("index", ++index);
        w.path("path", shown(e.path));
        w.number("size", int64_t(e.size));
        w.latin1("time", e.timeUtc);
        w.endObject();
    }
    w.endArray();
    w.print();
    return kExitDone;
}

int runRestore(const Arguments& parsed) {
    if (parsed.positional.size() != 1) return usageError("restore takes one FILE.", kRestoreUsage);
    const std::string& file = parsed.positional[0];

    DiskFileStore files;
    Backups backups(backupFolder());
    files.setReplaceHook(&backups);
    const std::vector<BackupEntry> copies = backups.list(file);
    const std::optional<std::string> given = parsed.value(kBackupOption);
    const auto n = parseInt(trimmedText(given.value_or("1")));
    if (copies.empty()) {
        err(prefixed(file) + "there is no backup of this file.\n");
        return kExitFailed;
    }
    if (!n || *n < 1 || *n > int(copies.size())) {
        err(prefixed(file) + "--backup: there is no backup " + given.value_or("") + " (there are " +
            std::to_string(copies.size()) + ", 1 the newest).\n");
        return kExitUsage;
    }
    const BackupEntry& chosen = copies[size_t(*n - 1)];
    std::string why;
    if (!backups.restore(files, file, chosen.path, why)) {
        err(prefixed(file) + why + '\n');
        return kExitFailed;
    }
    out(prefixed(file) + "restored the backup of " + chosen.timeUtc + ".\n");
    return kExitDone;
}

} // namespace

const Command& backupsCommand() {
    static const Command command{
        .name = "backups",
        .summary = "the copies kept of a file before it was replaced (JSON)",
        .usage = kBackupsUsage,
        .help = backupsHelp,
        .options = {kJsonOption},
        .run = runBackups,
    };
    return command;
}

const Command& restoreCommand() {
    static const Command command{
        .name = "restore",
        .summary = "put a kept copy of a file back",
        .usage = kRestoreUsage,
        .help = restoreHelp,
        .options = {kBackupOption},
        .run = runRestore,
    };
    return command;
}

} // namespace wh::cli
