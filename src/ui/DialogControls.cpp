#include "ui/DialogControls.h"

#include "platform/DialogUnits.h"
#include "platform/FieldValidation.h"
#include "platform/QtMessages.h"

#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace wh {

SpinButton::SpinButton(QLineEdit* buddy, int lo, int hi)
    : QWidget(buddy->parentWidget()), buddy_(buddy), lo_(lo), hi_(hi), last_(lo) {
    setFocusPolicy(Qt::NoFocus);
    auto makeArrow = [this](Qt::ArrowType arrow, int delta) {
        auto* b = new QToolButton(this);
        b->setArrowType(arrow);
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, delta] { stepBy(delta); });
        return b;
    };
    up_ = makeArrow(Qt::UpArrow, 1);
    down_ = makeArrow(Qt::DownArrow, -1);

    const QRect r = buddy->geometry();
    const int w = std::min(style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2, r.width() / 2);
    buddy->setGeometry(r.x(), r.y(), r.width() - w, r.height());
    setGeometry(r.right() - w + 1, r.y(), w, r.height());
    buddy->installEventFilter(this);
}

void SpinButton::setRange(int lo, int hi) {
    lo_ = lo;
    hi_ = hi;
}

void SpinButton::stepBy(int delta) {
    if (!buddy_->isEnabled()) return;
    if (auto v = parseSignedField(buddy_->text())) last_ = *v;
    const qint64 next = std::clamp<qint64>(last_ + delta, lo_, hi_);
    last_ = next;
    const QString text = QString::number(next);
    if (buddy_->text() != text) buddy_->setText(text);
}

bool SpinButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched == buddy_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            stepBy(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SpinButton::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

QLabel* addLabel(QWidget* parent, const DialogUnits& du, const char* text, QWidget* buddy, int x, int y,
                 int w, int h) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    if (buddy) label->setBuddy(buddy);
    du.place(label, x, y, w, h);
    return label;
}

QPushButton* addOkCancel(QWidget* dialog, const DialogUnits& du, int okX, int cancelX, int y) {
    auto* ok = new QPushButton(QStringLiteral("OK"), dialog);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    du.place(ok, okX, y, 50, 14);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), dialog);
    cancel->setObjectName(QStringLiteral("cancel"));
    du.place(cancel, cancelX, y, 50, 14);
    if (auto* d = qobject_cast<QDialog*>(dialog))
        QObject::connect(cancel, &QPushButton::clicked, d, &QDialog::reject);
    return ok;
}

bool fillVocabularyList(QComboBox* list, Vocabulary vocabulary, unsigned current) {
    bool matched = false;
    for (const VocabularyEntry& row : vocabulary) {
        const QString text = QString::fromLatin1(row.text);
        int at = 0;
        while (at < list->count() && QString::compare(list->itemText(at), text, Qt::CaseInsensitive) <= 0)
            ++at;
        // The list keeps its current item across the insertion, as a sorted list box does.
        list->insertItem(at, text, QVariant(uint(row.code)));
        if (row.code == current) {
            list->setCurrentIndex(at);
            matched = true;
        }
    }
    if (!matched) list->setCurrentIndex(-1);
    return matched;
}

std::optional<uint16_t> selectedCode(const QComboBox* list) {
    int index = list->currentIndex();
    if (list->isEditable()) {
        const QString typed = list->currentText();
        if (index < 0 || list->itemText(index) != typed)
            index = list->findText(typed, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    }
    if (index < 0) return std::nullopt;
    return uint16_t(list->itemData(index).toUInt());
}

namespace {
constexpr int kMostPoints = 5;
}

WeaponFields addWeaponFields(QWidget* parent, const DialogUnits& du, int x, int y) {
    static constexpr const char* kLabels[kWeaponCategories] = {
        "&Lg Sword", "&Sm Sword", "&Bow", "S&pear", "Bl&unt", "Spi&ked", "&Axe", "&Missile",
    };
    WeaponFields fields{};
    for (int i = 0; i < kWeaponCategories; ++i) {
        const int cx = x + (i / 4) * 84, cy = y + (i % 4) * 18;
        auto* field = new QLineEdit(parent);
        addLabel(parent, du, kLabels[i], field, cx, cy + 2, 38);
        du.place(field, cx + 40, cy, 34, 12);
        new SpinButton(field, 0, kMostPoints);
        fields[size_t(i)] = field;
    }
    return fields;
}

void showWeaponFields(const WeaponFields& fields, const std::array<uint32_t, kWeaponCategories>& values) {
    for (size_t i = 0; i < fields.size(); ++i)
        fields[i]->setText(QString::number(values[i]));
}

bool readWeaponFields(const WeaponFields& fields, std::array<uint32_t, kWeaponCategories>& values) {
    // Axe, Blunt, Bow, Lg Sword, Missile, Sm Sword, Spear, Spiked.
    static constexpr int kOrder[kWeaponCategories] = {6, 4, 2, 0, 7, 1, 3, 5};
    std::array<uint32_t, kWeaponCategories> read = values;
    for (int i : kOrder) {
        qint64 v = 0;
        if (!readUnsignedField(fields[size_t(i)], 0, kMostPoints, v, appMessages())) return false;
        read[size_t(i)] = uint32_t(v);
    }
    values = read;
    return true;
}

} // namespace wh
