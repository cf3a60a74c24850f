// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Commands.h"
#include "cli/JsonWriter.h"
#include "cli/Output.h"
#include "files/Backups.h"
#include "files/DiskFileStore.h"
#include "settings/Settings.h"

namespace wh::cli {

namespace {

constexpr const char* kBackupsUsage = "Usage: saveforge-cli backups FILE\n";
constexpr const char* kRestoreUsage = "Usage: saveforge-cli restore FILE [--backup N]\n";

constexpr Option kBackupOption{"backup", 0, Option::Kind::Value, "N"};

QString prefixed(const std::string& path) {
    return QStringLiteral("saveforge-cli: ") + fromPath(path) + QStringLiteral(": ");
}

QString backupsHelp() {
    return QLatin1String(kBackupsUsage) +
           QStringLiteral(
               "\nLists the copies of FILE that the editor and saveforge-cli set kept before they\n"
               "replaced it, newest first, as JSON: each copy's index (1 is the newest), the\n"
               "time it was taken (ISO 8601, UTC), its size and its path, and \"first\": true for\n"
               "the oldest, FILE as it was before it was first replaced. They are kept in the\n"
               "editor's data folder, $XDG_DATA_HOME/Quillon/Saveforge/backups\n"
               "(~/.local/share/Quillon/Saveforge/backups when unset), 10 of each file: the first\n"
               "copy, which is never rotated away, and the newest 9 others.\n\n"
               "Options:\n"
               "  --json  accepted; the output is JSON already\n");
}

QString restoreHelp() {
    return QLatin1String(kRestoreUsage) +
           QStringLiteral("\nPuts a kept copy of FILE back over it through the same atomic replace as a\n"
                          "save, after keeping the current FILE the same way (so a restore can be undone\n"
                          "with another). Exit 0 done, 1 failed (FILE unchanged), 2 bad usage.\n\n"
                          "Options:\n"
                          "  --backup N  the copy to put back, as `backups` numbers them (default 1,\n"
                          "              the newest)\n");
}

int runBackups(const Arguments& parsed) {
    if (parsed.positional.size() != 1)
        return usageError(QStringLiteral("backups takes one FILE."), QLatin1String(kBackupsUsage));

    const Backups backups(backupFolder());
    JsonWriter w;
    w.beginArray();
    int index = 0;
    for (const BackupEntry& e : backups.list(pathArg(parsed.positional[0]))) {
        w.beginObject();
        w.boolean("first", e.first);
        w.number("index", ++index);
        w.path("path", e.path);
        w.number("size", int64_t(e.size));
        w.latin1("time", e.timeUtc);
        w.endObject();
    }
    w.endArray();
    w.print();
    return kExitDone;
}

int runRestore(const Arguments& parsed) {
    if (parsed.positional.size() != 1)
        return usageError(QStringLiteral("restore takes one FILE."), QLatin1String(kRestoreUsage));
    const std::string file = pathArg(parsed.positional[0]);

    DiskFileStore files;
    Backups backups(backupFolder());
    files.setReplaceHook(&backups);
    const std::vector<BackupEntry> copies = backups.list(file);
    bool ok = true;
    const int n = parsed.value(kBackupOption).value_or(QStringLiteral("1")).trimmed().toInt(&ok);
    if (copies.empty()) {
        err(prefixed(file) + QStringLiteral("there is no backup of this file.\n"));
        return kExitFailed;
    }
    if (!ok || n < 1 || n > int(copies.size())) {
        err(prefixed(file) + QStringLiteral("--backup: there is no backup %1 (there are %2, 1 the newest).\n")
                                 .arg(parsed.value(kBackupOption).value_or(QString()))
                                 .arg(copies.size()));
        return kExitUsage;
    }
    const BackupEntry& chosen = copies[size_t(n - 1)];
    std::string why;
    if (!backups.restore(files, file, chosen.path, why)) {
        err(prefixed(file) + fromPath(why) + QLatin1Char('\n'));
        return kExitFailed;
    }
    out(prefixed(file) +
        QStringLiteral("restored the backup of %1.\n").arg(QString::fromLatin1(chosen.timeUtc.c_str())));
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
