// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "format/RawFields.h"
#include "model/CWHEditDoc.h"

#include <QDialog>

#include <functional>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace wh {

// Every byte of the shown member: the game header (or the exported
// character's), its party entry, its record header and each table entry,
// one row a field, named where the layout knows it. A number or text field
// is changed in place; counts, offsets and sizes are shown only.
class CRecordFieldsDlg : public QDialog {
    Q_OBJECT
public:
    // Writes bytes at offset, in the file or in the member's record, as an
    // edit of the document; false when nothing was written.
    using Apply = std::function<bool(RawPlace place, size_t offset, const std::vector<uint8_t>& bytes)>;

    enum Column { OffsetColumn, SizeColumn, NameColumn, ValueColumn, HexColumn };

    CRecordFieldsDlg(CWHEditDoc& doc, int member, Apply apply, QWidget* parent = nullptr);

    QTreeWidget* tree() const { return tree_; }
    // The row of part (its name, "recordHeader") at offset, or null.
    QTreeWidgetItem* rowItem(const QString& part, size_t offset) const;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void onItemChanged(QTreeWidgetItem* item, int column);

private:
    struct Shown {
        RawPart part;
        Bytes bytes;
    };
    std::vector<Shown> parts() const;
    void fill();
    // Its size in the font's units, within the screen's room for windows.
    void fitToScreen(QWidget* parent);

    static constexpr int kWidth = 360; // dialog units
    static constexpr int kHeight = 270;

    CWHEditDoc& doc_;
    int member_;
    Apply apply_;
    QTreeWidget* tree_;
    bool filling_ = false;
};

} // namespace wh
