// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EditActions.h"

#include "app/CMainFrame.h"
#include "model/EditSession.h"
#include "ui/CWHEditView.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace wh {

namespace {

// A step is named by the label or command it came from, in English; its
// translation is kept in a context of its own.
QString stepName(const std::string& name) {
    return QCoreApplication::translate("wh::EditSteps", name.c_str());
}

} // namespace

EditActions::EditActions(CMainFrame& frame, CWHEditView& view) : frame_(frame), session_(view.session()) {
    connect(frame.undoAction(), &QAction::triggered, this, &EditActions::undo);
    connect(frame.redoAction(), &QAction::triggered, this, &EditActions::redo);
    auto onField = [this](auto act) {
        return [this, act] {
            if (QLineEdit* edit = editField()) act(edit);
        };
    };
    connect(frame.cutAction(), &QAction::triggered, this, onField([](QLineEdit* e) { e->cut(); }));
    connect(frame.copyAction(), &QAction::triggered, this, onField([](QLineEdit* e) { e->copy(); }));
    connect(frame.pasteAction(), &QAction::triggered, this, onField([](QLineEdit* e) { e->paste(); }));
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (auto* edit = qobject_cast<QLineEdit*>(now); edit && edit->window() == &frame_)
            lastField_ = edit;
        else if (now && now->window() == &frame_ && !qobject_cast<QMenuBar*>(now))
            lastField_ = nullptr;
        update();
    });
    connect(&view, &CWHEditView::editingChanged, this, &EditActions::update);
    qApp->installEventFilter(this);
    update();
}

bool EditActions::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) return false;
    auto* target = static_cast<QWidget*>(watched);
    if (target->window() != &frame_) return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        // Back from the menu bar: the selection the entries acted on.
        if (!qobject_cast<QMenuBar*>(target)) {
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MenuBarFocusReason &&
                menuSelection_.box == target && menuSelection_.start >= 0)
                menuSelection_.box->setSelection(menuSelection_.start, menuSelection_.length);
            menuSelection_ = {};
        }
        return false;
    case QEvent::FocusOut:
        // A line edit drops its selection when the menu bar takes the focus.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MenuBarFocusReason)
            if (auto* edit = qobject_cast<QLineEdit*>(target))
                menuSelection_ = {edit, edit->selectionStart(), int(edit->selectedText().size())};
        return false;
    default:
        return false;
    }
}

QLineEdit* EditActions::editField() const {
    QWidget* focus = QApplication::focusWidget();
    if (auto* edit = qobject_cast<QLineEdit*>(focus)) return edit->window() == &frame_ ? edit : nullptr;
    // Opened from the keyboard, the menu bar has the focus while its menus are up.
    if (!focus || qobject_cast<QMenuBar*>(focus) || qobject_cast<QMenu*>(focus)) return lastField_;
    return nullptr;
}

void EditActions::update() {
    QLineEdit* field = editField();
    QAction* undo = frame_.undoAction();
    QAction* redo = frame_.redoAction();
    if (field && field->isUndoAvailable()) {
        undo->setText(tr("&Undo Typing"));
        undo->setEnabled(true);
    } else {
        undo->setEnabled(session_.canUndo());
        // Worded here, as the model words them: "&Undo" and the step's name.
        undo->setText(session_.canUndo() ? tr("&Undo %1").arg(stepName(session_.undoName())) : tr("&Undo"));
    }
    if (field && field->isRedoAvailable()) {
        redo->setText(tr("&Redo Typing"));
        redo->setEnabled(true);
    } else {
        redo->setEnabled(session_.canRedo());
        redo->setText(session_.canRedo() ? tr("&Redo %1").arg(stepName(session_.redoName())) : tr("&Redo"));
    }
    frame_.cutAction()->setEnabled(field && !field->isReadOnly());
    frame_.copyAction()->setEnabled(field != nullptr);
    frame_.pasteAction()->setEnabled(field && !field->isReadOnly());
}

void EditActions::undo() {
    if (QLineEdit* field = editField(); field && field->isUndoAvailable()) {
        field->undo();
        return;
    }
    session_.undo();
}

void EditActions::redo() {
    if (QLineEdit* field = editField(); field && field->isRedoAvailable()) {
        field->redo();
        return;
    }
    session_.redo();
}

} // namespace wh
