// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DialogControls.h"

#include "ui/widgets/DialogUnits.h"
#include "ui/widgets/FieldValidation.h"
#include "ui/widgets/QtMessages.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace wh {

bool fillVocabularyList(QComboBox* list, Vocabulary vocabulary, unsigned current) {
    bool matched = false;
    for (const VocabularyEntry& row : vocabulary) {
        const QString text = QCoreApplication::translate("wh::Vocabulary", row.text);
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

WeaponFields addWeaponFields(QWidget* parent, const DialogUnits& du, int x, int y, const FieldRule& rule) {
    static constexpr const char* kLabels[kWeaponCategories] = {
        QT_TRANSLATE_NOOP("wh::DialogControls", "&Lg Sword"),
        QT_TRANSLATE_NOOP("wh::DialogControls", "&Sm Sword"),
        QT_TRANSLATE_NOOP("wh::DialogControls", "&Bow"),
        QT_TRANSLATE_NOOP("wh::DialogControls", "S&pear"),
        QT_TRANSLATE_NOOP("wh::DialogControls", "Bl&unt"),
        QT_TRANSLATE_NOOP("wh::DialogControls", "Spi&ked"),
        QT_TRANSLATE_NOOP("wh::DialogControls", "&Axe"),
        QT_TRANSLATE_NOOP("wh::DialogControls", "&Missile"),
    };
    WeaponFields fields{};
    for (int i = 0; i < kWeaponCategories; ++i) {
        const int cx = x + (i / 4) * 84, cy = y + (i % 4) * 18;
        auto* field = new QLineEdit(parent);
        addLabel(parent, du, QCoreApplication::translate("wh::DialogControls", kLabels[i]), field, cx, cy + 2,
                 38);
        du.place(field, cx + 40, cy, 34, 12);
        new SpinButton(field, int(rule.lo), int(rule.hi));
        fields[size_t(i)] = field;
    }
    return fields;
}

void showWeaponFields(const WeaponFields& fields, const std::array<uint32_t, kWeaponCategories>& values) {
    for (size_t i = 0; i < fields.size(); ++i)
        fields[i]->setText(QString::number(values[i]));
}

bool readWeaponFields(const WeaponFields& fields, const FieldRule& rule,
                      std::array<uint32_t, kWeaponCategories>& values) {
    std::array<uint32_t, kWeaponCategories> read = values;
    for (int i : kProficiencyCheckOrder) {
        qint64 v = 0;
        if (!readField(fields[size_t(i)], rule, v, appMessages())) return false;
        read[size_t(i)] = uint32_t(v);
    }
    values = read;
    return true;
}

} // namespace wh
