// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliMessages.h"

#include "cli/Output.h"

#include <iostream>

namespace wh::cli {

namespace {

bool quiet = false;

// The first line gets the prefix; the lines after it belong to the same
// message.
QString prefixed(const std::string& path, const QString& text) {
    return filePrefix(path) + text + QLatin1Char('\n');
}

} // namespace

void setQuiet(bool q) {
    quiet = q;
}

QString filePrefix(const std::string& path) {
    if (path.empty()) return QStringLiteral("saveforge-cli: ");
    return QStringLiteral("saveforge-cli: ") + fromPath(path) + QLatin1String(": ");
}

void sayAbout(const std::string& path, const QString& text) {
    if (!quiet) out(prefixed(path, text));
}

void complainAbout(const std::string& path, const QString& text) {
    err(prefixed(path, text));
}

MsgAnswer CliMessages::show(const std::string& text, const std::string& title, MsgButtons buttons,
                            MsgIcon icon) {
    return showWithDetail(text, {}, title, buttons, icon);
}

MsgAnswer CliMessages::showWithDetail(const std::string& text, const std::string& detail,
                                      const std::string& title, MsgButtons buttons, MsgIcon icon) {
    if (buttons != MsgButtons::Ok && yesNo_ == YesNo::AnswerYesSilently) return MsgAnswer::Yes;
    const QString titled = title == kAppTitle ? QString() : fromGame(title) + QLatin1String(": ");
    QString line = titled + plainLines(fromGame(text));
    // The system's reason and the path, where the editor shows them as the box's detail.
    if (!detail.empty()) line = withReason(line, fromPath(detail));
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
        complainAbout(path_, QStringLiteral("-> Yes (--yes)"));
        yes = true;
        break;
    case YesNo::AnswerNo:
        complainAbout(path_, QStringLiteral("-> No (give --yes to answer Yes)"));
        break;
    case YesNo::AskTerminal: {
        err(filePrefix(path_) + QStringLiteral("[y/N] "));
        std::string answer;
        if (!std::getline(std::cin, answer)) err(QStringLiteral("\n"));
        yes = !answer.empty() && (answer[0] == 'y' || answer[0] == 'Y');
        break;
    }
    }
    if (!yes) declined_ = true;
    return yes ? MsgAnswer::Yes : MsgAnswer::No;
}

} // namespace wh::cli
