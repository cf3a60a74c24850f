// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CMagicalAbilitiesDlg.h"

#include "model/SpellBook.h"
#include "ui/CMemorizeCountDlg.h"
#include "ui/EditCommands.h"
#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/FieldValidation.h"
#include "ui/widgets/FormControls.h"
#include "ui/widgets/Latin1.h"
#include "ui/widgets/QtMessages.h"
#include "ui/widgets/TextFit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

namespace wh {

namespace {

constexpr int kDataRole = Qt::UserRole; // catalog index or slot
constexpr int kMemColumnWidth = 35;

// Combo boxes keep their own height; only the top and width come from the layout.
void placeCombo(QComboBox* combo, const DialogUnits& du, int x0, int y0, int w) {
    combo->setGeometry(du.x(x0), du.y(y0), du.x(w), combo->sizeHint().height());
}

// A plain arrow, pointing down (add to the known spells) or up (take away).
QIcon arrowIcon(bool down, const QColor& color) {
    const int s = 16;
    QPixmap pm(s, s);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    QPainterPath path;
    // Drawn pointing down, then flipped for up.
    path.addRect(QRectF(6, 1, 4, 7));
    path.moveTo(2, 8);
    path.lineTo(14, 8);
    path.lineTo(8, 15);
    path.closeSubpath();
    if (!down) {
        QTransform flip;
        flip.translate(0, s);
        flip.scale(1, -1);
        path = flip.map(path);
    }
    p.drawPath(path.simplified());
    return QIcon(pm);
}

QTreeWidget* makeList(QWidget* parent, const QStringList& columns) {
    auto* list = new QTreeWidget(parent);
    list->setColumnCount(int(columns.size()));
    list->setHeaderLabels(columns);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setAllColumnsShowFocus(true);
    return list;
}

} // namespace

CMagicalAbilitiesDlg::CMagicalAbilitiesDlg(SpellBook& book, QWidget* parent) : QDialog(parent), book_(book) {
    setWindowTitle(tr("Magical Abilities"));
    const DialogUnits du(this);
    setFixedSize(du.x(236), du.y(226));

    QLabel* typeLabel = addFittedLabel(this, du, tr("Magic &Type"), 7, 9, 44, 8);
    type_ = new QComboBox(this);
    limitDropDownRows(type_);
    placeCombo(type_, du, 58, 7, 60);
    typeLabel->setBuddy(type_);
    for (const SpellBook::MagicType& t : SpellBook::kMagicTypes)
        type_->addItem(QCoreApplication::translate("wh::Vocabulary", t.label), t.type);

    QLabel* levelLabel = addFittedLabel(this, du, tr("&Level"), 128, 9, 40, 8);
    level_ = new QComboBox(this);
    limitDropDownRows(level_);
    placeCombo(level_, du, 176, 7, 40);
    levelLabel->setBuddy(level_);

    QLabel* canLabel = addFittedLabel(this, du, tr("&Can Memorize"), 7, 27, 48, 8);
    canMemorize_ = new QLineEdit(this);
    du.place(canMemorize_, 58, 25, 30, 12);
    canLabel->setBuddy(canMemorize_);

    addFittedLabel(this, du, tr("Memorized"), 128, 27, 40, 8);
    memorized_ = new QLineEdit(this);
    makeReadOnly(memorized_);
    du.place(memorized_, 176, 25, 30, 12);

    QLabel* availLabel = addFittedLabel(this, du, tr("&Available Spells"), 7, 44, 80, 8);
    available_ = makeList(this, {tr("Name")});
    du.place(available_, 7, 54, 160, 66);
    availLabel->setBuddy(available_);

    const QColor arrow = palette().color(QPalette::ButtonText);
    add_ = new QPushButton(this);
    add_->setIcon(arrowIcon(true, arrow));
    add_->setAutoDefault(false);
    du.place(add_, 60, 124, 24, 14);
    remove_ = new QPushButton(this);
    remove_->setIcon(arrowIcon(false, arrow));
    remove_->setAutoDefault(false);
    du.place(remove_, 90, 124, 24, 14);

    QLabel* knownLabel = addFittedLabel(this, du, tr("&Known Spells"), 7, 142, 80, 8);
    known_ = makeList(this, {tr("Name"), tr("Mem")});
    du.place(known_, 7, 152, 160, 66);
    known_->header()->setStretchLastSection(false);
    known_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    known_->header()->setSectionResizeMode(1, QHeaderView::Fixed);
    // Some styles (Windows') ask more of every column than this one needs.
    known_->header()->setMinimumSectionSize(
        std::min(known_->header()->minimumSectionSize(), kMemColumnWidth));
    known_->setColumnWidth(1, kMemColumnWidth);
    knownLabel->setBuddy(known_);

    ok_ = new QPushButton(tr("OK"), this);
    ok_->setDefault(true);
    du.place(ok_, 178, 54, 50, 14);
    cancel_ = new QPushButton(tr("Cancel"), this);
    du.place(cancel_, 178, 72, 50, 14);
    memorizeAll_ = new QPushButton(tr("&Memorize All"), this);
    du.place(memorizeAll_, 178, 152, 50, 14);

    // Opens on the book's own choice: Innate and its first level.
    type_->setCurrentIndex(type_->findData(book_.selectedType()));
    fillLevels();
    fillLists();
    updateCounters();

    connect(type_, &QComboBox::currentIndexChanged, this, &CMagicalAbilitiesDlg::onTypeChanged);
    connect(level_, &QComboBox::currentIndexChanged, this, &CMagicalAbilitiesDlg::onLevelChanged);
    connect(canMemorize_, &QLineEdit::textChanged, this, &CMagicalAbilitiesDlg::onCanMemorizeChanged);
    connect(add_, &QPushButton::clicked, this, &CMagicalAbilitiesDlg::onAdd);
    connect(available_, &QTreeWidget::itemDoubleClicked, this, &CMagicalAbilitiesDlg::onAdd);
    connect(remove_, &QPushButton::clicked, this, &CMagicalAbilitiesDlg::onRemove);
    connect(known_, &QTreeWidget::itemDoubleClicked, this, &CMagicalAbilitiesDlg::onKnownDoubleClicked);
    connect(memorizeAll_, &QPushButton::clicked, this, &CMagicalAbilitiesDlg::onMemorizeAll);
    connect(ok_, &QPushButton::clicked, this, &CMagicalAbilitiesDlg::onOK);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    fitTexts(this);
}

void CMagicalAbilitiesDlg::fillLevels() {
    const QSignalBlocker block(level_);
    level_->clear();
    for (const SpellBook::LevelEntry& e : book_.levelEntries())
        level_->addItem(fromLatin1(e.text), e.row);
    level_->setCurrentIndex(book_.selectedLevelEntry());
}

void CMagicalAbilitiesDlg::fillLists() {
    available_->clear();
    for (const SpellBook::AvailableSpell& s : book_.availableSpells()) {
        auto* item = new QTreeWidgetItem(available_, {fromLatin1(s.name)});
        item->setData(0, kDataRole, s.catalogIndex);
    }
    known_->clear();
    for (const SpellBook::KnownSpell& s : book_.knownSpells()) {
        auto* item = new QTreeWidgetItem(known_, {fromLatin1(s.name), fromLatin1(s.mem)});
        item->setData(0, kDataRole, s.slot);
    }
}

void CMagicalAbilitiesDlg::updateCounters() {
    changing_ = true;
    canMemorize_->setText(QString::number(book_.canMemorizeValue()));
    changing_ = false;
    memorized_->setText(QString::number(book_.memorizedTotal()));
}

void CMagicalAbilitiesDlg::showMem(QTreeWidgetItem* item) {
    const int slot = item->data(0, kDataRole).toInt();
    item->setText(1, QString::number(book_.spells()[size_t(slot)].timesMemorized));
}

void CMagicalAbilitiesDlg::onTypeChanged() {
    book_.selectType(type_->currentData().toInt());
    fillLevels();
    fillLists();
    updateCounters();
}

void CMagicalAbilitiesDlg::onLevelChanged() {
    book_.selectLevelEntry(level_->currentIndex());
    fillLists();
    updateCounters();
}

void CMagicalAbilitiesDlg::onCanMemorizeChanged() {
    // Setting the text ourselves, or the refusal's own focus and selection,
    // must not come back here.
    if (changing_) return;
    changing_ = true;
    int value = 0;
    if (readIntField(canMemorize_, value, appMessages())) book_.setCanMemorize(value);
    changing_ = false;
}

void CMagicalAbilitiesDlg::onAdd() {
    QTreeWidgetItem* chosen = available_->currentItem();
    if (!chosen || !chosen->isSelected()) return;
    const int catalogIndex = chosen->data(0, kDataRole).toInt();
    const int slot = book_.addSpell(catalogIndex);
    if (slot < 0) return;
    auto* item = new QTreeWidgetItem(known_, {chosen->text(0), QStringLiteral("0")});
    item->setData(0, kDataRole, slot);
    known_->scrollToItem(item);
    known_->setCurrentItem(item);
}

void CMagicalAbilitiesDlg::onRemove() {
    QTreeWidgetItem* chosen = known_->currentItem();
    if (!chosen || !chosen->isSelected()) return;
    if (!book_.removeSpell(chosen->data(0, kDataRole).toInt())) return;
    delete chosen;
    // The list would move the selection onto the next spell; a second click
    // must not remove one the user never chose.
    known_->setCurrentItem(nullptr);
    known_->clearSelection();
    updateCounters();
}

void CMagicalAbilitiesDlg::onKnownDoubleClicked(QTreeWidgetItem* item) {
    if (!item) return;
    const int slot = item->data(0, kDataRole).toInt();
    const std::optional<int> count =
        AskMemorizeCount(this, item->text(0), book_.spells()[size_t(slot)].timesMemorized);
    if (!count || !book_.setTimesMemorized(slot, *count)) return;
    showMem(item);
    updateCounters();
}

void CMagicalAbilitiesDlg::onMemorizeAll() {
    const std::optional<int> count =
        AskMemorizeCount(this, tr("Set All Memorized"), CMemorizeCountDlg::kMaxCount);
    if (!count) return;
    book_.memorizeAll(*count);
    for (int i = 0; i < known_->topLevelItemCount(); ++i)
        showMem(known_->topLevelItem(i));
    updateCounters();
}

void CMagicalAbilitiesDlg::onOK() {
    int value = 0;
    if (!readIntField(canMemorize_, value, appMessages())) return;
    accept();
}

bool editMagicalAbilities(QWidget* parent, CharacterEditState& state) {
    SpellBook book(state);
    CMagicalAbilitiesDlg dlg(book, parent);
    if (dlg.exec() != QDialog::Accepted) return false;
    book.applyTo(state);
    return true;
}

} // namespace wh
