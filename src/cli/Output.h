// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What saveforge-cli prints and how it ends: exit codes, standard output
// and error, and the text conversions. Everything printed is bytes: file
// names as the file system holds them, so a path shown can be pasted back,
// and game text as UTF-8.

#include "files/UnicodeText.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace wh::cli {

// kExitWouldChange: repair --check found something to mend.
enum ExitCode : int { kExitDone = 0, kExitFailed = 1, kExitUsage = 2, kExitWouldChange = 3 };

// The exit code of several files: the worst of them. Bad usage or values
// outrank a failure, which outranks "would change", which outranks done.
int worseExit(int a, int b);

// Standard output and error, the bytes as they are.
void out(std::string_view text);
void err(std::string_view text);

// The system's reason when a write to standard output failed (a full disk,
// a closed file); empty while every write went through.
std::string outputFailure();

// Game text is 8-bit Latin-1.
inline std::string fromGame(std::string_view s) {
    return utf8FromLatin1(s);
}

// A path with every run of separators made one, for printing: the pickers
// build paths with a harmless doubled separator. On Windows '/' prints as '\'.
std::string tidyPath(std::string_view path);

// A path as given, printed with the system's separator alone (on Windows
// '/' as '\'; elsewhere as it is).
std::string shown(std::string_view path);

// Every message with a reason reads "TEXT (REASON).": text's own full stop
// moves behind the bracket. Without a reason, text as it is.
std::string withReason(std::string text, std::string_view reason);

// text with each %1 to %9 replaced by that argument, in one pass: an
// argument's own '%' is left as it is.
std::string formatted(std::string_view text, std::initializer_list<std::string> args);

// The core writes line breaks the way the game's platform does ("\r\n",
// "\n\r"); a terminal wants plain line feeds.
std::string plainLines(std::string_view text);

} // namespace wh::cli
