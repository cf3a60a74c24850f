// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Driving the editor as a desktop user does: a real game folder behind the
// real pickers, keys and mnemonics sent to the widget that has the focus,
// and window titles read as the window system receives them.

#include <QObject>
#include <QString>
#include <Qt>

#include <functional>
#include <memory>

class QKeySequence;
class QMessageBox;
class QWidget;

namespace wh::test {

// Writes the sample game folder under dir and makes it the editor's game folder.
void useSampleFolder(const QString& dir);

// The widget a key press goes to: the focus widget, else the active window,
// else the main window.
QWidget* keyTarget();
void pressKey(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);
// Alt and a letter, as for a mnemonic.
void pressAlt(char letter);
void typeText(const QString& text);

// Makes w take a key for itself, as fields do with their own bindings:
// Ctrl+E is end of line in an X11 line edit. The offscreen platform's key
// scheme lacks those bindings, so without this a test would not meet them.
// The claim ends with the returned object.
std::unique_ptr<QObject> claimKeyLikeAField(QWidget* w, const QKeySequence& key);

// Ctrl+O (Ctrl+E) pressed where the focus is, then the save (character file)
// named chosen in the real picker with a click and OK (file names listed
// in lower case, matched in any case). False when no picker
// came up or it had no such row.
bool openSampleSave(const QString& saveName, bool multiplayer = false);
bool openSampleCharacter(const QString& fileName);

// The title the window system gets for a window: the title with its
// modified marker resolved and any name the platform adds.
QString shownTitle(const QWidget* window);

// Runs fn on the next message box once it is the modal window on top; the
// driver must close it. Returns at once; see messageBoxHandled.
void onNextMessageBox(std::function<void(QMessageBox*)> fn);
bool messageBoxHandled();
// Drops a call that has not run, so it cannot answer a later box.
void cancelPendingMessageBox();

} // namespace wh::test
