// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What export, import and save-as share: their result is their output, so
// the core's closing notes ("File Saved.") are not printed beside it.

#include "cli/CliMessages.h"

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

} // namespace wh::cli
