// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace wh {

enum class MsgIcon { Warning, Information, Question };
// YesNo has Yes as its default button; YesNoDefaultNo is for questions whose
// Yes would overwrite something.
enum class MsgButtons { Ok, YesNo, YesNoDefaultNo, SaveDiscardCancel };
enum class MsgAnswer { Ok, Yes, No, Save, Discard, Cancel };

inline constexpr const char* kAppTitle = "Saveforge";

// Every message box of the core goes through this, so the GUI, the command
// line and the tests each answer in their own way.
class Messages {
public:
    virtual ~Messages() = default;
    virtual MsgAnswer show(const std::string& text, const std::string& title, MsgButtons buttons,
                           MsgIcon icon) = 0;
    // The same with a detail the box can unfold (the system's reason and the
    // path of a file that failed). A service with no room for it shows the text.
    virtual MsgAnswer showWithDetail(const std::string& text, const std::string& detail,
                                     const std::string& title, MsgButtons buttons, MsgIcon icon) {
        (void)detail;
        return show(text, title, buttons, icon);
    }

    // The plain failure box: application title, OK, warning icon.
    void warn(const std::string& text) { show(text, kAppTitle, MsgButtons::Ok, MsgIcon::Warning); }
    void warn(const std::string& text, const std::string& title) {
        show(text, title, MsgButtons::Ok, MsgIcon::Warning);
    }
    void warnWithDetail(const std::string& text, const std::string& detail,
                        const std::string& title = kAppTitle) {
        showWithDetail(text, detail, title, MsgButtons::Ok, MsgIcon::Warning);
    }
    void inform(const std::string& text) { show(text, kAppTitle, MsgButtons::Ok, MsgIcon::Information); }
    bool askYesNo(const std::string& text, const std::string& title, MsgIcon icon) {
        return show(text, title, MsgButtons::YesNo, icon) == MsgAnswer::Yes;
    }
};

} // namespace wh
