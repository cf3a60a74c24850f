// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/ExportedCharacterList.h"

#include <QDialog>

#include <string>

class QPushButton;
class QTreeWidget;

namespace wh {

// Lists the exported characters with their names and times of change and
// gives back the chosen file. The rules live in ExportedCharacterPicker.
class COpenExportedCharDlg : public QDialog {
    Q_OBJECT
public:
    COpenExportedCharDlg(DiskFileStore& store, const std::string& gamePath, QWidget* parent = nullptr);

    // Reads the folder once. False when the game path is empty or a file
    // cannot be opened: the message has been shown and the dialog is
    // rejected. exec() calls it and then returns at once.
    bool initDialog();
    int exec() override;

    const std::string& selectedPath() const { return picker_.selectedPath(); }
    const std::string& selectedName() const { return picker_.selectedName(); }

    QTreeWidget* list() const { return list_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

public slots:
    void accept() override;

private:
    ExportedCharacterPicker picker_;
    QTreeWidget* list_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

} // namespace wh
