// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CEditItemDlg.h"

#include "catalog/InventoryPositions.h"
#include "catalog/ItemCatalog.h"
#include "model/Inventory.h"
#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/FieldValidation.h"
#include "ui/widgets/FormControls.h"
#include "ui/widgets/QtMessages.h"
#include "ui/widgets/ReportList.h"
#include "ui/widgets/TextFit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <cstring>
#include <functional>

namespace wh {

// A click anywhere on the list, an empty spot included, is a click; a click
// on no row drops the selection as a report list does.
class EditItemList : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    std::function<void()> clicked;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        QTreeWidget::mousePressEvent(e);
        if (!indexAt(e->position().toPoint()).isValid()) clearSelection();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        QTreeWidget::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton && clicked) clicked();
    }
};

namespace {

constexpr int kCategoryHelm = 2, kCategoryArmor = 0, kCategoryShield = 7, kCategoryGauntlet = 10,
              kCategoryRing = 6, kCategoryAmulet = 3, kCategoryBelt = 5, kCategoryBoot = 8,
              kCategoryWeapon = 1, kCategoryMissile = 4, kCategoryCloak = 9, kCategoryWand = 12,
              kCategoryScroll = 14;

// Filter index -> category, in the alphabetical order of the box names.
constexpr int kFilterCategory[CEditItemDlg::kFilters] = {3,  0, 5,  13, 8,  9, 10, 2,
                                                         15, 4, 11, 6,  14, 7, 12, 1};

struct FilterBox {
    const char* text;
    int x, y, w;
    int category;
};
// In tab order, column by column.
constexpr FilterBox kChecks[CEditItemDlg::kFilters] = {
    {QT_TRANSLATE_NOOP("wh::CEditItemDlg", "&Armor"), 8, 88, 34, 0},
    {QT_TRANSLATE_NOOP("wh::CEditItemDlg", "Am&ulets"), 8, 100, 41, 3},
    {QT_TRANSLATE_NOOP("wh::CEditItemDlg", "&Books"), 8, 112, 36, 13},
    {QT_TRANSLATE_NOOP("wh::CEditItemDlg", "B&oots"), 8, 124, 34, 8},
    {QT_TRANSLATE_NOOP("wh::CEditItemDlg", "B&elts"), 68, 88, 31, 5},
    {QT_TRANSLATE_NOOP("wh::CEditItemDlg", "&Cloaks"), 68, 100, 37, 9},
    {QT_TRANSLATE_NOOP("wh::CEditItemDlg", "&Gauntlets"), 68, 112, 46, 10},
    {QT_TRANSLATE_NOOP("wh::CEditItemDlg", "&Helms"), 68, 124, 35, 2},
    {QT_TRANSLATE_NOOP("wh::CEditItemDlg", "&Miscellaneous"), 128, 88, 61, 15},
    {QT_TRANSLATE_NOOP("wh::CEditItemDlg", "Missi&les"), 128, 100, 40, 4},
    {QT_TRANSLATE_NOOP("wh::CEditItemDlg", "&Potions"), 128, 112, 39, 11},
    {QT_TRANSLATE_NOOP("wh::CEditItemDlg", "&Rings"), 128, 124, 34, 6},
    {QT_TRANSLATE_NOOP("wh::CEditItemDlg", "&Scrolls"), 192, 88, 37, 14},
    {QT_TRANSLATE_NOOP("wh::CEditItemDlg", "Shiel&ds"), 192, 100, 39, 7},
    {QT_TRANSLATE_NOOP("wh::CEditItemDlg", "&Wands"), 192, 112, 39, 12},
    {QT_TRANSLATE_NOOP("wh::CEditItemDlg", "Weapo&ns"), 192, 124, 47, 1},
};

constexpr uint32_t kMaxQuantity = 10000;

// Widens a control that cannot show its whole text, as long as it stays short of limit.
void fitText(QWidget* w, int limit) {
    const int want = w->sizeHint().width();
    if (want > w->width()) w->resize(std::min(want, limit - w->x()), w->height());
}

QString rowText(const char* field, size_t width) {
    return QString::fromLatin1(field, qsizetype(strnlen(field, width)));
}

} // namespace

int CEditItemDlg::filterOfCategory(int category) {
    for (int i = 0; i < kFilters; ++i)
        if (kFilterCategory[i] == category) return i;
    return -1;
}

uint32_t CEditItemDlg::defaultQuantity(int category) {
    return defaultItemQuantity(category);
}

bool CEditItemDlg::presetForPosition(int position) {
    categoryFilter.fill(0);
    auto offer = [this](std::initializer_list<int> categories) {
        for (int c : categories)
            categoryFilter[size_t(filterOfCategory(c))] = 1;
    };
    switch (position) {
    case 0:
        offer({kCategoryHelm});
        break;
    case 1:
        offer({kCategoryArmor});
        break;
    case 2:
        offer({kCategoryShield});
        break;
    case 3:
        offer({kCategoryGauntlet});
        break;
    case 4:
    case 5:
        offer({kCategoryRing});
        break;
    case 6:
        offer({kCategoryAmulet});
        break;
    case 7:
        offer({kCategoryBelt});
        break;
    case 8:
        offer({kCategoryBoot});
        break;
    case 9:
    case 10:
    case 11:
    case 12:
        offer({kCategoryWeapon});
        break;
    case 13:
    case 14:
    case 15:
        offer({kCategoryMissile});
        break;
    case kUnusedPosition:
        return false;
    case 17:
        offer({kCategoryCloak});
        break;
    case 18:
    case 19:
    case 20:
        offer({kItemCategoryPotion, kCategoryScroll, kCategoryWand});
        break;
    default:
        categoryFilter.fill(1);
        break;
    }
    return true;
}

CEditItemDlg::CEditItemDlg(QWidget* parent) : QDialog(parent) {
    categoryFilter.fill(1);
    setWindowTitle(tr("Edit Item"));
    const DialogUnits du(this);
    setFixedSize(du.x(264), du.y(194));

    list_ = new EditItemList(this);
    list_->setObjectName(QStringLiteral("items"));
    du.place(list_, 4, 4, 256, 80);
    makeReportList(list_);
    list_->clicked = [this] { onListClicked(); };
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });

    for (const FilterBox& c : kChecks) {
        auto* box = new QCheckBox(tr(c.text), this);
        du.place(box, c.x, c.y, c.w, 10);
        fitText(box, du.x(c.x < 192 ? c.x + 60 : 262));
        checks_[size_t(filterOfCategory(c.category))] = box;
        connect(box, &QCheckBox::clicked, this, [this] { fillItemRows(); });
    }

    auto* currentLabel = new QLabel(tr("Current Item"), this);
    du.place(currentLabel, 8, 140, 39, 8);
    fitText(currentLabel, du.x(188));
    current_ = new QLineEdit(this);
    current_->setObjectName(QStringLiteral("currentItem"));
    makeReadOnly(current_);
    du.place(current_, 8, 152, 180, 12);

    auto* quantityLabel = new QLabel(tr("&Quantity"), this);
    du.place(quantityLabel, 192, 140, 27, 8);
    fitText(quantityLabel, du.x(262));
    quantity_ = new QLineEdit(this);
    quantity_->setObjectName(QStringLiteral("quantity"));
    du.place(quantity_, 192, 152, 48, 12);
    quantity_->setEnabled(false);
    quantityLabel->setBuddy(quantity_);
    max_ = new QPushButton(tr("Max"), this);
    du.place(max_, 240, 152, 20, 12);
    max_->setEnabled(false);
    connect(max_, &QPushButton::clicked, this, [this] {
        quantity = kMaxQuantity;
        quantity_->setText(QString::number(quantity));
    });

    auto addButton = [&](const QString& text, int x) {
        auto* b = new QPushButton(text, this);
        b->setAutoDefault(false);
        du.place(b, x, 173, 50, 14);
        return b;
    };
    ok_ = addButton(tr("OK"), 14);
    ok_->setDefault(true);
    cancel_ = addButton(tr("Cancel"), 76);
    all_ = addButton(tr("All"), 138);
    none_ = addButton(tr("None"), 200);
    connect(ok_, &QPushButton::clicked, this, &CEditItemDlg::accept);
    connect(cancel_, &QPushButton::clicked, this, &CEditItemDlg::reject);
    connect(all_, &QPushButton::clicked, this, [this] { setAll(1); });
    connect(none_, &QPushButton::clicked, this, [this] { setAll(0); });
    fitTexts(this);
}

QTreeWidget* CEditItemDlg::list() const {
    return list_;
}

QCheckBox* CEditItemDlg::categoryBox(int category) const {
    const int f = filterOfCategory(category);
    return f < 0 ? nullptr : checks_[size_t(f)];
}

int CEditItemDlg::exec() {
    initDialog();
    return QDialog::exec();
}

void CEditItemDlg::initDialog() {
    showMembers();

    list_->setColumnCount(2);
    list_->setHeaderLabels({tr("Name"), tr("Type")});
    list_->setColumnWidth(0, 275);
    list_->setColumnWidth(1, std::max(40, list_->contentsRect().width() - 292));

    // Categories not offered here stay disabled; All and None still tick them.
    for (int f = 0; f < kFilters; ++f)
        checks_[size_t(f)]->setEnabled(categoryFilter[size_t(f)] != 0);

    fillItemRows();

    if (chosenRow == -1) return;
    const ItemCatalogEntry& wanted = itemRow(chosenRow);
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list_->topLevelItem(i);
        const ItemCatalogEntry& e = itemRow(row->data(0, Qt::UserRole).toInt());
        if (std::strcmp(e.resPrefix, wanted.resPrefix) != 0 ||
            std::strcmp(e.resSuffix, wanted.resSuffix) != 0)
            continue;
        list_->setCurrentItem(row);
        row->setSelected(true);
        list_->scrollToItem(row);
        // The position's own quantity wins over the item's default.
        const uint32_t kept = quantity;
        showChosenItem();
        quantity = kept;
        quantity_->setText(QString::number(quantity));
        break;
    }
}

void CEditItemDlg::showMembers() {
    for (int f = 0; f < kFilters; ++f)
        checks_[size_t(f)]->setChecked(categoryFilter[size_t(f)] != 0);
    quantity_->setText(QString::number(quantity));
}

void CEditItemDlg::readChecks() {
    for (int f = 0; f < kFilters; ++f)
        categoryFilter[size_t(f)] = checks_[size_t(f)]->isChecked() ? 1 : 0;
}

bool CEditItemDlg::readQuantity() {
    qint64 v = 0;
    if (!readField(quantity_, fields::item, v, appMessages())) return false;
    quantity = uint32_t(v);
    return true;
}

void CEditItemDlg::fillItemRows() {
    list_->clear();
    readChecks();
    readQuantity();

    QList<QTreeWidgetItem*> rows;
    for (int r = 0; r < kItemCatalogRows; ++r) {
        const ItemCatalogEntry& e = ItemCatalog[r];
        const int f = filterOfCategory(e.category);
        if (f < 0 || !categoryFilter[size_t(f)]) continue;
        auto* row = new QTreeWidgetItem(
            {rowText(e.displayName, sizeof e.displayName),
             QCoreApplication::translate("wh::Vocabulary", ItemCategoryNames[e.category])});
        row->setData(0, Qt::UserRole, r);
        rows.push_back(row);
    }
    list_->addTopLevelItems(rows);

    // What Current Item shows is what OK takes: select its row again, or
    // clear it when the new rows do not hold it.
    if (shownRow_ == -1) return;
    for (QTreeWidgetItem* row : rows) {
        if (row->data(0, Qt::UserRole).toInt() != shownRow_) continue;
        list_->setCurrentItem(row);
        row->setSelected(true);
        list_->scrollToItem(row);
        return;
    }
    shownRow_ = -1;
    current_->clear();
}

void CEditItemDlg::onListClicked() {
    // The release of a double-click's second press may arrive after OK closed us.
    if (isVisible()) showChosenItem();
}

void CEditItemDlg::showChosenItem() {
    const QList<QTreeWidgetItem*> chosen = list_->selectedItems();
    if (chosen.isEmpty()) {
        quantity_->setEnabled(false);
        quantity_->setText(QStringLiteral("0"));
        current_->clear();
        shownRow_ = -1;
        return;
    }
    shownRow_ = chosen.front()->data(0, Qt::UserRole).toInt();
    const ItemCatalogEntry& e = itemRow(shownRow_);
    const bool counted = e.hasQuantity == 1;
    quantity_->setEnabled(counted);
    max_->setEnabled(counted);
    if (counted) {
        quantity = defaultQuantity(e.category);
        quantity_->setText(QString::number(quantity));
    } else {
        quantity_->setText(QStringLiteral("0"));
    }
    current_->setText(rowText(e.displayName, sizeof e.displayName));
}

void CEditItemDlg::setAll(int flag) {
    categoryFilter.fill(flag);
    showMembers();
    fillItemRows();
}

void CEditItemDlg::accept() {
    const QList<QTreeWidgetItem*> chosen = list_->selectedItems();
    chosenRow = chosen.isEmpty() ? -1 : chosen.front()->data(0, Qt::UserRole).toInt();
    readChecks();
    if (!readQuantity()) return;
    QDialog::accept();
}

} // namespace wh
