// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CLocationDlg.h"

#include "catalog/AreaCatalog.h"
#include "ui/EditCommands.h"
#include "ui/widgets/CQuadButton.h"
#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/FormControls.h"
#include "ui/widgets/Latin1.h"
#include "ui/widgets/TextFit.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace wh {

int quadrantOf(uint16_t x, uint16_t y) {
    // Off the grid no button fits; the user picks one.
    if (x >= kQuadrantColumns * kQuadrantWidth || y >= kQuadrantRows * kQuadrantHeight) return 0;
    return x / kQuadrantWidth + kQuadrantColumns * (y / kQuadrantHeight) + 1;
}

void quadrantCentre(int n, int& x, int& y) {
    x = ((n - 1) % kQuadrantColumns) * kQuadrantWidth + kQuadrantWidth / 2;
    y = ((n - 1) / kQuadrantColumns) * kQuadrantHeight + kQuadrantHeight / 2;
}

namespace {

constexpr int kChooseQuadrant = -1;

} // namespace

CLocationDlg::CLocationDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Location"));
    const DialogUnits du(this);
    setFixedSize(du.x(188), du.y(189));

    QLabel* areaLabel = addFittedLabel(this, du, tr("&Area"), 4, 4, 16, 8);
    area_ = new QComboBox(this);
    area_->setGeometry(du.x(44), du.y(4), du.x(140), area_->sizeHint().height());
    limitDropDownRows(area_);
    areaLabel->setBuddy(area_);

    QLabel* locationLabel = addFittedLabel(this, du, tr("&Location"), 4, 20, 28, 8);
    location_ = new QComboBox(this);
    location_->setGeometry(du.x(44), du.y(20), du.x(140), location_->sizeHint().height());
    limitDropDownRows(location_);
    locationLabel->setBuddy(location_);

    addFittedLabel(this, du, tr("Quadrant"), 4, 36, 30, 8);

    static constexpr int columnX[4] = {44, 80, 116, 152};
    static constexpr int rowY[4] = {36, 68, 100, 132};
    for (int n = 1; n <= 16; ++n) {
        const int row = (n - 1) / 4;
        const int col = (n - 1) % 4;
        const QString caption = QChar('A' + row) + QString::number(col + 1);
        auto* b = new CQuadButton(caption, this);
        b->setAutoDefault(false);
        du.place(b, columnX[col], rowY[row], 32, row == 1 ? 27 : 28);
        b->setValue(n);
        quads_[size_t(n - 1)] = b;
    }

    ok_ = new QPushButton(tr("OK"), this);
    ok_->setDefault(true);
    du.place(ok_, 36, 168, 50, 14);
    cancel_ = new QPushButton(tr("Cancel"), this);
    du.place(cancel_, 102, 168, 50, 14);

    connect(area_, &QComboBox::currentIndexChanged, this, &CLocationDlg::onAreaChanged);
    connect(location_, &QComboBox::currentIndexChanged, this, &CLocationDlg::onLocationChanged);
    connect(ok_, &QPushButton::clicked, this, &CLocationDlg::onOK);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    fitTexts(this);
}

int CLocationDlg::exec() {
    initDialog();
    return QDialog::exec();
}

void CLocationDlg::initDialog() {
    // The list sorts its texts as a sorted drop-down does: without regard to
    // case, equal texts in the order they were added.
    std::vector<int> rows = areaRows();
    std::stable_sort(rows.begin(), rows.end(), [](int a, int b) {
        return fromLatin1(AreaCatalog[a].displayName)
                   .compare(fromLatin1(AreaCatalog[b].displayName), Qt::CaseInsensitive) < 0;
    });

    const std::optional<int> current = areaRowOf(areaName);
    {
        const QSignalBlocker block(area_);
        area_->clear();
        for (int k : rows)
            area_->addItem(fromLatin1(AreaCatalog[k].displayName), k);
        area_->setCurrentIndex(current ? area_->findData(*current) : -1);
    }

    if (area_->currentIndex() < 0) {
        const QSignalBlocker block(location_);
        location_->clear();
        quads_[0]->disableAll();
        return;
    }
    onAreaChanged();
    quads_[0]->selectValue(quadrantOf(x, y));
}

void CLocationDlg::onAreaChanged() {
    {
        const QSignalBlocker block(location_);
        location_->clear();
        if (area_->currentIndex() >= 0) {
            location_->addItem(tr("(choose map quadrant)"), kChooseQuadrant);
            location_->setCurrentIndex(0);
            for (int r : locationRowsOf(area_->currentData().toInt())) {
                location_->addItem(fromLatin1(AreaCatalog[r].displayName), r);
            }
        }
    }
    if (area_->currentIndex() >= 0) onLocationChanged();
}

void CLocationDlg::onLocationChanged() {
    CQuadButton* group = quads_[0];
    if (location_->currentIndex() < 0) {
        group->disableAll();
        group->selectValue(kNoQuadrant);
        return;
    }
    const int r = location_->currentData().toInt();
    if (r == kChooseQuadrant) {
        const AreaCatalogEntry& a = AreaCatalog[area_->currentData().toInt()];
        group->enableAll();
        group->selectValue(quadrantOf(uint16_t(a.x), uint16_t(a.y)));
        return;
    }
    group->disableAll();
    group->selectValue(quadrantOf(uint16_t(AreaCatalog[r].x), uint16_t(AreaCatalog[r].y)));
}

void CLocationDlg::onOK() {
    if (location_->currentIndex() < 0) return;
    const int r = location_->currentData().toInt();
    if (r == kChooseQuadrant) {
        const int n = quads_[0]->selectedValue();
        if (n == 0) return;
        int cx = 0, cy = 0;
        quadrantCentre(n, cx, cy);
        x = uint16_t(cx);
        y = uint16_t(cy);
        areaName = AreaCatalog[area_->currentData().toInt()].resourceName;
    } else {
        x = uint16_t(AreaCatalog[r].x);
        y = uint16_t(AreaCatalog[r].y);
        areaName = AreaCatalog[r].resourceName;
    }
    accept();
}

bool editLocation(QWidget* parent, CharacterEditState& state) {
    CLocationDlg dlg(parent);
    dlg.areaName = state.areaName;
    dlg.x = uint16_t(state.positionX);
    dlg.y = uint16_t(state.positionY);
    if (dlg.exec() != QDialog::Accepted) return false;
    state.areaName = dlg.areaName;
    state.positionX = dlg.x;
    state.positionY = dlg.y;
    return true;
}

} // namespace wh
