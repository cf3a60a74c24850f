// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Messages.h"

#include <string>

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

// A text of the core as a box shows it: UTF-8, as the file and folder names
// in it are, with a byte that starts no UTF-8 sequence read as Latin-1 (a
// character's name from the game).
QString messageText(const std::string& text);

// The one place the core's texts are translated: the text in the language
// the window speaks, a sentence with parts translated whole and each part in
// turn. Without a translation it is messageText(text), unchanged.
QString coreText(const std::string& text);

// The width a window manager needs to show title whole beside the frame's
// buttons, centred or not; no box is narrower.
int titleRoom(const QString& title);
// Pixels a title bar's three buttons take with their padding, whatever the font.
inline constexpr int kTitleButtonsRoom = 80;

// The one message service the widgets use. Tests swap in a recorder.
Messages& appMessages();
void setAppMessages(Messages* messages); // null restores the message boxes

} // namespace wh
