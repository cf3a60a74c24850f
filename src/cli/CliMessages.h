// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How saveforge-cli speaks about a file: the "saveforge-cli: PATH: "
// prefix, --quiet, the message service that prints the editor's boxes and
// the document host without pickers.

#include "model/CWHEditDoc.h"
#include "model/Messages.h"

#include <string>
#include <string_view>

namespace wh::cli {

// --quiet: success messages are not printed. Errors always are.
void setQuiet(bool quiet);

// Every message about a file starts "saveforge-cli: PATH: ", so a loop over
// many files says which one it means; without a file, "saveforge-cli: ".
std::string filePrefix(std::string_view path);
// Success, on standard output unless quiet.
void sayAbout(std::string_view path, std::string_view text);
// Trouble, on standard error.
void complainAbout(std::string_view path, std::string_view text);

// Prints every message as "saveforge-cli: PATH: TITLE: TEXT" (the title left
// out when it is just the application's name). Warnings go to standard
// error; information goes to standard output unless the command writes JSON
// there. A Yes/No question is answered from the flags, or asked on the
// terminal; AnswerYesSilently is for commands that write nothing and report
// what the question was about themselves.
class CliMessages : public Messages {
public:
    enum class YesNo { AnswerNo, AnswerYes, AskTerminal, AnswerYesSilently };

    CliMessages(std::string path, YesNo yesNo, bool informationToStdout)
        : path_(std::move(path)), yesNo_(yesNo), infoToStdout_(informationToStdout) {}

    MsgAnswer show(const std::string& text, const std::string& title, MsgButtons buttons,
                   MsgIcon icon) override;
    // The detail (a path and the system's reason) follows the text in brackets.
    MsgAnswer showWithDetail(const std::string& text, const std::string& detail, const std::string& title,
                             MsgButtons buttons, MsgIcon icon) override;

    // True once a question was answered No.
    bool declined() const { return declined_; }

private:
    std::string path_;
    YesNo yesNo_;
    bool infoToStdout_;
    bool declined_ = false;
};

// The document's host for a command line: there is nothing to pick, no
// caption to show, and the commands commit the member themselves, so the
// save must not rebuild it a second time.
class CliHost : public DocumentHost {
public:
    bool pickSavedGame(std::string&, std::string&) override { return false; }
    bool pickExportedCharacter(std::string&, std::string&) override { return false; }
    void setCaption(const std::string& caption) override { caption_ = caption; }
    bool updateViews(UpdateHint) override { return true; }

    const std::string& caption() const { return caption_; }

private:
    std::string caption_;
};

} // namespace wh::cli
