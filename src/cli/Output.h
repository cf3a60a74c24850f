// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What saveforge-cli prints and how it ends: exit codes, standard output
// and error in the file system's encoding, JSON, and the text conversions.

#include <QJsonDocument>
#include <QString>

#include <string>
#include <string_view>

namespace wh::cli {

// kExitWouldChange: repair --check found something to mend.
enum ExitCode : int { kExitDone = 0, kExitFailed = 1, kExitUsage = 2, kExitWouldChange = 3 };

// The exit code of several files: the worst of them. Bad usage or values
// outrank a failure, which outranks "would change", which outranks done.
int worseExit(int a, int b);

// Standard output and error, in the terminal's encoding.
void out(const QString& text);
void err(const QString& text);
// Bytes as they are, to standard output; a failure counts as any other's.
void outBytes(std::string_view bytes);
void printJson(const QJsonDocument& doc);

// The system's reason when a write to standard output failed (a full disk,
// a closed file); empty while every write went through.
std::string outputFailure();

// Game text is 8-bit Latin-1; file names are the file system's bytes (see pathArg).
inline QString fromGame(const std::string& s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}
std::string pathArg(const QString& arg);
QString fromPath(const std::string& path);

// A path with every run of separators made one, for printing: the pickers
// build paths with a harmless doubled separator.
QString tidyPath(const QString& path);

// Every message with a reason reads "TEXT (REASON).": text's own full stop
// moves behind the bracket. Without a reason, text as it is.
QString withReason(QString text, const QString& reason);

// The core writes line breaks the way the game's platform does ("\r\n",
// "\n\r"); a terminal wants plain line feeds.
QString plainLines(QString text);

} // namespace wh::cli
