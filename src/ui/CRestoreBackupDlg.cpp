// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CRestoreBackupDlg.h"

#include "settings/PathText.h"
#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/TextFit.h"

#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>

namespace wh {

QString backupTimeText(const std::string& isoUtc) {
    const QDateTime t = QDateTime::fromString(QString::fromLatin1(isoUtc.c_str()), Qt::ISODateWithMs);
    if (!t.isValid()) return QString::fromLatin1(isoUtc.c_str());
    return t.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

CRestoreBackupDlg::CRestoreBackupDlg(const std::string& name, std::vector<BackupEntry> entries,
                                     QWidget* parent)
    : QDialog(parent), entries_(std::move(entries)) {
    setWindowTitle(tr("Restore Backup"));
    const DialogUnits du(this);

    // The name of a save's folder or of a file.
    auto* label = new QLabel(tr("Backups of %1, newest first:").arg(pathText(name)), this);
    du.place(label, 7, 7, 190, 10);
    list_ = new QListWidget(this);
    list_->setAccessibleName(tr("Backups"));
    label->setBuddy(list_);
    du.place(list_, 7, 19, 190, 100);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const BackupEntry& e : entries_) {
        QString row = tr("%1    %2 bytes")
                          .arg(backupTimeText(e.timeUtc), QLocale::system().toString(qulonglong(e.size)));
        if (e.first) row += tr("    (first copy, always kept)");
        new QListWidgetItem(row, list_);
    }
    if (!entries_.empty()) list_->setCurrentRow(0);

    restore_ = new QPushButton(tr("&Restore"), this);
    du.place(restore_, 204, 19, 50, 14);
    restore_->setDefault(true);
    cancel_ = new QPushButton(tr("Cancel"), this);
    du.place(cancel_, 204, 37, 50, 14);

    connect(list_, &QListWidget::itemDoubleClicked, this, &CRestoreBackupDlg::accept);
    connect(restore_, &QPushButton::clicked, this, &CRestoreBackupDlg::accept);
    connect(cancel_, &QPushButton::clicked, this, &CRestoreBackupDlg::reject);
    setFixedSize(du.x(261), du.y(126));
    fitTexts(this);
}

void CRestoreBackupDlg::accept() {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty()) return;
    chosen_ = list_->row(selected.front());
    QDialog::accept();
}

int runRestoreBackupDialog(QWidget* parent, const std::string& name,
                           const std::vector<BackupEntry>& entries) {
    CRestoreBackupDlg dlg(name, entries, parent);
    return dlg.exec() == QDialog::Accepted ? dlg.chosen() : -1;
}

} // namespace wh
