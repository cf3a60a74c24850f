// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/SavedGameList.h"
#include "ui/pickers/FileDialogs.h"

#include <QDialog>

#include <string>

class QListWidget;
class QPushButton;
class QRadioButton;

namespace wh {

// Lists the saves of one kind by name and gives back the chosen one's game
// file; Repair rebuilds the chosen file on disk and leaves the dialog open.
// The rules live in SavedGamePicker; this only shows them.
class COpenSavedGameDlg : public QDialog {
    Q_OBJECT
public:
    COpenSavedGameDlg(FileStore& store, const std::string& gamePath, QWidget* parent = nullptr);

    // Fills the list for single-player saves. False when the game path is
    // empty: the message has been shown and the dialog is rejected. exec()
    // calls it and then returns at once.
    bool initDialog();
    int exec() override;

    void setRepairHooks(RepairHooks hooks) { hooks_ = std::move(hooks); }

    int saveKind() const { return picker_.saveKind(); }
    // Set by OK (the path also by Repair).
    const std::string& selectedPath() const { return picker_.selectedPath(); }
    const std::string& selectedName() const { return picker_.selectedName(); }

    QListWidget* list() const { return list_; }
    QRadioButton* singlePlayerButton() const { return single_; }
    QRadioButton* multiplayerButton() const { return multi_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* repairButton() const { return repair_; }
    QPushButton* cancelButton() const { return cancel_; }

public slots:
    void accept() override;

private slots:
    void onRepair();
    // On opening and on each radio click: rebuilds the rows from disk.
    bool fillList();

private:
    void takeSelection();

    FileStore& store_;
    SavedGamePicker picker_;
    QListWidget* list_;
    QRadioButton* single_;
    QRadioButton* multi_;
    QPushButton* ok_;
    QPushButton* repair_;
    QPushButton* cancel_;
    RepairHooks hooks_;
};

} // namespace wh
