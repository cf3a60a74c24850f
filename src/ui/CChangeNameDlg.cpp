// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CChangeNameDlg.h"

#include "ui/DialogControls.h"
#include "ui/EditCommands.h"
#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/FieldValidation.h"
#include "ui/widgets/QtMessages.h"
#include "ui/widgets/TextFit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include <algorithm>

namespace wh {

// Typing and pasting never take the text past the limit, and only Latin-1
// gets in, since the name is stored as 8-bit text. A longer name given at
// opening stays as it is (it can shrink, not grow) so that OK can refuse it.
class CChangeNameDlg::NameInput : public QValidator {
public:
    NameInput(QLineEdit* field, int limit) : QValidator(field), limit_(limit), accepted_(0) {
        connect(field, &QLineEdit::textChanged, this, [this](const QString& t) { accepted_ = t.size(); });
    }

    // The line edit validates what it is given too: let the opening text in whole.
    void expect(const QString& text) { accepted_ = std::max(accepted_, text.size()); }

    State validate(QString& input, int& pos) const override {
        for (int i = 0; i < input.size();) {
            if (input[i].unicode() > 0xFF) {
                input.remove(i, 1);
                if (i < pos) --pos;
            } else {
                ++i;
            }
        }
        // What the edit just put in ends at the caret; cut the overflow off its end.
        const int room = std::max(limit_, int(accepted_));
        if (input.size() > room) {
            const int excess = int(input.size()) - room;
            const int from = std::max(0, pos - excess);
            input.remove(from, pos - from);
            pos = from;
            if (input.size() > room) return Invalid;
        }
        return Acceptable;
    }

private:
    int limit_;
    qsizetype accepted_;
};

CChangeNameDlg::CChangeNameDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Change Name"));
    const DialogUnits du(this);
    name_ = new QLineEdit(this);
    addLabel(this, du, tr("&Name"), name_, 7, 7, 40);
    du.place(name_, 7, 17, 126, 12);
    input_ = new NameInput(name_, kMaxNameLength);
    name_->setValidator(input_);
    ok_ = addOkCancel(this, du, 13, 77, 37);
    setFixedSize(du.x(140), du.y(58));
    connect(ok_, &QPushButton::clicked, this, &CChangeNameDlg::onOK);
    fitTexts(this);
}

void CChangeNameDlg::initDialog() {
    if (initialized_) return;
    initialized_ = true;
    input_->expect(name);
    name_->setText(name);
}

int CChangeNameDlg::exec() {
    initDialog();
    return QDialog::exec();
}

void CChangeNameDlg::onOK() {
    QString text;
    if (!readTextField(name_, fields::name, text, appMessages())) return;
    name = text;
    accept();
}

std::optional<QString> askChangeName(QWidget* parent, const QString& current) {
    CChangeNameDlg dlg(parent);
    dlg.name = current;
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return dlg.name.left(CChangeNameDlg::kMaxNameLength);
}

} // namespace wh
