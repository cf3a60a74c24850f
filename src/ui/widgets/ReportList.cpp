// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/ReportList.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace wh {

void makeReportList(QTreeWidget* list) {
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSortingEnabled(false);
    list->header()->setSectionsClickable(false);
    list->header()->setSectionsMovable(false);
    list->header()->setStretchLastSection(false);
}

} // namespace wh
