// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pickers/COpenSavedGameDlg.h"

#include "files/DiskFileStore.h"
#include "repair/Reconstruct.h"
#include "settings/PathText.h"
#include "ui/pickers/FileDialogs.h"
#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/QtMessages.h"
#include "ui/widgets/TextFit.h"

#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace wh {

COpenSavedGameDlg::COpenSavedGameDlg(FileStore& store, const std::string& gamePath, QWidget* parent)
    : QDialog(parent), store_(store), picker_(store, appMessages(), gamePath) {
    setWindowTitle(tr("Open Saved Game"));
    const DialogUnits du(this);

    list_ = new QListWidget(this);
    du.place(list_, 7, 7, 150, 120);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* group = new QGroupBox(this);
    du.place(group, 164, 3, 100, 38);
    single_ = new QRadioButton(tr("&Single Player Games"), group);
    single_->setGeometry(du.rect(6, 9, 90, 10));
    multi_ = new QRadioButton(tr("&Multiplayer Games"), group);
    multi_->setGeometry(du.rect(6, 22, 90, 10));
    single_->setChecked(true);

    ok_ = new QPushButton(tr("OK"), this);
    du.place(ok_, 214, 49, 50, 14);
    ok_->setDefault(true);
    repair_ = new QPushButton(tr("&Repair"), this);
    du.place(repair_, 214, 67, 50, 14);
    cancel_ = new QPushButton(tr("Cancel"), this);
    du.place(cancel_, 214, 113, 50, 14);

    // Clicking the radio button already on rebuilds the list too.
    connect(single_, &QRadioButton::clicked, this, &COpenSavedGameDlg::fillList);
    connect(multi_, &QRadioButton::clicked, this, &COpenSavedGameDlg::fillList);
    connect(list_, &QListWidget::itemDoubleClicked, this, &COpenSavedGameDlg::accept);
    connect(ok_, &QPushButton::clicked, this, &COpenSavedGameDlg::accept);
    connect(repair_, &QPushButton::clicked, this, &COpenSavedGameDlg::onRepair);
    connect(cancel_, &QPushButton::clicked, this, &COpenSavedGameDlg::reject);

    setFixedSize(du.x(271), du.y(134));
    fitTexts(this);
}

bool COpenSavedGameDlg::initDialog() {
    single_->setChecked(true);
    return fillList();
}

int COpenSavedGameDlg::exec() {
    if (!initDialog()) return result();
    return QDialog::exec();
}

bool COpenSavedGameDlg::fillList() {
    const int kind = multi_->isChecked() ? kMultiplayerSaves : kSinglePlayerSaves;
    if (!picker_.fill(kind)) {
        list_->clear();
        reject();
        return false;
    }
    list_->clear();
    for (const SaveFolderEntry& row : picker_.rows()) {
        auto* item = new QListWidgetItem(pathText(row.saveName), list_);
        item->setData(Qt::UserRole, uint(row.saveNumber));
    }
    if (picker_.selectedRow() >= 0) list_->setCurrentRow(picker_.selectedRow());
    return true;
}

// The list is in the picker's order, so a row's index is the picker's row.
void COpenSavedGameDlg::takeSelection() {
    const QList<QListWidgetItem*> chosen = list_->selectedItems();
    picker_.selectRow(chosen.isEmpty() ? -1 : list_->row(chosen.front()));
}

void COpenSavedGameDlg::accept() {
    takeSelection();
    if (!picker_.accept()) return;
    QDialog::accept();
}

void COpenSavedGameDlg::onRepair() {
    takeSelection();
    if (!picker_.buildSelectedPath()) return;
    const std::string path = picker_.selectedPath();
    if (hooks_.before && !hooks_.before(path)) return;
    const bool repaired = reconstructSavedGame(path, store_, appMessages());
    if (hooks_.after) hooks_.after(path, repaired);
}

bool runOpenSavedGameDialog(QWidget* parent, DiskFileStore& store, const std::string& gamePath,
                            std::string& path, std::string& name, const RepairHooks& hooks) {
    COpenSavedGameDlg dlg(store, gamePath, parent);
    dlg.setRepairHooks(hooks);
    if (dlg.exec() != QDialog::Accepted) return false;
    path = dlg.selectedPath();
    name = dlg.selectedName();
    return true;
}

} // namespace wh
