// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <functional>
#include <string>

class QLineEdit;
class QPushButton;

namespace wh {

// Edits the game folder. pathText is the input and, on OK, the result: the
// edit box's text exactly as typed, blanks and all.
class CGameLocationDlg : public QDialog {
    Q_OBJECT
public:
    explicit CGameLocationDlg(QWidget* parent = nullptr);

    // Shows pathText in the edit box; exec() calls it.
    void initDialog();
    int exec() override;

    std::string pathText;

    // Asks for a file in the game folder; an empty answer means cancelled.
    // Tests replace it so no modal file dialog opens.
    using FileChooser = std::function<QString(QWidget* parent)>;
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

    QLineEdit* pathEdit() const { return path_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* browseButton() const { return browse_; }

public slots:
    void accept() override;

private slots:
    void onBrowse();

private:
    QLineEdit* path_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* browse_;
    FileChooser chooseFile_;
};

} // namespace wh
