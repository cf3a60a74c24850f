// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pickers/COpenExportedCharDlg.h"

#include "settings/PathText.h"
#include "ui/pickers/FileDialogs.h"
#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/QtMessages.h"
#include "ui/widgets/ReportList.h"
#include "ui/widgets/TextFit.h"

#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

namespace wh {

namespace {

// Pixels, whatever the font; the last column takes what is left but for 217.
constexpr int kFileColumnWidth = 80;
constexpr int kNameColumnWidth = 120;
constexpr int kReservedWidth = 217;

} // namespace

COpenExportedCharDlg::COpenExportedCharDlg(DiskFileStore& store, const std::string& gamePath, QWidget* parent)
    : QDialog(parent), picker_(store, appMessages(), gamePath) {
    setWindowTitle(tr("Open Exported Character"));
    const DialogUnits du(this);

    list_ = new QTreeWidget(this);
    du.place(list_, 7, 7, 248, 118);
    // The picker keeps the rows in file-name order; the headings do not re-sort.
    makeReportList(list_);
    list_->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list_->setHeaderLabels({tr("File"), tr("Character Name"), tr("Last Modified")});
    // The chosen row stays as visible as with the focus when the focus moves to a button.
    QPalette pal = list_->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        pal.setColor(QPalette::Inactive, role, pal.color(QPalette::Active, role));
    list_->setPalette(pal);

    ok_ = new QPushButton(tr("OK"), this);
    du.place(ok_, 151, 131, 50, 14);
    ok_->setDefault(true);
    cancel_ = new QPushButton(tr("Cancel"), this);
    du.place(cancel_, 205, 131, 50, 14);

    connect(list_, &QTreeWidget::itemDoubleClicked, this, &COpenExportedCharDlg::accept);
    connect(ok_, &QPushButton::clicked, this, &COpenExportedCharDlg::accept);
    connect(cancel_, &QPushButton::clicked, this, &COpenExportedCharDlg::reject);

    setFixedSize(du.x(262), du.y(152));
    fitTexts(this);
}

bool COpenExportedCharDlg::initDialog() {
    list_->clear();
    list_->setColumnWidth(0, kFileColumnWidth);
    list_->setColumnWidth(1, kNameColumnWidth);
    // The client width before any row, so without a scroll bar.
    list_->setColumnWidth(2, list_->contentsRect().width() - kReservedWidth);

    if (!picker_.open()) {
        reject();
        return false;
    }
    for (const ExportedCharacterRow& row : picker_.rows()) {
        const QString file = pathText(row.fileName);
        auto* item = new QTreeWidgetItem(list_, {file, QString::fromLatin1(row.characterName.c_str()),
                                                 QString::fromLatin1(row.lastModified.c_str())});
        // Long names do not fit the narrow first column.
        item->setToolTip(0, file);
    }
    if (picker_.selectedRow() >= 0) list_->setCurrentItem(list_->topLevelItem(picker_.selectedRow()));
    return true;
}

int COpenExportedCharDlg::exec() {
    if (!initDialog()) return result();
    return QDialog::exec();
}

void COpenExportedCharDlg::accept() {
    // The rows are in the picker's order, so an index is the picker's row.
    const QList<QTreeWidgetItem*> chosen = list_->selectedItems();
    picker_.selectRow(chosen.isEmpty() ? -1 : list_->indexOfTopLevelItem(chosen.front()));
    if (!picker_.accept()) return;
    QDialog::accept();
}

bool runOpenExportedCharDialog(QWidget* parent, DiskFileStore& store, const std::string& gamePath,
                               std::string& path, std::string& name, const char* title) {
    COpenExportedCharDlg dlg(store, gamePath, parent);
    if (title) dlg.setWindowTitle(QCoreApplication::translate("wh::CWHEditApp", title));
    if (dlg.exec() != QDialog::Accepted) return false;
    path = dlg.selectedPath();
    // The game's Latin-1 name, in the encoding of the file names the document shows.
    name = textPath(QString::fromLatin1(dlg.selectedName().c_str()));
    return true;
}

} // namespace wh
