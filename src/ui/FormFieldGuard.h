// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FieldRules.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace wh {

// The form's value boxes under the keyboard and the mouse. A box's label
// letter (Alt+letter) moves the focus to it, and a box whose rule refuses
// what it holds keeps the focus: Tab, Enter, a mnemonic, Alt alone or a
// press elsewhere is answered with the rule's own refusal, before any menu
// or dialog opens over it.
class FormFieldGuard : public QObject {
    Q_OBJECT
public:
    struct Box {
        QLineEdit* edit;
        QWidget* spin; // its arrows, which step it back into range; or null
        const FieldRule* rule;
        QString label; // as shown, with its mnemonic
    };
    // active tells whether the boxes hold values to check now (a member is
    // shown and the form is not being filled).
    FormFieldGuard(QWidget* form, std::vector<Box> boxes, std::function<bool()> active);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The box whose label's letter key is, if any.
    QLineEdit* boxForKey(const QKeyEvent& key) const;
    // The index of box o, or -1.
    int indexOf(const QObject* o) const;
    // Whether box f holds a value its rule refuses.
    bool refuses(int f) const;
    // The box that has the focus (or just lost it to a press), when its rule
    // refuses what it holds.
    QLineEdit* refusingBox() const;
    // A refusing box shows its refusal and takes the focus back.
    void holdRefusingBox();
    // Whether a press on target would take the user out of box.
    bool leavesBox(const QWidget* target, const QLineEdit* box) const;

    QWidget* form_;
    std::vector<Box> boxes_;
    std::function<bool()> active_;
    QPointer<QLineEdit> leftRefused_; // a refusing box a press just took the focus from
    bool holding_ = false;            // a refusal is on screen
};

} // namespace wh
