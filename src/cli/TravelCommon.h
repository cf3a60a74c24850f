#pragma once

// What export, import and save-as share: their result is their output, so
// the core's closing notes ("File Saved.") are not printed beside it.

#include "cli/CliCommon.h"

#include <QString>
#include <QStringList>

#include <optional>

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

// Takes "--NAME VALUE" or "--NAME=VALUE" out of args, for an option only one
// command has. False when the option is given without a value.
inline bool takeOption(QStringList& args, const QString& name, std::optional<QString>& value) {
    const QString withValue = name + QLatin1Char('=');
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--")) break;
        if (args[i].startsWith(withValue)) {
            value = args[i].mid(withValue.size());
            args.removeAt(i--);
        } else if (args[i] == name) {
            if (i + 1 >= args.size()) return false;
            value = args[i + 1];
            args.remove(i, 2);
            --i;
        }
    }
    return true;
}

} // namespace wh::cli
