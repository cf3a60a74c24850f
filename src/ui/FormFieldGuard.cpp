// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FormFieldGuard.h"

#include "ui/widgets/FieldValidation.h"
#include "ui/widgets/QtMessages.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>

#include <algorithm>

namespace wh {

namespace {

// Keys that take the user out of a box: Tab, Enter (it finishes the value)
// and Alt with a mnemonic's key, a menu title's among them.
bool leavesByKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers mods = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return mods == Qt::NoModifier;
    default:
        return mods == Qt::AltModifier && key.key() > Qt::Key_Space && key.key() <= Qt::Key_AsciiTilde;
    }
}

} // namespace

FormFieldGuard::FormFieldGuard(QWidget* form, std::vector<Box> boxes, std::function<bool()> active)
    : form_(form), boxes_(std::move(boxes)), active_(std::move(active)) {
    // Before the menu bar sees a box's Alt+letter (see boxForKey).
    qApp->installEventFilter(this);
}

QLineEdit* FormFieldGuard::boxForKey(const QKeyEvent& key) const {
    // Shift is how some keyboards reach the '+'.
    const Qt::KeyboardModifiers mods = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (mods != Qt::AltModifier) return nullptr;
    for (const Box& b : boxes_) {
        const QKeySequence letter = QKeySequence::mnemonic(b.label);
        if (!letter.isEmpty() && letter[0].key() == Qt::Key(key.key())) return b.edit;
    }
    return nullptr;
}

bool FormFieldGuard::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) return false;
    auto* target = static_cast<QWidget*>(watched);
    if (target->window() != form_->window()) return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Seen before any shortcut: a refused value is answered before a
        // menu or a dialog opens over it.
        if (leavesByKey(*key) && refusingBox()) {
            key->accept();
            if (event->type() == QEvent::KeyPress) holdRefusingBox();
            return true;
        }
        // A box's letter moves the focus to it while the form is in use;
        // taken here, so no other owner of the letter takes turns with it.
        QLineEdit* box = boxForKey(*key);
        if (!box || !box->isEnabled()) return false;
        if (event->type() == QEvent::ShortcutOverride) {
            // Taken as a key press: no shortcut sees it.
            key->accept();
            return true;
        }
        box->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        QLineEdit* box = refusingBox();
        if (!box || !leavesBox(target, box)) return false;
        holdRefusingBox();
        return true;
    }
    case QEvent::FocusOut: {
        const int f = indexOf(target);
        if (f < 0 || holding_ || !refuses(f)) return false;
        QLineEdit* edit = boxes_[size_t(f)].edit;
        switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::MouseFocusReason:
            // A press gives the focus away before anyone sees it; it comes next.
            leftRefused_ = edit;
            QTimer::singleShot(0, this, [this] { leftRefused_ = nullptr; });
            break;
        case Qt::MenuBarFocusReason:
            // Alt alone hands the focus to the menu bar with no key of its own.
            QTimer::singleShot(0, this, [this, box = QPointer<QLineEdit>(edit)] {
                QWidget* focus = QApplication::focusWidget();
                if (!box || QApplication::activePopupWidget() || !qobject_cast<QMenuBar*>(focus) ||
                    focus->window() != form_->window())
                    return;
                leftRefused_ = box;
                holdRefusingBox();
            });
            break;
        default:
            break;
        }
        return false;
    }
    default:
        return false;
    }
}

int FormFieldGuard::indexOf(const QObject* o) const {
    const auto at = std::find_if(boxes_.begin(), boxes_.end(), [o](const Box& b) { return b.edit == o; });
    return at == boxes_.end() ? -1 : int(at - boxes_.begin());
}

bool FormFieldGuard::refuses(int f) const {
    const Box& b = boxes_[size_t(f)];
    if (holding_ || !active_() || !b.edit->isEnabled()) return false;
    int64_t v = 0;
    return b.rule->read(b.edit->text().toStdString(), v).has_value();
}

QLineEdit* FormFieldGuard::refusingBox() const {
    for (const int f : {indexOf(leftRefused_), indexOf(QApplication::focusWidget())})
        if (f >= 0 && refuses(f)) return boxes_[size_t(f)].edit;
    return nullptr;
}

void FormFieldGuard::holdRefusingBox() {
    QLineEdit* box = refusingBox();
    if (!box) return;
    const int f = indexOf(box);
    holding_ = true;
    leftRefused_ = nullptr;
    box->setFocus(Qt::OtherFocusReason);
    qint64 v = 0;
    // Shows the rule's own refusal and gives the box the focus back, its text selected.
    readField(box, *boxes_[size_t(f)].rule, v, appMessages());
    holding_ = false;
}

bool FormFieldGuard::leavesBox(const QWidget* target, const QLineEdit* box) const {
    if (target == box || box->isAncestorOf(target)) return false;
    // The box's own arrows step it back into its range.
    for (const Box& b : boxes_)
        if (b.edit == box && b.spin && (target == b.spin || b.spin->isAncestorOf(target))) return false;
    if (qobject_cast<const QMenuBar*>(target) || qobject_cast<const QAbstractButton*>(target)) return true;
    if (target->focusPolicy() & Qt::ClickFocus) return true;
    // A list's rows are drawn on its viewport, which takes no focus itself.
    auto* area = qobject_cast<const QAbstractScrollArea*>(target->parentWidget());
    return area && area->viewport() == target;
}

} // namespace wh
