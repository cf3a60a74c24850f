// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/ChordTextFilter.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace wh {

namespace {

bool takesText(QObject* o) {
    if (auto* combo = qobject_cast<QComboBox*>(o)) return combo->isEditable();
    return qobject_cast<QLineEdit*>(o) || qobject_cast<QAbstractSpinBox*>(o) || qobject_cast<QTextEdit*>(o) ||
           qobject_cast<QPlainTextEdit*>(o);
}

bool isChord(const QKeyEvent* key) {
    const Qt::KeyboardModifiers mods = key->modifiers();
#ifdef _WIN32
    // There Ctrl+Alt is AltGr, which types the third symbol of a key.
    if ((mods & Qt::ControlModifier) && (mods & Qt::AltModifier)) return false;
#endif
    return mods & (Qt::AltModifier | Qt::ControlModifier);
}

} // namespace

bool ChordTextFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!isChord(key) || key->text().isEmpty() || !key->text().at(0).isPrint() || !takesText(watched))
        return false;
    // The same key without its text: bindings such as select-all still apply.
    QKeyEvent bare(QEvent::KeyPress, key->key(), key->modifiers(), key->nativeScanCode(),
                   key->nativeVirtualKey(), key->nativeModifiers(), QString(), key->isAutoRepeat(),
                   key->count());
    // It goes up to the parents by itself, so the original stops here.
    QCoreApplication::sendEvent(watched, &bare);
    event->accept();
    return true;
}

} // namespace wh
