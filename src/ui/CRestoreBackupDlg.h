// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/Backups.h"

#include <QDialog>

#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace wh {

// The kept copies of the open file, newest first, by the local time each was
// taken; Restore gives back the chosen one.
class CRestoreBackupDlg : public QDialog {
    Q_OBJECT
public:
    CRestoreBackupDlg(const std::string& name, std::vector<BackupEntry> entries, QWidget* parent = nullptr);

    // The chosen row after Restore, else -1.
    int chosen() const { return chosen_; }

    QListWidget* list() const { return list_; }
    QPushButton* restoreButton() const { return restore_; }
    QPushButton* cancelButton() const { return cancel_; }

public slots:
    void accept() override;

private:
    std::vector<BackupEntry> entries_;
    QListWidget* list_;
    QPushButton* restore_;
    QPushButton* cancel_;
    int chosen_ = -1;
};

// When a copy was taken, in local time as the list shows it.
QString backupTimeText(const std::string& isoUtc);

// The row chosen, or -1 on Cancel.
int runRestoreBackupDialog(QWidget* parent, const std::string& name, const std::vector<BackupEntry>& entries);

} // namespace wh
