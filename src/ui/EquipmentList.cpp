// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/EquipmentList.h"

#include "catalog/InventoryPositions.h"
#include "catalog/ItemCatalog.h"
#include "ui/widgets/Latin1.h"
#include "ui/widgets/ReportList.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QStyle>

#include <algorithm>

namespace wh {

EquipmentList::EquipmentList(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("inventory"));
    // It has no label of its own.
    setAccessibleName(QCoreApplication::translate("wh::EquipmentList", "Equipment"));
    setColumnCount(4);
    setHeaderLabels({QCoreApplication::translate("wh::EquipmentList", "Position"),
                     QCoreApplication::translate("wh::EquipmentList", "Type"),
                     QCoreApplication::translate("wh::EquipmentList", "Qty"),
                     QCoreApplication::translate("wh::EquipmentList", "Name")});
    makeReportList(this);
}

void EquipmentList::fitColumns() {
    const QFontMetrics fm(font());
    auto widest = [&](QStringList texts) {
        int w = 50;
        for (const QString& t : texts)
            w = std::max(w, fm.horizontalAdvance(t) + 14);
        return w;
    };
    // The headers as shown, whatever the language.
    QStringList positions = {headerItem()->text(0)}, types = {headerItem()->text(1)};
    for (const char* p : InventoryPositionNames)
        positions << QCoreApplication::translate("wh::Vocabulary", p);
    for (const char* t : ItemCategoryNames)
        types << QCoreApplication::translate("wh::Vocabulary", t);
    setColumnWidth(0, widest(positions));
    setColumnWidth(1, widest(types));
    setColumnWidth(2, widest({headerItem()->text(2), QStringLiteral("65535")}));
    const int narrow = columnWidth(0) + columnWidth(1) + columnWidth(2);
    setColumnWidth(3, std::max(50, contentsRect().width() - narrow -
                                       style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2));
}

void EquipmentList::fillRows() {
    clear();
    QList<QTreeWidgetItem*> rows;
    for (int p = 0; p < kListedPositions; ++p) {
        auto* row =
            new QTreeWidgetItem({QCoreApplication::translate("wh::Vocabulary", InventoryPositionNames[p])});
        row->setData(0, Qt::UserRole, p);
        rows.push_back(row);
    }
    addTopLevelItems(rows);
    // Each member's list starts at its first position, not where the last one was left.
    scrollToTop();
}

void EquipmentList::showSlot(const InventorySlot& s, int position) {
    if (position < 0 || position >= kListedPositions) return;
    QTreeWidgetItem* row = topLevelItem(position);
    if (!row) return;
    if (s.empty()) {
        for (int c = 1; c < 4; ++c)
            row->setText(c, QString());
        return;
    }
    const int category =
        s.category >= 0 && s.category <= kItemCategoryUnknown ? s.category : kItemCategoryUnknown;
    row->setText(1, QCoreApplication::translate("wh::Vocabulary", ItemCategoryNames[category]));
    row->setText(2, QString::number(s.quantity));
    row->setText(3, fromLatin1Field(s.displayName, sizeof s.displayName));
}

int EquipmentList::selectedPosition() const {
    const QList<QTreeWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? -1 : chosen.front()->data(0, Qt::UserRole).toInt();
}

} // namespace wh
