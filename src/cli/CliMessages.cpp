// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliMessages.h"

#include "cli/Output.h"

#include <iostream>

namespace wh::cli {

namespace {

bool quiet = false;

// The first line gets the prefix; the lines after it belong to the same
// message.
std::string prefixed(std::string_view path, std::string_view text) {
    std::string line = filePrefix(path);
    line += text;
    line += '\n';
    return line;
}

} // namespace

void setQuiet(bool q) {
    quiet = q;
}

std::string filePrefix(std::string_view path) {
    std::string prefix = "saveforge-cli: ";
    if (path.empty()) return prefix;
    prefix += shown(path);
    prefix += ": ";
    return prefix;
}

void sayAbout(std::string_view path, std::string_view text) {
    if (!quiet) out(prefixed(path, text));
}

void complainAbout(std::string_view path, std::string_view text) {
    err(prefixed(path, text));
}

MsgAnswer CliMessages::show(const std::string& text, const std::string& title, MsgButtons buttons,
                            MsgIcon icon) {
    return showWithDetail(text, {}, title, buttons, icon);
}

MsgAnswer CliMessages::showWithDetail(const std::string& text, const std::string& detail,
                                      const std::string& title, MsgButtons buttons, MsgIcon icon) {
    if (buttons != MsgButtons::Ok && yesNo_ == YesNo::AnswerYesSilently) return MsgAnswer::Yes;
    std::string line = title == kAppTitle ? std::string() : fromGame(title) + ": ";
    line += plainLines(fromGame(text));
    // The system's reason and the path, where the editor shows them as the box's detail.
    if (!detail.empty()) line = withReason(line, detail);
    if (buttons == MsgButtons::Ok) {
        if (icon == MsgIcon::Information && infoToStdout_)
            sayAbout(path_, line);
        else
            complainAbout(path_, line);
        return MsgAnswer::Ok;
    }

    complainAbout(path_, line);
    // Nothing the command line runs has unsaved changes to ask about.
    if (buttons == MsgButtons::SaveDiscardCancel) return MsgAnswer::Cancel;
    bool yes = false;
    switch (yesNo_) {
    case YesNo::AnswerYes:
    case YesNo::AnswerYesSilently:
        complainAbout(path_, "-> Yes (--yes)");
        yes = true;
        break;
    case YesNo::AnswerNo:
        complainAbout(path_, "-> No (give --yes to answer Yes)");
        break;
    case YesNo::AskTerminal: {
        err(filePrefix(path_) + "[y/N] ");
        std::string answer;
        if (!std::getline(std::cin, answer)) err("\n");
        yes = !answer.empty() && (answer[0] == 'y' || answer[0] == 'Y');
        break;
    }
    }
    if (!yes) declined_ = true;
    return yes ? MsgAnswer::Yes : MsgAnswer::No;
}

} // namespace wh::cli
