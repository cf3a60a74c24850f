// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pickers/CGameLocationDlg.h"

#include "files/GamePath.h"
#include "settings/PathText.h"
#include "ui/pickers/FileDialogs.h"
#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/TextFit.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace wh {

namespace {

QString chooseAnyFile(QWidget* parent) {
    // The user points at the folder by picking any file in it, so no filter.
    return QFileDialog::getOpenFileName(parent);
}

} // namespace

CGameLocationDlg::CGameLocationDlg(QWidget* parent) : QDialog(parent), chooseFile_(chooseAnyFile) {
    setWindowTitle(tr("Game Location"));
    const DialogUnits du(this);

    auto* label = new QLabel(tr("&Path to Wyrmhold"), this);
    du.place(label, 7, 7, 120, 8);
    path_ = new QLineEdit(this);
    du.place(path_, 7, 17, 222, 14);
    label->setBuddy(path_);

    browse_ = new QPushButton(tr("&Browse"), this);
    du.place(browse_, 7, 38, 50, 14);
    ok_ = new QPushButton(tr("OK"), this);
    du.place(ok_, 125, 38, 50, 14);
    ok_->setDefault(true);
    cancel_ = new QPushButton(tr("Cancel"), this);
    du.place(cancel_, 179, 38, 50, 14);

    setTabOrder(path_, ok_);
    setTabOrder(ok_, cancel_);
    setTabOrder(cancel_, browse_);

    connect(ok_, &QPushButton::clicked, this, &CGameLocationDlg::accept);
    connect(cancel_, &QPushButton::clicked, this, &CGameLocationDlg::reject);
    connect(browse_, &QPushButton::clicked, this, &CGameLocationDlg::onBrowse);

    setFixedSize(du.x(236), du.y(59));
    fitTexts(this);
}

void CGameLocationDlg::initDialog() {
    path_->setText(wh::pathText(pathText));
}

int CGameLocationDlg::exec() {
    initDialog();
    return QDialog::exec();
}

void CGameLocationDlg::accept() {
    pathText = textPath(path_->text());
    QDialog::accept();
}

void CGameLocationDlg::onBrowse() {
    const QString chosen = chooseFile_ ? chooseFile_(this) : QString();
    if (chosen.isEmpty()) return;
    const QString native = QDir::toNativeSeparators(chosen);
    const qsizetype cut = native.lastIndexOf(QChar(kPathSeparator));
    if (cut < 0) return;
    path_->setText(native.left(cut + 1));
}

bool runGameLocationDialog(QWidget* parent, std::string& gamePath) {
    CGameLocationDlg dlg(parent);
    dlg.pathText = gamePath;
    if (dlg.exec() != QDialog::Accepted) return false;
    gamePath = dlg.pathText;
    return true;
}

} // namespace wh
