// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/QtMessages.h"

#include "catalog/CoreText.h"
#include "files/Utf8.h"
#include "settings/PathText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMainWindow>
#include <QMessageBox>

#include <algorithm>

namespace wh {

namespace {

// The window a message comes from. A modal dialog is the only one the user
// can be working in; the window system may not have activated it yet, or at
// all, so the active window is asked only after it.
QWidget* owner() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    if (QWidget* focus = QApplication::focusWidget()) return focus->window();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<QMainWindow*>(w)) return w;
    return nullptr;
}

// The box sizes itself from its layout, so the floor goes in there.
void keepTitleWhole(QMessageBox& box) {
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(
            new QSpacerItem(titleRoom(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
            grid->rowCount(), 0, 1, grid->columnCount());
}

// Null when the catalogue has no translation of text.
QString translation(const std::string& text) {
    const QString t = QCoreApplication::translate(kCoreTextContext, text.c_str());
    return t == QString::fromUtf8(text.data(), qsizetype(text.size())) ? QString() : t;
}

} // namespace

QString coreText(const std::string& text) {
    if (const std::optional<FilledText> filled = filledFrom(text)) {
        QString format = translation(filled->format);
        bool changed = !format.isNull();
        if (!changed) format = messageText(filled->format);
        std::vector<std::string> parts;
        for (const std::string& part : filled->parts) {
            const QString shown = coreText(part);
            changed = changed || shown != messageText(part);
            parts.push_back(shown.toStdString());
        }
        // The core's own substitution, over the texts as they are shown.
        if (changed) return QString::fromStdString(substituteParts(format.toStdString(), parts));
    } else if (const QString t = translation(text); !t.isNull()) {
        return t;
    }
    return messageText(text);
}

QString messageText(const std::string& text) {
    QString out;
    out.reserve(qsizetype(text.size()));
    for (size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const size_t n = utf8Sequence(text, i, c);
        if (n == 0) {
            out += QChar(char16_t(uint8_t(text[i])));
            ++i;
            continue;
        }
        out += QString::fromUcs4(&c, 1);
        i += n;
    }
    return out;
}

int titleRoom(const QString& title) {
    // Title bars use a bolder face than the box's text.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics fm(font);
    // The minimise, maximise and close buttons and their padding. A title
    // bar Qt draws itself (on Wayland) centres the title on the whole bar,
    // so the buttons' room is needed on the icon's side too.
    const int buttons = std::max(kTitleButtonsRoom, 5 * fm.height());
    return fm.horizontalAdvance(title) + 2 * buttons;
}

MsgAnswer QtMessages::show(const std::string& text, const std::string& title, MsgButtons buttons,
                           MsgIcon icon) {
    return showWithDetail(text, {}, title, buttons, icon);
}

MsgAnswer QtMessages::showWithDetail(const std::string& text, const std::string& detail,
                                     const std::string& title, MsgButtons buttons, MsgIcon icon) {
    // Owned by that window: modal to it and centred on it.
    QMessageBox box(owner());
    box.setWindowTitle(coreText(title));
    box.setText(coreText(text));
    // Paths and the system's reason, not game text.
    if (!detail.empty()) box.setDetailedText(filledFrom(detail) ? coreText(detail) : nameText(detail));
    box.setIcon(icon == MsgIcon::Warning       ? QMessageBox::Warning
                : icon == MsgIcon::Information ? QMessageBox::Information
                                               : QMessageBox::Question);
    if (buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoDefaultNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(buttons == MsgButtons::YesNo ? QMessageBox::Yes : QMessageBox::No);
        keepTitleWhole(box);
        return box.exec() == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
    }
    if (buttons == MsgButtons::SaveDiscardCancel) {
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Save);
        // A letter of its own, clear of Save's and Cancel's wherever a platform puts theirs.
        box.button(QMessageBox::Discard)->setText(QCoreApplication::translate("wh::QtMessages", "&Discard"));
        keepTitleWhole(box);
        switch (box.exec()) {
        case QMessageBox::Save:
            return MsgAnswer::Save;
        case QMessageBox::Discard:
            return MsgAnswer::Discard;
        default:
            return MsgAnswer::Cancel;
        }
    }
    box.setStandardButtons(QMessageBox::Ok);
    keepTitleWhole(box);
    box.exec();
    return MsgAnswer::Ok;
}

namespace {
Messages* current = nullptr;
}

Messages& appMessages() {
    static QtMessages boxes;
    return current ? *current : boxes;
}

void setAppMessages(Messages* messages) {
    current = messages;
}

} // namespace wh
