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
    QAction* a = menu->addAction(CMainFrame::tr(text));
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
    QMenu* file = menuBar()->addMenu(tr("&File"));
    openSaved_ = addEntry(file, "fileOpenSavedGame", QT_TR_NOOP("&Open Saved Game..."),
                          {QKeySequence(Qt::CTRL | Qt::Key_O)});
    openExported_ = addEntry(file, "fileOpenExportedCharacter", QT_TR_NOOP("Open &Exported Character..."),
                             {QKeySequence(Qt::CTRL | Qt::Key_E)});
    save_ = addEntry(file, "fileSave", QT_TR_NOOP("&Save"), {QKeySequence(Qt::CTRL | Qt::Key_S)});
    exportCharacter_ = addEntry(file, "fileExportCharacter", QT_TR_NOOP("Expor&t Character..."));
    importCharacter_ = addEntry(file, "fileImportCharacter", QT_TR_NOOP("&Import Character..."));
    saveAsNew_ = addEntry(file, "fileSaveAsNewGame", QT_TR_NOOP("Save &As New Game..."));
    revert_ = addEntry(file, "fileRevert", QT_TR_NOOP("&Revert"));
    restoreBackup_ = addEntry(file, "fileRestoreBackup", QT_TR_NOOP("Restore &Backup..."));
    file->addSeparator();
    exit_ = addEntry(file, "fileExit", QT_TR_NOOP("E&xit"));

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    // EditActions keeps these up to date with the focused field and the history.
    undo_ = addEntry(edit, "editUndo", QT_TR_NOOP("&Undo"),
                     {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)}, false);
    redo_ =
        addEntry(edit, "editRedo", QT_TR_NOOP("&Redo"),
                 {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}, false);
    edit->addSeparator();
    cut_ = addEntry(edit, "editCut", QT_TR_NOOP("Cu&t"),
                    {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)}, false);
    copy_ = addEntry(edit, "editCopy", QT_TR_NOOP("&Copy"),
                     {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}, false);
    paste_ = addEntry(edit, "editPaste", QT_TR_NOOP("&Paste"),
                      {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}, false);

    QMenu* settings = menuBar()->addMenu(tr("&Settings"));
    gameLocation_ = addEntry(settings, "settingsGameLocation", QT_TR_NOOP("Game &Location..."));

    QMenu* view = menuBar()->addMenu(tr("&View"));
    addEntry(view, "viewStatusBar", QT_TR_NOOP("&Status Bar"), {}, false);
    recordFields_ = addEntry(view, "viewRecordFields", QT_TR_NOOP("&Record Fields..."));

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    about_ = addEntry(help, "helpAbout", QT_TR_NOOP("&About WHEdit..."));
    readMe_ = addEntry(help, "helpReadMe", QT_TR_NOOP("&View ReadMe.txt"));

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
