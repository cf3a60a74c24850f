// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CSaveAsNewGameDlg.h"

#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/FieldValidation.h"
#include "ui/widgets/FormControls.h"
#include "ui/widgets/QtMessages.h"
#include "ui/widgets/TextFit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

namespace wh {

namespace {

constexpr const char* kTitle = QT_TRANSLATE_NOOP("wh::CSaveAsNewGameDlg", "Save As New Game");

bool takenName(const QStringList& taken, const QString& name) {
    return std::any_of(taken.begin(), taken.end(),
                       [&](const QString& t) { return t.compare(name, Qt::CaseInsensitive) == 0; });
}

} // namespace

QString nextFreeSaveName(const QString& current, const QStringList& taken) {
    QString base = current;
    qlonglong n = 1;
    // "Ambush 2" goes on to "Ambush 3", not "Ambush 2 2".
    static const QRegularExpression numbered(QStringLiteral("^(.*\\S) ([0-9]{1,9})$"));
    if (const QRegularExpressionMatch m = numbered.match(current); m.hasMatch()) {
        base = m.captured(1);
        n = m.captured(2).toLongLong();
    }
    QString name;
    do
        name = QStringLiteral("%1 %2").arg(base).arg(++n);
    while (takenName(taken, name));
    return name;
}

CSaveAsNewGameDlg::CSaveAsNewGameDlg(const QString& suggestion, Save save, QWidget* parent)
    : QDialog(parent), save_(std::move(save)) {
    setWindowTitle(tr(kTitle));
    const DialogUnits du(this);
    // As wide as the title bar needs to show the title whole.
    const int width = std::max(du.x(200), titleRoom(windowTitle()));
    const int margin = du.x(7);

    name_ = new QLineEdit(suggestion, this);
    QLabel* label = addLabel(this, du, tr("&Name of the new save:"), name_, 7, 7, 186);
    label->setGeometry(margin, label->y(), width - 2 * margin, label->height());
    name_->setGeometry(margin, du.y(17), width - 2 * margin, du.y(12));
    name_->selectAll();

    ok_ = addOkCancel(this, du, 0, 0, 37);
    auto* cancel = findChild<QPushButton*>(QStringLiteral("cancel"));
    cancel->move(width - margin - cancel->width(), cancel->y());
    ok_->move(cancel->x() - du.x(4) - ok_->width(), ok_->y());
    connect(ok_, &QPushButton::clicked, this, &CSaveAsNewGameDlg::accept);
    setFixedSize(width, du.y(58));
    fitTexts(this);
}

void CSaveAsNewGameDlg::accept() {
    // What was typed stays to be put right.
    if (!save_ || !save_(name_->text())) {
        focusField(name_);
        return;
    }
    QDialog::accept();
}

void runSaveAsNewGameDialog(QWidget* parent, const QString& suggestion, const CSaveAsNewGameDlg::Save& save) {
    CSaveAsNewGameDlg dlg(suggestion, save, parent);
    dlg.exec();
}

} // namespace wh
