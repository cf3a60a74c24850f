// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CMemorizeCountDlg.h"

#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/FieldValidation.h"
#include "ui/widgets/QtMessages.h"
#include "ui/widgets/TextFit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace wh {

CMemorizeCountDlg::CMemorizeCountDlg(const QString& title, int initial, QWidget* parent)
    : QDialog(parent), count_(initial) {
    setWindowTitle(title);
    const DialogUnits du(this);
    setFixedSize(du.x(166), du.y(50));

    auto* label = new QLabel(tr("Memorize how many times?"), this);
    QRect r = du.rect(7, 9, 100, 8);
    r.setWidth(std::max(r.width(), label->sizeHint().width()));
    label->setGeometry(r);

    field_ = new QLineEdit(QString::number(initial), this);
    du.place(field_, 116, 7, 40, 12);
    label->setBuddy(field_);

    ok_ = new QPushButton(tr("OK"), this);
    ok_->setDefault(true);
    du.place(ok_, 30, 29, 50, 14);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    du.place(cancel, 86, 29, 50, 14);

    field_->setFocus();
    field_->selectAll();

    connect(ok_, &QPushButton::clicked, this, &CMemorizeCountDlg::onOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    fitTexts(this);
}

void CMemorizeCountDlg::onOK() {
    int v = 0;
    if (!readField(field_, fields::memorized, v, appMessages())) return;
    count_ = v;
    accept();
}

std::optional<int> AskMemorizeCount(QWidget* parent, const QString& title, int initial) {
    CMemorizeCountDlg dlg(title, initial, parent);
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return dlg.count();
}

} // namespace wh
