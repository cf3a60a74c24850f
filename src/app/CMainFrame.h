// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;

namespace wh {

class CWHEditView;
class EditActions;

// The main window: a menu and the form, nothing else. It can be moved and
// minimized but not resized or maximized, and only the program sets its
// caption. The commands behind the menu are connected by the application.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    // The form in the middle, and the Edit menu acting on it and its session.
    void setForm(CWHEditView* view);

    QAction* openSavedGameAction() const { return openSaved_; }
    QAction* openExportedAction() const { return openExported_; }
    QAction* saveAction() const { return save_; }
    QAction* saveAsNewGameAction() const { return saveAsNew_; }
    QAction* exportCharacterAction() const { return exportCharacter_; }
    QAction* importCharacterAction() const { return importCharacter_; }
    QAction* revertAction() const { return revert_; }
    QAction* restoreBackupAction() const { return restoreBackup_; }
    QAction* exitAction() const { return exit_; }
    QAction* gameLocationAction() const { return gameLocation_; }
    QAction* recordFieldsAction() const { return recordFields_; }
    QAction* aboutAction() const { return about_; }
    QAction* readMeAction() const { return readMe_; }
    QAction* undoAction() const { return undo_; }
    QAction* redoAction() const { return redo_; }
    QAction* cutAction() const { return cut_; }
    QAction* copyAction() const { return copy_; }
    QAction* pasteAction() const { return paste_; }

    // Asked before the window closes (Exit, or the window's close button);
    // false keeps it open.
    void setCloseCheck(std::function<bool()> check) { closeCheck_ = std::move(check); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool isMenuKey(const QKeyCombination& keys) const;

    QAction* openSaved_;
    QAction* openExported_;
    QAction* save_;
    QAction* saveAsNew_;
    QAction* exportCharacter_;
    QAction* importCharacter_;
    QAction* revert_;
    QAction* restoreBackup_;
    QAction* exit_;
    QAction* gameLocation_;
    QAction* recordFields_;
    QAction* about_;
    QAction* readMe_;
    QAction* undo_;
    QAction* redo_;
    QAction* cut_;
    QAction* copy_;
    QAction* paste_;
    std::function<bool()> closeCheck_;
    // A member, so it goes before the form it asks about.
    std::unique_ptr<EditActions> editActions_;
};

} // namespace wh
