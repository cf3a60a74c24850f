// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CMainFrame.h"

#include "app/EditActions.h"
#include "ui/CWHEditView.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace wh {

namespace {

QAction* addEntry(QMenu* menu, const char* name, const char* text, QList<QKeySequence> keys = {},
                  bool answered = true) {
    QAction* a = menu->addAction(QString::fromLatin1(text));
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcuts(keys);
    a->setMenuRole(QAction::NoRole);
    // Unanswered entries are never available; their keys stay listed.
    a->setEnabled(answered);
    return a;
}

} // namespace

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    openSaved_ =
        addEntry(file, "fileOpenSavedGame", "&Open Saved Game...", {QKeySequence(Qt::CTRL | Qt::Key_O)});
    openExported_ = addEntry(file, "fileOpenExportedCharacter", "Open &Exported Character...",
                             {QKeySequence(Qt::CTRL | Qt::Key_E)});
    save_ = addEntry(file, "fileSave", "&Save", {QKeySequence(Qt::CTRL | Qt::Key_S)});
    exportCharacter_ = addEntry(file, "fileExportCharacter", "Expor&t Character...");
    importCharacter_ = addEntry(file, "fileImportCharacter", "&Import Character...");
    saveAsNew_ = addEntry(file, "fileSaveAsNewGame", "Save &As New Game...");
    revert_ = addEntry(file, "fileRevert", "&Revert");
    restoreBackup_ = addEntry(file, "fileRestoreBackup", "Restore &Backup...");
    file->addSeparator();
    exit_ = addEntry(file, "fileExit", "E&xit");

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    // EditActions keeps these up to date with the focused field and the history.
    undo_ = addEntry(edit, "editUndo", "&Undo",
                     {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)}, false);
    redo_ =
        addEntry(edit, "editRedo", "&Redo",
                 {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}, false);
    edit->addSeparator();
    cut_ = addEntry(edit, "editCut", "Cu&t",
                    {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)}, false);
    copy_ = addEntry(edit, "editCopy", "&Copy",
                     {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}, false);
    paste_ = addEntry(edit, "editPaste", "&Paste",
                      {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}, false);

    QMenu* settings = menuBar()->addMenu(QStringLiteral("&Settings"));
    gameLocation_ = addEntry(settings, "settingsGameLocation", "Game &Location...");

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    addEntry(view, "viewStatusBar", "&Status Bar", {}, false);
    recordFields_ = addEntry(view, "viewRecordFields", "&Record Fields...");

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    about_ = addEntry(help, "helpAbout", "&About WHEdit...");
    readMe_ = addEntry(help, "helpReadMe", "&View ReadMe.txt");

    // Next and previous pane: the window has one pane, so the keys are taken and do nothing.
    auto* panes = new QAction(this);
    panes->setObjectName(QStringLiteral("panes"));
    panes->setShortcuts({QKeySequence(Qt::Key_F6), QKeySequence(Qt::SHIFT | Qt::Key_F6)});
    addAction(panes);

    // A field takes some menu keys for itself (Ctrl+E is end of line in a
    // line edit); in this window the menu's own keys win.
    qApp->installEventFilter(this);
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::setForm(CWHEditView* view) {
    setCentralWidget(view);
    editActions_ = std::make_unique<EditActions>(*this, *view);
}

bool CMainFrame::isMenuKey(const QKeyCombination& keys) const {
    const QKeySequence pressed(keys);
    for (QAction* menu : menuBar()->actions())
        for (QAction* a : menu->menu()->actions())
            if (a->isEnabled())
                for (const QKeySequence& k : a->shortcuts())
                    if (k.matches(pressed) == QKeySequence::ExactMatch) return true;
    return false;
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType()) return false;
    if (static_cast<QWidget*>(watched)->window() != this) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!isMenuKey(key->keyCombination())) return false;
    // Refused: the shortcut goes to the menu.
    key->ignore();
    return true;
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (closeCheck_ && !closeCheck_()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

} // namespace wh
