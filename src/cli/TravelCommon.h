// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What export, import and save-as share: their result is their output, so
// the core's closing notes ("File Saved.") are not printed beside it.

#include "cli/CliMessages.h"
#include "cli/FileAccess.h"
#include "files/Backups.h"
#include "files/UserSettings.h"
#include "model/CWHEditDoc.h"

namespace wh::cli {

class ResultMessages : public CliMessages {
public:
    using CliMessages::CliMessages;
    MsgAnswer showWithDetail(const std::string& text, const std::string& detail, const std::string& title,
                             MsgButtons buttons, MsgIcon icon) override {
        if (buttons == MsgButtons::Ok && icon == MsgIcon::Information) return MsgAnswer::Ok;
        return CliMessages::showWithDetail(text, detail, title, buttons, icon);
    }
    MsgAnswer show(const std::string& text, const std::string& title, MsgButtons buttons,
                   MsgIcon icon) override {
        return showWithDetail(text, {}, title, buttons, icon);
    }
};

// FILE opened as set opens it: the disk store with the editor's backups as
// its replace hook, and the questions answered from --yes.
struct OpenedFile {
    ReadOnceStore files;
    Backups backups{backupFolder()};
    ResultMessages messages;
    CliHost host;
    CWHEditDoc doc{files, messages, &host};

    OpenedFile(const std::string& path, bool yes)
        : messages(path, yes ? CliMessages::YesNo::AnswerYes : CliMessages::YesNo::AnswerNo, false) {
        files.setReplaceHook(&backups);
    }
    // False when it did not open (the reason is printed).
    bool open(const std::string& path) { return openDocument(doc, files, path); }
};

} // namespace wh::cli
