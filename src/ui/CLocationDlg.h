// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalog/AreaCatalog.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <string>

class QComboBox;
class QPushButton;

namespace wh {

class CQuadButton;

// The map's quadrants are numbered 1 (A1, top left) to 16 (D4) row by row.
constexpr int kNoQuadrant = 100; // a value no button holds: selecting it clears the group

// Quadrant 1..16 holding the point, or 0 for a point outside the grid.
int quadrantOf(uint16_t x, uint16_t y);
// Centre of quadrant n (1..16) in area coordinates.
void quadrantCentre(int n, int& x, int& y);

// Chooses the area the party stands in, and a named location or a map
// quadrant in it. areaName, x and y are the input and, on OK, the result.
class CLocationDlg : public QDialog {
    Q_OBJECT
public:
    explicit CLocationDlg(QWidget* parent = nullptr);

    // Fills the lists from areaName, x and y; exec() calls it.
    void initDialog();
    int exec() override;

    std::string areaName;
    uint16_t x = 0;
    uint16_t y = 0;

    QComboBox* areaList() const { return area_; }
    QComboBox* locationList() const { return location_; }
    CQuadButton* quadrantButton(int n) const { return quads_[size_t(n - 1)]; }
    QPushButton* okButton() const { return ok_; }

private slots:
    void onAreaChanged();
    void onLocationChanged();
    void onOK();

private:
    QComboBox* area_;
    QComboBox* location_;
    std::array<CQuadButton*, 16> quads_{};
    QPushButton* ok_;
    QPushButton* cancel_;
};

} // namespace wh
