// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/CQuadButton.h"

#include "ui/widgets/QtMessages.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace wh {

namespace {

const QColor kFace(192, 192, 192);
const QColor kPressedInner(128, 128, 128);
const QColor kRingBlue(0, 0, 128);
const QColor kRingGreen(0, 255, 0);
// The face is a fixed light grey whatever the palette, so the caption, the
// shadow and the focus dots take fixed colours that stay legible on it: a
// dark theme's text colour is light.
const QColor kCaption(0, 0, 0);
const QColor kShadow(128, 128, 128);
const QColor kEmbossLight(255, 255, 255);
const QColor kGrayText(128, 128, 128);

// A one-pixel frame on the edge of r (r inclusive, as QRect keeps it).
void frame(QPainter& p, const QRect& r, const QColor& c) {
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
}

} // namespace

CQuadButton::CQuadButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

int CQuadButton::groupSelectNotice(const CQuadButton* chosen) {
    if (chosen != this && selected_) {
        selected_ = false;
        update();
    }
    return 1;
}

int CQuadButton::query() const {
    return selected_ ? value_ : 0;
}

void CQuadButton::selectByValue(int v) {
    const bool want = v == value_;
    if (want == selected_) return;
    selected_ = want;
    update();
}

QList<CQuadButton*> CQuadButton::group() const {
    QList<CQuadButton*> buttons;
    const QObject* owner = parent();
    if (!owner) {
        buttons.push_back(const_cast<CQuadButton*>(this));
        return buttons;
    }
    for (QObject* child : owner->children()) {
        if (auto* b = qobject_cast<CQuadButton*>(child)) buttons.push_back(b);
    }
    return buttons;
}

void CQuadButton::selectValue(int v) {
    for (CQuadButton* b : group())
        b->selectByValue(v);
}

int CQuadButton::selectedValue() const {
    for (const CQuadButton* b : group()) {
        if (int v = b->query()) return v;
    }
    return 0;
}

void CQuadButton::disableAll() {
    for (CQuadButton* b : group())
        b->disableSelf();
}

void CQuadButton::enableAll() {
    for (CQuadButton* b : group())
        b->enableSelf();
}

void CQuadButton::choose() {
    selected_ = true;
    for (CQuadButton* b : group())
        b->groupSelectNotice(this);
    update();
}

void CQuadButton::mouseReleaseEvent(QMouseEvent* event) {
    // Select before the base class emits clicked(), so the owner already
    // sees the new choice when it hears of the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) choose();
    QPushButton::mouseReleaseEvent(event);
}

void CQuadButton::keyPressEvent(QKeyEvent* event) {
    // Enter chooses the focused quadrant, as Space does; the dialog's OK is a key of its own.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        choose();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CQuadButton::keyReleaseEvent(QKeyEvent* event) {
    // Space clicks on its release, as a mouse button does.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && isDown()) choose();
    QPushButton::keyReleaseEvent(event);
}

void CQuadButton::paintEvent(QPaintEvent*) {
    QPainter p;
    if (!p.begin(this)) {
        appMessages().warn(tr("Owner draw button failed.").toStdString());
        return;
    }

    const QRect whole = rect();
    p.fillRect(whole, kFace);

    if (isDown()) {
        frame(p, whole, Qt::black);
        frame(p, whole.adjusted(1, 1, -1, -1), kPressedInner);
    } else {
        QRect r = whole;
        if (hasFocus()) {
            frame(p, r, Qt::black);
            r.adjust(1, 1, -1, -1);
        }
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), Qt::white);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), Qt::white);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), Qt::black);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), Qt::black);
        p.fillRect(QRect(r.left() + 1, r.bottom() - 1, r.width() - 2, 1), kShadow);
        p.fillRect(QRect(r.right() - 1, r.top() + 1, 1, r.height() - 2), kShadow);
    }

    const QFontMetrics fm(font());
    const int w = fm.horizontalAdvance(text());
    const int h = fm.height();
    const int mx = whole.width() / 2;
    const int my = whole.height() / 2;

    if (selected_) {
        // The ring's outer corner is exclusive, hence the -1 on the right and bottom.
        QRect ring(QPoint(mx - w / 2 - 5, my - h / 2 - 5), QPoint(mx + w / 2 + 5, my + h / 2 + 5));
        frame(p, ring, kRingBlue);
        ring.adjust(-1, -1, 1, 1);
        frame(p, ring, kRingGreen);
        ring.adjust(-1, -1, 1, 1);
        frame(p, ring, kRingBlue);
    }

    p.setFont(font());
    const QRect textRect(mx - w / 2, my - h / 2, w, h);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    if (isEnabled()) {
        p.setPen(kCaption);
        p.drawText(textRect, flags, text());
    } else {
        p.setPen(kEmbossLight);
        p.drawText(textRect.translated(1, 1), flags, text());
        p.setPen(kGrayText);
        p.drawText(textRect, flags, text());
    }

    if (hasFocus()) {
        QPen dotted(kCaption, 1, Qt::DotLine);
        p.setPen(dotted);
        p.setBrush(Qt::NoBrush);
        p.drawRect(whole.adjusted(4, 4, -5, -5));
    }
}

} // namespace wh
