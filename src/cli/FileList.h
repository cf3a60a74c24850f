// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The files a --files list names, handed over one at a time: those given
// on the command line, and where "-" stands, each path standard input
// gives as it comes, so an endless list runs in little memory.

#include "cli/Arguments.h"

#include <functional>
#include <string>
#include <string_view>

namespace wh::cli {

// Calls each for every listed path in order and returns the worst of its
// exit codes. Standard input gives one path a line (CR of CRLF dropped),
// or with --null one per NUL-ended piece; empty ones are skipped. A line
// longer than any path, or one naming standard input (which holds the
// list), is refused by its number and counts as bad usage; so does a list
// that gives no file at all, with usage printed then.
int forEachFile(const Arguments& parsed, std::string_view usage,
                const std::function<int(const std::string&)>& each);

} // namespace wh::cli
