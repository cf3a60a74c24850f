// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "format/RawFields.h"
#include "model/CWHEditDoc.h"
#include "model/CharacterEditor.h"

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

// A change of the dialog's bytes to the shown member, as the form takes
// any edit: its pending edits are committed first, the bytes written on top
// and the member shown again from them.
class RawFieldWriter {
public:
    // What it needs of the form that shows the member.
    struct Form {
        std::function<bool()> commit; // false when the form refused a value
        std::function<bool()> reshow; // false when the record is refused
    };
    RawFieldWriter(CWHEditDoc& doc, CharacterEditor& editor, int member, Form form)
        : doc_(doc), editor_(editor), member_(member), form_(std::move(form)) {}

    // In the file's header and party entries, or over the member's record
    // header; false when nothing was written (any refusal already told).
    bool write(RawPlace place, size_t offset, const std::vector<uint8_t>& bytes) const;

private:
    bool setRecordBytes(size_t offset, const std::vector<uint8_t>& bytes) const;
    bool setImageBytes(size_t offset, const std::vector<uint8_t>& bytes) const;
    // Writes, shows it, and keeps it only when the member's next commit
    // leaves it as written (stillWritten); else undo puts it back.
    bool take(const std::function<void()>& write, const std::function<void()>& undo,
              const std::function<bool()>& stillWritten) const;

    CWHEditDoc& doc_;
    CharacterEditor& editor_;
    int member_;
    Form form_;
};

} // namespace wh
