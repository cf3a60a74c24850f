// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CRecordFieldsDlg.h"

#include "format/ExportedCharacter.h"
#include "format/SavedGame.h"
#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/Latin1.h"
#include "ui/widgets/QtMessages.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace wh {

namespace {

constexpr int kPartRole = Qt::UserRole;       // index into parts()
constexpr int kRowRole = Qt::UserRole + 1;    // index into its rows
constexpr int kLengthRole = Qt::UserRole + 2; // how many characters a text row takes

// Only the value column is edited; a text no longer than its field.
class ValueDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        if (index.column() != CRecordFieldsDlg::ValueColumn) return nullptr;
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        const QVariant length = index.data(kLengthRole);
        if (auto* line = qobject_cast<QLineEdit*>(editor); line && length.isValid())
            line->setMaxLength(length.toInt());
        return editor;
    }
};

// The two golds: the form's Gold is the party's in a saved game and the
// record's own in an exported character.
QString rowName(const RawPart& part, const RawRow& row, bool exported) {
    const QString name = fromLatin1(row.name);
    if (part.name == "gameHeader" && row.name == "partyGold")
        return CRecordFieldsDlg::tr("%1 — the party's, shown as Gold").arg(name);
    if (part.name == "recordHeader" && row.name == "gold")
        return (exported ? CRecordFieldsDlg::tr("%1 — the character's, shown as Gold")
                         : CRecordFieldsDlg::tr("%1 — the character's own"))
            .arg(name);
    return name;
}

QString hexOffset(size_t offset) {
    return QStringLiteral("0x%1")
        .arg(qulonglong(offset), 0, 16)
        .toUpper()
        .replace(QLatin1String("0X"), QLatin1String("0x"));
}

} // namespace

CRecordFieldsDlg::CRecordFieldsDlg(CWHEditDoc& doc, int member, Apply apply, QWidget* parent)
    : QDialog(parent), doc_(doc), member_(member), apply_(std::move(apply)) {
    setWindowTitle(tr("Record Fields — %1").arg(fromLatin1(capitalizeName(doc.characterName(member)))));
    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("recordFields"));
    tree_->setAccessibleName(tr("Record fields"));
    tree_->setColumnCount(5);
    tree_->setHeaderLabels({tr("Offset"), tr("Size"), tr("Name"), tr("Value"), tr("Hex")});
    tree_->setItemDelegate(new ValueDelegate(tree_));
    tree_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    tree_->setUniformRowHeights(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tree_);
    layout->addWidget(buttons);
    fitToScreen(parent);
    fill();
    connect(tree_, &QTreeWidget::itemChanged, this, &CRecordFieldsDlg::onItemChanged);
    // The keys edit the value whatever cell was clicked: F2 on a row, a double click anywhere on it.
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now) {
                if (now.isValid() && now.column() != ValueColumn)
                    tree_->selectionModel()->setCurrentIndex(now.siblingAtColumn(ValueColumn),
                                                             QItemSelectionModel::NoUpdate);
            });
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int column) {
        if (column != ValueColumn && item->flags().testFlag(Qt::ItemIsEditable))
            tree_->editItem(item, ValueColumn);
    });
    // It opens on the first field that can be changed, ready for F2.
    for (int i = 0; i < tree_->topLevelItemCount() && !tree_->currentItem(); ++i) {
        QTreeWidgetItem* top = tree_->topLevelItem(i);
        if (!top->isExpanded()) continue;
        for (int r = 0; r < top->childCount() && !tree_->currentItem(); ++r)
            if (top->child(r)->flags().testFlag(Qt::ItemIsEditable))
                tree_->setCurrentItem(top->child(r), ValueColumn);
    }
    if (!tree_->currentItem() && tree_->topLevelItemCount() > 0)
        tree_->setCurrentItem(tree_->topLevelItem(0), ValueColumn);
    tree_->setFocus();
}

void CRecordFieldsDlg::fitToScreen(QWidget* parent) {
    const DialogUnits du(this);
    QSize size(du.x(kWidth), du.y(kHeight));
    const QScreen* screen = parent ? parent->screen() : this->screen();
    if (!screen) {
        resize(size);
        return;
    }
    // The frame is the window manager's and unknown until shown: the main
    // window's tells its size, else a title bar's worth is left for it.
    QSize frame(0, 0);
    if (const QWidget* top = parent ? parent->window() : nullptr)
        frame = top->frameGeometry().size() - top->geometry().size();
    if (frame.height() <= 0) frame = QSize(2 * fontMetrics().height(), 3 * fontMetrics().height());
    resize(size.boundedTo(screen->availableGeometry().size() - frame));
}

void CRecordFieldsDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Placed over its parent, then kept whole inside the room for windows.
    const QScreen* on = screen();
    if (!on) return;
    const QRect room = on->availableGeometry(), frame = frameGeometry();
    QPoint shift(0, 0);
    if (frame.right() > room.right()) shift.setX(room.right() - frame.right());
    if (frame.left() + shift.x() < room.left()) shift.setX(room.left() - frame.left());
    if (frame.bottom() > room.bottom()) shift.setY(room.bottom() - frame.bottom());
    if (frame.top() + shift.y() < room.top()) shift.setY(room.top() - frame.top());
    if (!shift.isNull()) move(pos() + shift);
}

std::vector<CRecordFieldsDlg::Shown> CRecordFieldsDlg::parts() const {
    std::vector<Shown> shown;
    const Bytes image(doc_.image());
    if (member_ < 0 || size_t(member_) >= doc_.partyBuffers().size()) return shown;
    auto fromFile = [&](const char* name, const Layout& layout, size_t offset) {
        if (!fits(image.size(), offset, layout.size)) return;
        shown.push_back({{name, RawPlace::File, offset, layout.size, rawRows(layout)},
                         image.subspan(offset, layout.size)});
    };
    if (doc_.isExportedCharacter()) {
        fromFile("exportHeader", exportHeaderLayout(), 0);
    } else {
        fromFile("gameHeader", gameHeaderLayout(), 0);
        fromFile("partyEntry", partyEntryLayout(), kPartyListOffset + size_t(member_) * kPartyEntrySize);
    }
    const Bytes record(doc_.partyBuffers()[size_t(member_)].data);
    for (RawPart& part : recordParts(record)) {
        const Bytes bytes = record.subspan(part.offset, part.size);
        shown.push_back({std::move(part), bytes});
    }
    return shown;
}

void CRecordFieldsDlg::fill() {
    filling_ = true;
    // Where the user was stays where it was.
    QString currentPart;
    int currentRow = -1, currentColumn = tree_->currentColumn();
    if (QTreeWidgetItem* c = tree_->currentItem()) {
        currentPart = c->parent() ? c->parent()->text(NameColumn) : c->text(NameColumn);
        currentRow = c->parent() ? c->parent()->indexOfChild(c) : -1;
    }
    std::vector<bool> expanded;
    for (int i = 0; i < tree_->topLevelItemCount(); ++i)
        expanded.push_back(tree_->topLevelItem(i)->isExpanded());
    tree_->clear();

    const std::vector<Shown> shown = parts();
    QTreeWidgetItem* current = nullptr;
    for (size_t p = 0; p < shown.size(); ++p) {
        const RawPart& part = shown[p].part;
        auto* top = new QTreeWidgetItem(tree_);
        top->setText(OffsetColumn, hexOffset(part.offset));
        top->setText(SizeColumn, QString::number(part.size));
        top->setText(NameColumn, QString::fromStdString(part.name));
        top->setText(ValueColumn, part.place == RawPlace::File ? tr("in the file") : tr("in the record"));
        top->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        QList<QTreeWidgetItem*> children;
        for (size_t r = 0; r < part.rows.size(); ++r) {
            const RawRow& row = part.rows[r];
            auto* item = new QTreeWidgetItem;
            item->setText(OffsetColumn, hexOffset(row.offset));
            item->setText(SizeColumn, QString::number(row.size));
            item->setText(NameColumn, rowName(part, row, doc_.isExportedCharacter()));
            if (row.text)
                item->setText(ValueColumn, fromLatin1(rowText(shown[p].bytes, row)));
            else if (row.number())
                item->setText(ValueColumn, QString::number(rowNumber(shown[p].bytes, row)));
            item->setText(HexColumn, QString::fromStdString(rowHex(shown[p].bytes, row)));
            item->setData(OffsetColumn, kPartRole, int(p));
            item->setData(OffsetColumn, kRowRole, int(r));
            if (row.text) item->setData(ValueColumn, kLengthRole, int(row.textLength()));
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (row.editable()) flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            // Drawn as disabled, yet still reached with the keys and read out.
            if (!row.editable())
                for (int c = 0; c < tree_->columnCount(); ++c)
                    item->setForeground(c, tree_->palette().brush(QPalette::Disabled, QPalette::Text));
            if (row.structural)
                item->setToolTip(NameColumn, tr("A count, offset or size: kept true by the editor."));
            children.append(item);
            if (QString::fromStdString(part.name) == currentPart && int(r) == currentRow) current = item;
        }
        top->addChildren(children);
        top->setExpanded(p < expanded.size() ? bool(expanded[p]) : part.name == "recordHeader");
    }
    for (int c = 0; c < tree_->columnCount(); ++c)
        tree_->resizeColumnToContents(c);
    if (current) tree_->setCurrentItem(current, currentColumn < 0 ? int(ValueColumn) : currentColumn);
    filling_ = false;
}

QTreeWidgetItem* CRecordFieldsDlg::rowItem(const QString& part, size_t offset) const {
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = tree_->topLevelItem(i);
        if (top->text(NameColumn) != part) continue;
        for (int r = 0; r < top->childCount(); ++r)
            if (top->child(r)->text(OffsetColumn) == hexOffset(offset)) return top->child(r);
    }
    return nullptr;
}

void CRecordFieldsDlg::onItemChanged(QTreeWidgetItem* item, int column) {
    if (filling_ || column != ValueColumn || !item->parent()) return;
    const std::vector<Shown> shown = parts();
    const int p = item->data(OffsetColumn, kPartRole).toInt();
    const int r = item->data(OffsetColumn, kRowRole).toInt();
    if (p < 0 || size_t(p) >= shown.size() || r < 0 || size_t(r) >= shown[size_t(p)].part.rows.size()) return;
    const RawRow& row = shown[size_t(p)].part.rows[size_t(r)];
    const QString typed = item->text(ValueColumn);
    const QString name = row.name.empty() ? tr("This byte") : fromLatin1(row.name);
    std::string refusal;
    std::optional<std::vector<uint8_t>> bytes;
    bool latin1 = true;
    for (QChar c : typed)
        latin1 = latin1 && c.unicode() <= 0xFF;
    if (!latin1) {
        refusal = tr("characters of Latin-1 only.").toStdString();
    } else {
        const QByteArray text = typed.toLatin1();
        bytes = rowBytes(row, std::string_view(text.constData(), size_t(text.size())), refusal);
    }
    if (!bytes) {
        doc_.messages().warn(tr("%1 takes %2").arg(name, coreText(refusal)).toStdString());
    } else {
        // The same bytes again are no change.
        const Bytes now = shown[size_t(p)].bytes.subspan(row.offset, row.size);
        if (!std::equal(now.begin(), now.end(), bytes->begin(), bytes->end()))
            apply_(shown[size_t(p)].part.place, shown[size_t(p)].part.offset + row.offset, *bytes);
    }
    // The item is still the editor's until this signal returns.
    QMetaObject::invokeMethod(this, &CRecordFieldsDlg::fill, Qt::QueuedConnection);
}

bool RawFieldWriter::write(RawPlace place, size_t offset, const std::vector<uint8_t>& bytes) const {
    return place == RawPlace::File ? setImageBytes(offset, bytes) : setRecordBytes(offset, bytes);
}

bool RawFieldWriter::setRecordBytes(size_t offset, const std::vector<uint8_t>& bytes) const {
    const int i = member_;
    // The rebuild writes the edit state over the header; the bytes go on top.
    if (editor_.decodedIndex() != i || !form_.commit()) return false;
    const std::vector<uint8_t> was = doc_.partyBuffers()[size_t(i)].data;
    if (!fits(was.size(), offset, bytes.size())) return false;
    std::vector<uint8_t> record = was;
    std::copy(bytes.begin(), bytes.end(), record.begin() + std::ptrdiff_t(offset));
    return take([&] { doc_.replacePartyBuffer(i, std::move(record)); },
                [&] { doc_.replacePartyBuffer(i, was); },
                [&] {
                    const std::vector<uint8_t>& now = doc_.partyBuffers()[size_t(i)].data;
                    return fits(now.size(), offset, bytes.size()) &&
                           std::equal(bytes.begin(), bytes.end(), now.begin() + std::ptrdiff_t(offset));
                });
}

bool RawFieldWriter::setImageBytes(size_t offset, const std::vector<uint8_t>& bytes) const {
    // The member's edits (gold, location) go into the image first; the bytes go on top.
    if (editor_.decodedIndex() != member_ || !form_.commit()) return false;
    const std::vector<uint8_t>& image = doc_.image();
    if (!fits(doc_.editedImageLength(), offset, bytes.size())) return false;
    const std::vector<uint8_t> was(image.begin() + std::ptrdiff_t(offset),
                                   image.begin() + std::ptrdiff_t(offset + bytes.size()));
    return take([&] { doc_.setImageBytes(offset, bytes); }, [&] { doc_.setImageBytes(offset, was); },
                [&] {
                    return std::equal(bytes.begin(), bytes.end(),
                                      doc_.image().begin() + std::ptrdiff_t(offset));
                });
}

bool RawFieldWriter::take(const std::function<void()>& write, const std::function<void()>& undo,
                          const std::function<bool()>& stillWritten) const {
    write();
    // A value the form refuses has had its say; a field the rebuild writes
    // from other values (the copy of the hit points) would lose the change at
    // Save. Either way it is not taken, and one message says why.
    const bool decoded = form_.reshow();
    const bool committed = decoded && form_.commit();
    if (!committed || !stillWritten()) {
        undo();
        form_.reshow();
        if (decoded && committed)
            doc_.messages().warn(
                CRecordFieldsDlg::tr("The editor writes this field from other values when it saves, so it "
                                     "cannot be changed here.")
                    .toStdString());
        return false;
    }
    editor_.noteEdit();
    return true;
}

} // namespace wh
