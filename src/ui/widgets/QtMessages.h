// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Messages.h"

class QString;
class QWidget;

namespace wh {

// Message boxes on QMessageBox, owned by the window they come from.
class QtMessages : public Messages {
public:
    MsgAnswer show(const std::string& text, const std::string& title, MsgButtons buttons,
                   MsgIcon icon) override;
    // The detail behind the box's Show Details button.
    MsgAnswer showWithDetail(const std::string& text, const std::string& detail, const std::string& title,
                             MsgButtons buttons, MsgIcon icon) override;
};

// The width a window manager needs to show title whole beside the frame's
// buttons; no box is narrower.
int titleRoom(const QString& title);

// The one message service the widgets use. Tests swap in a recorder.
Messages& appMessages();
void setAppMessages(Messages* messages); // null restores the message boxes

} // namespace wh
