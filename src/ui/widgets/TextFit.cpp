// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/TextFit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <vector>

namespace wh {

namespace {

QString shownText(QString text) {
    // "&&" shows one ampersand; a single one marks the mnemonic.
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(1), QLatin1Char('&'));
    return text;
}

std::vector<QWidget*> childWidgets(QWidget* parent) {
    std::vector<QWidget*> out;
    for (QObject* o : parent->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) out.push_back(w);
    return out;
}

int rightOfChildren(QWidget* parent) {
    int right = 0;
    for (QWidget* w : childWidgets(parent))
        right = std::max(right, w->geometry().right() + 1);
    return right;
}

// Opens a strip of width room at x: what starts at or right of it moves,
// what reaches across it grows.
void openStrip(QWidget* parent, QWidget* grown, int x, int room) {
    for (QWidget* w : childWidgets(parent)) {
        if (w == grown) continue;
        const QRect r = w->geometry();
        if (r.left() >= x)
            w->move(r.left() + room, r.top());
        else if (r.right() >= x)
            w->resize(r.width() + room, r.height());
    }
}

void fitChildren(QWidget* parent);

int roomFor(QWidget* w) {
    if (auto* group = qobject_cast<QGroupBox*>(w)) {
        // Its own children first; it keeps its right margin around them.
        const int margin = group->width() - rightOfChildren(group);
        fitChildren(group);
        return std::max(textRoom(group), rightOfChildren(group) + std::max(margin, 0));
    }
    return textRoom(w);
}

void fitChildren(QWidget* parent) {
    if (parent->layout()) return;
    std::vector<QWidget*> widgets = childWidgets(parent);
    // Left to right, so a strip opened for one moves those after it first.
    std::stable_sort(widgets.begin(), widgets.end(),
                     [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    for (QWidget* w : widgets) {
        const int room = roomFor(w) - w->width();
        if (room <= 0) continue;
        const int x = w->geometry().right() + 1;
        w->resize(w->width() + room, w->height());
        openStrip(parent, w, x, room);
    }
}

} // namespace

int textRoom(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText) return 0;
        // The text itself: the size hint's bounding box may run a pixel past it.
        return w->fontMetrics().horizontalAdvance(shownText(label->text())) +
               2 * (label->margin() + label->frameWidth());
    }
    if (auto* button = qobject_cast<const QPushButton*>(w)) {
        if (button->text().isEmpty()) return 0;
        // The text with half the style's margin each side, without the least
        // width some styles give every button.
        return w->fontMetrics().horizontalAdvance(shownText(button->text())) +
               w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
    }
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        const auto* button = static_cast<const QAbstractButton*>(w);
        return w->fontMetrics().horizontalAdvance(shownText(button->text())) +
               w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
               w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
    }
    if (auto* group = qobject_cast<const QGroupBox*>(w)) {
        if (group->title().isEmpty()) return 0;
        return w->fontMetrics().horizontalAdvance(shownText(group->title())) +
               4 * w->fontMetrics().averageCharWidth();
    }
    return 0;
}

void fitTexts(QWidget* dialog) {
    const int margin = std::max(dialog->width() - rightOfChildren(dialog), 0);
    fitChildren(dialog);
    const int width = std::max(dialog->width(), rightOfChildren(dialog) + margin);
    if (width == dialog->width()) return;
    if (dialog->minimumWidth() == dialog->maximumWidth())
        dialog->setFixedWidth(width);
    else
        dialog->resize(width, dialog->height());
}

} // namespace wh
