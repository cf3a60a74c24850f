// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QLineEdit;
class QPushButton;

namespace wh {

// The name of a new save. It opens on a name no save beside the open one has
// yet and stays open, with what was typed, while the name is refused or the
// save fails; OK closes it only once the save is made.
class CSaveAsNewGameDlg : public QDialog {
    Q_OBJECT
public:
    // Makes the save under name; false (its reason already told) keeps the dialog open.
    using Save = std::function<bool(const QString& name)>;

    CSaveAsNewGameDlg(const QString& suggestion, Save save, QWidget* parent = nullptr);

    QLineEdit* nameField() const { return name_; }
    QPushButton* okButton() const { return ok_; }

public slots:
    void accept() override;

private:
    Save save_;
    QLineEdit* name_;
    QPushButton* ok_;
};

// The name a new save of current is offered: current with the first number
// from 2 that none of taken has (compared ignoring ASCII letter case), a
// number current already ends in counted on from.
QString nextFreeSaveName(const QString& current, const QStringList& taken);

// Runs the dialog until the save is made or the user cancels.
void runSaveAsNewGameDialog(QWidget* parent, const QString& suggestion, const CSaveAsNewGameDlg::Save& save);

} // namespace wh
