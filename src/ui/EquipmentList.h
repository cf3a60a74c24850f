// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/CharacterEditState.h"

#include <QTreeWidget>

namespace wh {

// The form's list of equipment positions: a row a position, with the type,
// quantity and name of the item it holds.
class EquipmentList : public QTreeWidget {
public:
    explicit EquipmentList(QWidget* parent);

    // Three narrow columns wide enough for their longest text; Name takes
    // what they leave, less room for the scroll bar.
    void fitColumns();
    // A row for every listed position, each empty, scrolled to the first.
    void fillRows();
    void showSlot(const InventorySlot& slot, int position);
    // The position of the selected row, or -1.
    int selectedPosition() const;
};

} // namespace wh
