// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FieldRules.h"

#include <QDialog>
#include <QString>

#include <optional>

class QLineEdit;
class QPushButton;

namespace wh {

// Asks how many times a spell is memorized, in the rule's range. The caller names the
// window: the spell, or what is set for all.
class CMemorizeCountDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxCount = int(fields::memorized.hi);

    CMemorizeCountDlg(const QString& title, int initial, QWidget* parent = nullptr);

    int count() const { return count_; }
    QLineEdit* countField() const { return field_; }
    QPushButton* okButton() const { return ok_; }

private slots:
    void onOK();

private:
    QLineEdit* field_;
    QPushButton* ok_;
    int count_;
};

// The entered count on OK, nothing on Cancel.
std::optional<int> AskMemorizeCount(QWidget* parent, const QString& title, int initial);

} // namespace wh
