// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QLineEdit;

namespace wh {

class CMainFrame;
class CWHEditView;
class EditSession;

// The Edit menu of the main window. Undo and Redo take back the typing in
// the focused box first, then the session's steps; Cut, Copy and Paste act
// on the focused box, or on the one the menu bar took the focus from. The
// entries' texts and availability follow the focus, the typing and the
// history. It holds the view's session, so the frame that owns it lets it
// go before the view.
class EditActions : public QObject {
    Q_OBJECT
public:
    EditActions(CMainFrame& frame, CWHEditView& view);

    void undo();
    void redo();
    void update();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The box the entries act on: the focused one, or the one the menu bar
    // took the focus from.
    QLineEdit* editField() const;

    CMainFrame& frame_;
    EditSession& session_;
    QPointer<QLineEdit> lastField_; // the box that had the focus last
    struct Selection {
        QPointer<QLineEdit> box;
        int start = -1, length = 0;
    };
    Selection menuSelection_; // of the box the menu bar took the focus from
};

} // namespace wh
