// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/FormControls.h"

#include "model/FieldRules.h"
#include "ui/widgets/DialogUnits.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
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
    if (auto v = parseSignedField(buddy_->text().toStdString())) last_ = *v;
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
    return addLabel(parent, du,
                    QCoreApplication::translate(parent->window()->metaObject()->className(), text), buddy, x,
                    y, w, h);
}

QLabel* addLabel(QWidget* parent, const DialogUnits& du, const QString& text, QWidget* buddy, int x, int y,
                 int w, int h) {
    auto* label = new QLabel(text, parent);
    if (buddy) label->setBuddy(buddy);
    du.place(label, x, y, w, h);
    return label;
}

QLabel* addFittedLabel(QWidget* parent, const DialogUnits& du, const QString& text, int x, int y, int w,
                       int h) {
    auto* label = new QLabel(text, parent);
    QRect r = du.rect(x, y, w, h);
    r.setWidth(std::max(r.width(), label->sizeHint().width()));
    label->setGeometry(r);
    return label;
}

QPushButton* addOkCancel(QWidget* dialog, const DialogUnits& du, int okX, int cancelX, int y) {
    auto* ok = new QPushButton(QCoreApplication::translate("wh::FormControls", "OK"), dialog);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    du.place(ok, okX, y, 50, 14);
    auto* cancel = new QPushButton(QCoreApplication::translate("wh::FormControls", "Cancel"), dialog);
    cancel->setObjectName(QStringLiteral("cancel"));
    du.place(cancel, cancelX, y, 50, 14);
    if (auto* d = qobject_cast<QDialog*>(dialog))
        QObject::connect(cancel, &QPushButton::clicked, d, &QDialog::reject);
    return ok;
}

void makeReadOnly(QLineEdit* field) {
    field->setReadOnly(true);
    QPalette look = field->palette();
    look.setColor(QPalette::Base, look.color(QPalette::Window));
    field->setPalette(look);
}

void limitDropDownRows(QComboBox* combo) {
    combo->setMaxVisibleItems(kDropDownRows);
    // The one style property that keeps the list popup; the rest of the look stays the style's.
    combo->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
}

} // namespace wh
